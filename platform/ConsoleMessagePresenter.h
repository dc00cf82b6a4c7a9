#pragma once

#include "ScriptedMessagePresenter.h"

#include <QHash>
#include <QStringList>

// The messages of a run without a window: each goes to standard error as "caption: text"
// (and to the log file when one is set). A question asked with a text given to
// AnswerAlways takes that answer; the others take the queued answers in order. A question
// nobody answered counts as refused (No, or Cancel) and is kept, so that the run can fail
// saying which question needed an answer.
class ConsoleMessagePresenter : public ScriptedMessagePresenter {
public:
    // Every question with exactly this text is answered so, leaving the queued answers
    // to the other questions.
    void AnswerAlways(const QString& questionText, MsgAnswer answer);
    const QStringList& UnansweredQuestions() const { return m_unanswered; }

protected:
    MsgAnswer NextAnswer(const QString& text, MsgButtons buttons) override;
    void Presented(const Message& message) override;

private:
    QHash<QString, MsgAnswer> m_standingAnswers;
    QStringList m_unanswered;
    bool m_lastWasUnanswered = false;
};
