#pragma once

#include "MessageSeam.h"

#include <QList>
#include <QString>

// Answers every message from a script, without showing anything, and appends it to a log
// file when one is set. It keeps no history: an unattended run may show a message for
// every failing command of a long shift, and the log file is where they are read.
// Unattended whole-program runs get it from the environment (TESSEL_MESSAGE_LOG,
// TESSEL_MESSAGE_ANSWERS); tests install MessageRecorder, which also keeps the messages.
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

    // The one-line form written to the log file: caption, text, buttons and answer
    // separated by tabs, with line breaks in the text written as "\n".
    static QString LogLine(const Message& message);

protected:
    // Every message once it is answered (and logged).
    virtual void Presented(const Message& message);
    // The answer to this message: the next queued one for a question.
    virtual MsgAnswer NextAnswer(const QString& text, MsgButtons buttons);
    bool HasQueuedAnswers() const { return !m_answers.isEmpty(); }

private:

    QList<MsgAnswer> m_answers;
    QString m_logFile;
};
