/*
 * Translates the seam's buttons and icons into a QMessageBox, runs it modally over the owner and
 * translates the clicked standard button back.
 */
#include "QtMessagePresenter.h"

#include <QMessageBox>

namespace {

QMessageBox::StandardButtons ToQt(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    // The error icon is shown as Qt's critical icon.
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

MsgAnswer FromQt(int button)
{
    switch (button) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    // Any result other than Yes, No or Cancel, Ok included, reads as Ok.
    default: return MsgAnswer::Ok;
    }
}

} // namespace

MsgAnswer QtMessagePresenter::Present(QWidget* owner, const QString& text, const QString& caption,
                                      MsgButtons buttons, MsgIcon icon)
{
    // The box lives on the stack for the length of exec, which blocks in a nested event loop until
    // a button closes it.
    QMessageBox box(ToQt(icon), caption, text, ToQt(buttons), owner);
    return FromQt(box.exec());
}
