/*
 * Fills the page with one centred, disabled label that shows the workspace's class name.
 */
#include "PlaceholderPage.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& className, QWidget* parent) : QWidget(parent)
{
    // The object name equals the class name.
    setObjectName(className);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(className, this);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    layout->addWidget(label);
}
