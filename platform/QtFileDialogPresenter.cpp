/*
 * Forwards both requests unchanged to QFileDialog's modal static functions, which return an empty
 * string when the user cancels, matching the seam's meaning of an empty result.
 */
#include "QtFileDialogPresenter.h"

#include <QFileDialog>

QString QtFileDialogPresenter::OpenFile(QWidget* owner, const QString& caption,
                                        const QString& directory, const QString& filter)
{
    return QFileDialog::getOpenFileName(owner, caption, directory, filter);
}

QString QtFileDialogPresenter::SaveFile(QWidget* owner, const QString& caption,
                                        const QString& proposedPath, const QString& filter)
{
    return QFileDialog::getSaveFileName(owner, caption, proposedPath, filter);
}
