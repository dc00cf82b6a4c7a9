#pragma once

#include "CObjEditProcess.h"

class QWidget;

// The closing parameter of the last configuration page of a Cedar-protocol device (Cedar,
// Larch, Rowan): the data downloaded before it take effect in the device only with command
// 91; with command 92 the device discards them. Where the user is asked, the answer decides
// between the two; elsewhere the data always take effect. It has no control and sends
// nothing on upload.
class CCedarDownloadConfirm : public CObjEditProcess {
public:
    explicit CCedarDownloadConfirm(QWidget& page) : m_page(page) {}

    bool Download(CCommManager* manager) override;

    // How many times this parameter has run its closing step: a download during which the
    // count did not change stopped before it.
    int Closings() const { return m_closings; }

    // Sends a closing command (make effective or discard) to the device.
    static bool SendClosingCommand(CCommManager* manager, int command);

    // Whether the release mode is the end user's ("User"): the families that make the data
    // effective unasked in the factory and at the test station ask only there.
    static bool EndUserRelease();
    // The question whether the downloaded data go into effect, in the program's language
    // (a run without a window answers it by its text).
    static QString QuestionText();

protected:
    // Whether the user decides, now.
    virtual bool AsksUser() const = 0;

private:
    QWidget& m_page;
    int m_closings = 0;
};
