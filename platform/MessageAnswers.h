#pragma once

#include "MessageSeam.h"

#include <QList>
#include <QString>
#include <QStringList>

// Answers to questions written as words, as an unattended run is given them ("Yes,no, OK"):
// the names of the answers (Ok, Cancel, Yes, No) in any letter case, separated by commas.
// A word that names none of them is kept, so that the run can refuse it instead of
// taking some other answer in its place.
struct MessageAnswerWords {
    QList<MsgAnswer> answers;
    QString unknownWord;  // the first word that names no answer; empty when every one does
};

MessageAnswerWords ParseMessageAnswers(const QString& text);
// The words ParseMessageAnswers takes, in their usual spelling.
QStringList MessageAnswerNames();
