#include "ConsoleMessagePresenter.h"
#include "MessageAnswers.h"

#include <gtest/gtest.h>

// Answer words as an unattended run is given them: any letter case, blanks and empty
// items ignored, and the first word that names no answer kept instead of being read as
// some other answer.
TEST(MessageAnswers, WordsInAnyCaseAndTheFirstUnknownOne)
{
    using enum MsgAnswer;
    const struct {
        const char* text;
        QList<MsgAnswer> answers;
        const char* unknown;
    } cases[] = {
        {"Yes,No,Ok,Cancel", {Yes, No, Ok, Cancel}, ""},
        {"yes, NO ,oK,,cancel ", {Yes, No, Ok, Cancel}, ""},
        {"", {}, ""},
        {"Yes,Sure,No", {Yes}, "Sure"},
        {"y", {}, "y"},
        {"Yes No", {}, "Yes No"},
    };
    for (const auto& c : cases) {
        const MessageAnswerWords parsed = ParseMessageAnswers(QString::fromLatin1(c.text));
        EXPECT_EQ(parsed.unknownWord, QLatin1String(c.unknown)) << c.text;
        if (parsed.unknownWord.isEmpty()) {
            EXPECT_EQ(parsed.answers, c.answers) << c.text;
        }
    }
    EXPECT_EQ(MessageAnswerNames(), (QStringList{"Ok", "Cancel", "Yes", "No"}));
}

// A question given a standing answer takes it wherever it comes and leaves the queued
// answers to the others; a question without an answer, or with one it does not offer,
// is refused and named.
TEST(ConsoleMessagePresenter, StandingQueuedAndMissingAnswers)
{
    ConsoleMessagePresenter console;
    console.AnswerAlways(QStringLiteral("commit?"), MsgAnswer::Yes);
    console.QueueAnswers({MsgAnswer::No, MsgAnswer::Ok});
    IMessagePresenter* previous = SetMessagePresenter(&console);
    const struct {
        const char* text;
        MsgButtons buttons;
        MsgAnswer answer;
    } asked[] = {
        {"commit?", MsgButtons::YesNo, MsgAnswer::Yes},
        {"notice", MsgButtons::Ok, MsgAnswer::Ok},
        {"first?", MsgButtons::YesNo, MsgAnswer::No},
        {"second?", MsgButtons::YesNo, MsgAnswer::No},  // queued Ok is no answer to it
        {"commit?", MsgButtons::YesNo, MsgAnswer::Yes},
        {"third?", MsgButtons::OkCancel, MsgAnswer::Cancel},
    };
    for (const auto& a : asked)
        EXPECT_EQ(ShowMessage(nullptr, QString::fromLatin1(a.text), QStringLiteral("Info"), a.buttons), a.answer) << a.text;
    EXPECT_EQ(console.UnansweredQuestions(), (QStringList{"second?", "third?"}));
    SetMessagePresenter(previous);
}
