#include "CMyTabCtrl.h"

#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
constexpr int kCornerSpacing = 4;
} // namespace

CMyTabCtrl::CMyTabCtrl(QWidget* parent)
    : QWidget(parent), m_tabs(new QTabBar(this)), m_pages(new QStackedWidget(this)), m_tabRow(new QHBoxLayout)
{
    setObjectName(QStringLiteral("CMyTabCtrl"));
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setDrawBase(true);
    // The tab width follows the window's width; the tabs must never push the window wider.
    m_tabs->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    // The page area is the tab control's client rectangle shrunk by 40 at the top,
    // 5 at the bottom, 4 on the left and 6 on the right; the tab row takes the top.
    layout->setContentsMargins(4, 0, 6, 5);
    layout->setSpacing(10);
    m_tabRow->setSpacing(kCornerSpacing);
    m_tabRow->addWidget(m_tabs, 1);
    layout->addLayout(m_tabRow);
    layout->addWidget(m_pages, 1);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0)
            emit tabSelected(index);
    });
}

int CMyTabCtrl::AddPage(QWidget* page, const QString& caption)
{
    const QSignalBlocker blocker(m_tabs);
    // Two tabs may show the same page (two frame entries naming it).
    if (m_pages->indexOf(page) < 0)
        m_pages->addWidget(page);
    m_tabPages.append(page);
    return m_tabs->addTab(caption);
}

int CMyTabCtrl::Count() const
{
    return m_tabs->count();
}

int CMyTabCtrl::CurrentIndex() const
{
    return m_tabs->currentIndex();
}

QWidget* CMyTabCtrl::Page(int index) const
{
    return m_tabPages.value(index);
}

QString CMyTabCtrl::Caption(int index) const
{
    return m_tabs->tabText(index);
}

void CMyTabCtrl::SetCaption(int index, const QString& caption)
{
    m_tabs->setTabText(index, caption);
}

void CMyTabCtrl::ShowPage(int index)
{
    const QSignalBlocker blocker(m_tabs);
    m_pages->setCurrentWidget(m_tabPages.value(index));
    m_tabs->setCurrentIndex(index);
}

void CMyTabCtrl::SetCornerWidget(QWidget* widget)
{
    m_corner = widget;
    m_tabRow->addWidget(widget, 0, Qt::AlignVCenter);
}

int CMyTabCtrl::TabRowWidth() const
{
    return m_corner ? width() - m_corner->sizeHint().width() - kCornerSpacing : width();
}

void CMyTabCtrl::SetTabSize(int width, int height)
{
    m_tabs->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; height: %2px; }").arg(width).arg(height));
}
