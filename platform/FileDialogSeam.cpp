/*
 * Routes file dialogs through one process-wide presenter pointer that callers install and own.
 * Until one is installed, or after null is installed, both functions return an empty path, which
 * callers read as cancelled.
 */
#include "FileDialogSeam.h"

namespace {
IFileDialogPresenter* g_presenter = nullptr;
}

QString GetOpenFilePath(QWidget* owner, const QString& caption, const QString& directory,
                        const QString& filter)
{
    return g_presenter ? g_presenter->OpenFile(owner, caption, directory, filter) : QString();
}

QString GetSaveFilePath(QWidget* owner, const QString& caption, const QString& proposedPath,
                        const QString& filter)
{
    return g_presenter ? g_presenter->SaveFile(owner, caption, proposedPath, filter) : QString();
}

IFileDialogPresenter* SetFileDialogPresenter(IFileDialogPresenter* presenter)
{
    IFileDialogPresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}
