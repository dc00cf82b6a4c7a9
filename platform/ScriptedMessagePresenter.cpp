/*
 * Answers messages from a queue and can append each one to a log file. Present fixes the answer
 * first, then writes the log line, then calls the Presented hook, so subclasses see the final
 * answer.
 */
#include "ScriptedMessagePresenter.h"

#include <QFile>

MsgAnswer ScriptedMessagePresenter::Present(QWidget*, const QString& text, const QString& caption,
                                            MsgButtons buttons, MsgIcon icon)
{
    const Message message{caption, text, buttons, icon, NextAnswer(text, buttons)};
    if (!m_logFile.isEmpty()) {
        QFile log(m_logFile);
        if (log.open(QIODevice::Append | QIODevice::Text))
            log.write((LogLine(message) + QLatin1Char('\n')).toUtf8());
    }
    Presented(message);
    return message.answer;
}

void ScriptedMessagePresenter::Presented(const Message&) {}

void ScriptedMessagePresenter::QueueAnswers(const QList<MsgAnswer>& answers)
{
    m_answers.append(answers);
}

void ScriptedMessagePresenter::SetLogFile(const QString& path)
{
    m_logFile = path;
}

QString ScriptedMessagePresenter::LogLine(const Message& message)
{
    QString text = message.text;
    // Backslashes are doubled before line breaks become backslash-n, so text that already held
    // backslash-n stays distinguishable.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QStringList{message.caption, text, ToString(message.buttons), ToString(message.answer)}
        .join(QLatin1Char('\t'));
}

MsgAnswer ScriptedMessagePresenter::NextAnswer(const QString&, MsgButtons buttons)
{
    const bool asksYesNo = buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel;
    // Ok-only messages never consume the queue; with the queue empty, yes/no questions get Yes and
    // OkCancel gets Ok.
    if (!m_answers.isEmpty() && buttons != MsgButtons::Ok)
        return m_answers.takeFirst();
    return asksYesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}
