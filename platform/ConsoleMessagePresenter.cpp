/*
 * Decides the answers to questions for a run without a window and reports every message on
 * standard error. The base class's Present calls NextAnswer and then Presented for the same
 * message, so m_lastWasUnanswered carries NextAnswer's verdict into Presented, which records the
 * question's text.
 */
#include "ConsoleMessagePresenter.h"

#include <cstdio>

namespace {

// Whether a box with these buttons can be answered so: "Ok" is no answer to a yes/no question.
bool Offers(MsgButtons buttons, MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel;
    case MsgAnswer::Cancel: return buttons == MsgButtons::OkCancel || buttons == MsgButtons::YesNoCancel;
    case MsgAnswer::Yes:
    case MsgAnswer::No: return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel;
    }
    return false;
}

// A refused question answers Cancel when offered Ok and Cancel, otherwise No; YesNoCancel also
// gets No.
MsgAnswer Refusal(MsgButtons buttons)
{
    return buttons == MsgButtons::OkCancel ? MsgAnswer::Cancel : MsgAnswer::No;
}

} // namespace

void ConsoleMessagePresenter::AnswerAlways(const QString& questionText, MsgAnswer answer)
{
    m_standingAnswers.insert(questionText, answer);
}

MsgAnswer ConsoleMessagePresenter::NextAnswer(const QString& text, MsgButtons buttons)
{
    const bool asks = buttons != MsgButtons::Ok;
    m_lastWasUnanswered = false;
    // Plain Ok messages skip both checks; the base class answers them Ok without taking from the
    // queue.
    if (asks && m_standingAnswers.contains(text))
        return m_standingAnswers.value(text);
    if (asks && !HasQueuedAnswers()) {
        m_lastWasUnanswered = true;
        return Refusal(buttons);
    }
    // A queued answer the question does not offer is no answer to it either.
    const MsgAnswer answer = ScriptedMessagePresenter::NextAnswer(text, buttons);
    // Example: a YesNo question meeting a queued Ok consumes it, yet answers No and is recorded as
    // unanswered.
    m_lastWasUnanswered = !Offers(buttons, answer);
    return m_lastWasUnanswered ? Refusal(buttons) : answer;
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
