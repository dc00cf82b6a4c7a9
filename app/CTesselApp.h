#pragma once

#include <memory>

class IFileDialogPresenter;
class IMessagePresenter;

// Start-up of the program: chooses how messages and file dialogs are presented, shows
// the main window, and gives the program's exit status.
class CTesselApp {
public:
    CTesselApp();
    ~CTesselApp();

    // Runs the main window until it closes. Non-zero when start-up failed.
    int Run();

private:
    void InstallPresenters();

    std::unique_ptr<IMessagePresenter> m_messages;
    std::unique_ptr<IFileDialogPresenter> m_fileDialogs;
};
