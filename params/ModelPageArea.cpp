#include "ModelPageArea.h"

#include "DeviceOperation.h"

#include <QVBoxLayout>
#include <QWidget>

ModelPageArea::ModelPageArea(QWidget* workspace) : m_placeholder(new QWidget(workspace))
{
    auto* layout = new QVBoxLayout(workspace);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_placeholder);
    auto* pageArea = new QVBoxLayout(m_placeholder);
    pageArea->setContentsMargins(0, 0, 0, 0);
}

void ModelPageArea::Place(QWidget* page)
{
    m_page = page;
    m_placeholder->layout()->addWidget(page);
    page->show();
}

bool ModelPageArea::Remove(const char* what)
{
    // A save, a calibration or a read-back pass of the page may wait for the device in a
    // nested loop below, and a nested loop deletes what was deleted later as well.
    if (!m_page)
        return true;
    if (!DeviceOperation::MayReplace(what))
        return false;
    // Hidden at once, so that its read-back stops.
    m_page->hide();
    m_placeholder->layout()->removeWidget(m_page);
    m_page->deleteLater();
    m_page = nullptr;
    return true;
}
