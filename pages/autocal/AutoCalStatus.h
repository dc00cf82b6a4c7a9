#pragma once

#include <QString>

// The status codes a step of an automatic calibration ends with (1 done, 2 done with a
// value in valueSend, 3 to 14 the ways it can fail) and their texts, which exist in
// Chinese only.
inline constexpr int kStepDone = 1;
inline constexpr int kStepDoneWithData = 2;
inline constexpr int kStepFailed = 3;

bool IsSuccessCode(int code);
// The text of a status code; an unknown code reads "状态未识别！".
QString StatusCodeText(int code);
