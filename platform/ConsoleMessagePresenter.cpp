#include "ConsoleMessagePresenter.h"

#include <cstdio>

MsgAnswer ConsoleMessagePresenter::NextAnswer(MsgButtons buttons)
{
    m_lastWasUnanswered = buttons != MsgButtons::Ok && !HasQueuedAnswers();
    if (!m_lastWasUnanswered)
        return ScriptedMessagePresenter::NextAnswer(buttons);
    return buttons == MsgButtons::OkCancel ? MsgAnswer::Cancel : MsgAnswer::No;
}

void ConsoleMessagePresenter::Presented(const Message& message)
{
    QString line = message.caption + QStringLiteral(": ") + message.text;
    if (message.buttons != MsgButtons::Ok)
        line += QStringLiteral(" [") + ToString(message.answer) + QLatin1Char(']');
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
    if (m_lastWasUnanswered)
        m_unanswered << message.text;
}
