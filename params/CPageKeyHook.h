#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

// Lets a page see every key press aimed at itself or one of its controls before the
// control does, so that the page can refuse characters and keys (the page's key filter).
// A control that handles a key itself (an editable combo box, a default push button)
// would otherwise act on it before the page could say no.
class CPageKeyHook : public QObject {
    Q_OBJECT
public:
    // `filter` returns true to swallow the key press; `page` owns the hook.
    using Filter = std::function<bool(QWidget* target, QKeyEvent* event)>;
    CPageKeyHook(QWidget* page, Filter filter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_page;
    Filter m_filter;
};
