#pragma once

#include "PageEntry.h"

#include <QList>
#include <QWidget>

class AboutDlg;
class CMyTabCtrl;

// The main window: a tab strip of function pages built from the frame file for the
// release mode, locked on model selection and help until communication starts. It is
// also the hub that owns the communication managers and runs steps for the assistants.
class CTesselDlg : public QWidget {
    Q_OBJECT
public:
    explicit CTesselDlg(QWidget* parent = nullptr);
    ~CTesselDlg() override;

    // Loads the configuration set behind the splash and builds the pages. False when
    // start-up cannot go on; the reason has been shown to the user.
    bool Initialise();

    void SwitchPage(int index);
    void ShowNextPage();
    void ShowPreviousPage();

    CMyTabCtrl* Tab() const { return m_tab; }
    const QList<PageEntry>& Pages() const { return m_pages; }
    int CurrentPageIndex() const { return m_currentPageIndex; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LoadConfiguration();
    bool BuildPages();
    QWidget* CreatePage(const QString& className);
    void SizeTabs();
    void OnHelpKey();

    CMyTabCtrl* m_tab;
    AboutDlg* m_aboutPage = nullptr;
    QList<PageEntry> m_pages;
    int m_currentPageIndex = 0;
};
