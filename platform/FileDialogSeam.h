#pragma once

#include <QString>

class QWidget;

// Every file dialog of the program goes through these two functions, so that tests
// and unattended runs choose the path. An empty result means the user cancelled.
class IFileDialogPresenter {
public:
    virtual ~IFileDialogPresenter() = default;
    virtual QString OpenFile(QWidget* owner, const QString& caption, const QString& directory,
                             const QString& filter) = 0;
    virtual QString SaveFile(QWidget* owner, const QString& caption, const QString& proposedPath,
                             const QString& filter) = 0;
};

QString GetOpenFilePath(QWidget* owner, const QString& caption, const QString& directory,
                        const QString& filter);
QString GetSaveFilePath(QWidget* owner, const QString& caption, const QString& proposedPath,
                        const QString& filter);

// Installs the presenter used by later dialogs (not owned); returns the previous one.
IFileDialogPresenter* SetFileDialogPresenter(IFileDialogPresenter* presenter);
