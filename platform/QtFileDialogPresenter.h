/*
 * Implements IFileDialogPresenter with no state of its own, so one instance can serve every later
 * dialog once installed.
 */
#pragma once

#include "FileDialogSeam.h"

// The interactive program's file dialogs.
class QtFileDialogPresenter : public IFileDialogPresenter {
public:
    QString OpenFile(QWidget* owner, const QString& caption, const QString& directory,
                     const QString& filter) override;
    QString SaveFile(QWidget* owner, const QString& caption, const QString& proposedPath,
                     const QString& filter) override;
};
