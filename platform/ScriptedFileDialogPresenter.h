#pragma once

#include "FileDialogSeam.h"

#include <QStringList>

// Answers file dialogs with queued paths, in order; an exhausted queue cancels.
// Tests use it directly; unattended runs get it from TESSEL_FILE_DIALOG_ANSWERS
// (paths separated by ';').
class ScriptedFileDialogPresenter : public IFileDialogPresenter {
public:
    struct Request {
        QString caption;
        QString proposedPath;
        bool save;
    };

    QString OpenFile(QWidget* owner, const QString& caption, const QString& directory,
                     const QString& filter) override;
    QString SaveFile(QWidget* owner, const QString& caption, const QString& proposedPath,
                     const QString& filter) override;

    void QueuePaths(const QStringList& paths) { m_paths.append(paths); }
    const QList<Request>& Requests() const { return m_requests; }

private:
    QString Answer(const QString& caption, const QString& proposedPath, bool save);

    QStringList m_paths;
    QList<Request> m_requests;
};
