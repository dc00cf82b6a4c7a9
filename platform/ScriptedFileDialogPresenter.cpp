/*
 * Records every request, open or save, before answering, so tests can check captions and proposed
 * paths even when the queue is empty; owner and filter are ignored.
 */
#include "ScriptedFileDialogPresenter.h"

QString ScriptedFileDialogPresenter::OpenFile(QWidget*, const QString& caption,
                                              const QString& directory, const QString&)
{
    // For an open request the directory is recorded as proposedPath.
    return Answer(caption, directory, false);
}

QString ScriptedFileDialogPresenter::SaveFile(QWidget*, const QString& caption,
                                              const QString& proposedPath, const QString&)
{
    return Answer(caption, proposedPath, true);
}

QString ScriptedFileDialogPresenter::Answer(const QString& caption, const QString& proposedPath,
                                            bool save)
{
    m_requests.append({caption, proposedPath, save});
    return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
}
