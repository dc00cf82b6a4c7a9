#pragma once

#include "ScriptedMessagePresenter.h"

#include <QStringList>

// The messages of a run without a window: each goes to standard error as "caption: text"
// (and to the log file when one is set). Questions take the queued answers
// (TESSEL_MESSAGE_ANSWERS); a question nobody answered counts as refused (No, or Cancel)
// and is kept, so that the run can fail saying which question needed an answer.
class ConsoleMessagePresenter : public ScriptedMessagePresenter {
public:
    const QStringList& UnansweredQuestions() const { return m_unanswered; }

protected:
    MsgAnswer NextAnswer(MsgButtons buttons) override;
    void Presented(const Message& message) override;

private:
    QStringList m_unanswered;
    bool m_lastWasUnanswered = false;
};
