#pragma once

#include <QStringList>
#include <vector>

// Which reply detections a bench measures: both, without and then with fast reply
// detection, unless --fast-replies is among the arguments, which asks for the fast one only.
// Takes the option out of arguments, so that the bench reads its own arguments as before.
std::vector<bool> ReplyModes(QStringList& arguments);

const char* ReplyModeName(bool fastReplies);
