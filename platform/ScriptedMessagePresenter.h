#pragma once

#include "MessageSeam.h"

#include <QList>
#include <QString>

// Records every message and answers it from a script, without showing anything.
// Tests install it through MessageRecorder; unattended whole-program runs get it
// from the environment (TESSEL_MESSAGE_LOG, TESSEL_MESSAGE_ANSWERS).
class ScriptedMessagePresenter : public IMessagePresenter {
public:
    struct Message {
        QString caption;
        QString text;
        MsgButtons buttons;
        MsgIcon icon;
        MsgAnswer answer;
    };

    MsgAnswer Present(QWidget* owner, const QString& text, const QString& caption,
                      MsgButtons buttons, MsgIcon icon) override;

    // Answers used in order for the next questions; when they run out the first
    // button of each box (Ok or Yes) is taken.
    void QueueAnswers(const QList<MsgAnswer>& answers);
    void SetLogFile(const QString& path);

    const QList<Message>& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }

    // The one-line form written to the log file: caption, text, buttons and answer
    // separated by tabs, with line breaks in the text written as "\n".
    static QString LogLine(const Message& message);

private:
    MsgAnswer NextAnswer(MsgButtons buttons);

    QList<Message> m_messages;
    QList<MsgAnswer> m_answers;
    QString m_logFile;
};
