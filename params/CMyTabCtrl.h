#pragma once

#include <QWidget>

class QHBoxLayout;
class QStackedWidget;
class QTabBar;

// The main window's tab strip: a row of tabs over the page area. Choosing a tab only
// announces the choice (tabSelected); the owner decides whether the page changes, so a
// refused page is never shown, not even for a moment.
//
// It also carries the `locked` flag: set once the main window has created its pages,
// cleared when communication starts; while set only model selection and help are reachable.
class CMyTabCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CMyTabCtrl(QWidget* parent = nullptr);

    bool locked = false;

    int AddPage(QWidget* page, const QString& caption);
    int Count() const;
    int CurrentIndex() const;
    QWidget* Page(int index) const;
    QString Caption(int index) const;
    void SetCaption(int index, const QString& caption);

    // Shows page `index` and selects its tab, without announcing a choice.
    void ShowPage(int index);
    // Every tab gets this fixed size.
    void SetTabSize(int width, int height);
    // A widget at the right end of the tab row (the line traffic button).
    void SetCornerWidget(QWidget* widget);
    // The width the tabs share: the row without the corner widget.
    int TabRowWidth() const;

    QTabBar* TabBar() const { return m_tabs; }

signals:
    void tabSelected(int index);

private:
    QTabBar* m_tabs;
    QStackedWidget* m_pages;
    QWidget* m_corner = nullptr;
    QHBoxLayout* m_tabRow;
    QList<QWidget*> m_tabPages;  // the page of every tab
};
