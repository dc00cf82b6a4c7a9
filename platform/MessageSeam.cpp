/*
 * Holds the single message presenter and the enum names shared by presenters, logs and answer
 * parsing. ShowMessage logs every message to the tessel.messages category before handing it to the
 * installed presenter.
 */
#include "MessageSeam.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMessages, "tessel.messages")

namespace {
IMessagePresenter* g_presenter = nullptr;
}

QString ToString(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QStringLiteral("Ok");
    case MsgButtons::OkCancel: return QStringLiteral("OkCancel");
    case MsgButtons::YesNo: return QStringLiteral("YesNo");
    case MsgButtons::YesNoCancel: return QStringLiteral("YesNoCancel");
    }
    return {};
}

// These names are the words ParseMessageAnswers accepts and the ones written in message logs; an
// out-of-range value gives an empty string.
QString ToString(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return QStringLiteral("Ok");
    case MsgAnswer::Cancel: return QStringLiteral("Cancel");
    case MsgAnswer::Yes: return QStringLiteral("Yes");
    case MsgAnswer::No: return QStringLiteral("No");
    }
    return {};
}

MsgAnswer ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                      MsgButtons buttons, MsgIcon icon)
{
    qCInfo(lcMessages).noquote() << "message" << caption << ":" << text;
    // With no presenter, OkCancel also answers Ok and YesNoCancel answers Yes, so the caller goes
    // ahead.
    if (!g_presenter) {
        // No presenter means nobody can answer: take the first button.
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                                   : MsgAnswer::Ok;
    }
    return g_presenter->Present(owner, text, caption, buttons, icon);
}

IMessagePresenter* SetMessagePresenter(IMessagePresenter* presenter)
{
    IMessagePresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

IMessagePresenter* CurrentMessagePresenter()
{
    return g_presenter;
}
