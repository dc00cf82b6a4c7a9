#pragma once

#include <QString>

#include <optional>

// What the accuracy calculator judges: the device's input and output ranges, the standard
// and the actual output, and the accuracy figures of its input type (absolute in degrees,
// relative in percent of the span, cold-junction compensation in degrees, the internal
// coefficient that tightens them).
struct AccuracyFigures {
    double inputUpper = 0;
    double inputLower = 0;
    double outputUpper = 0;
    double outputLower = 0;
    double standardOutput = 0;
    double actualOutput = 0;
    double absoluteAccuracy = 0;
    double relativeAccuracy = 0;
    double coldJunction = 0;
    double internalCoefficient = 0;
};

struct AccuracyVerdict {
    bool pass = false;
    double error = 0;          // the output error in input units
    double percentOfSpan = 0;  // the same in percent of the input span
    double limit = 0;          // the error allowed
};

// Why the figures cannot be judged (an input or output span of zero), or nothing.
std::optional<QString> AccuracyRefusal(const AccuracyFigures& figures);

// The output error expressed in input units against the larger of the relative and the
// absolute accuracy (plus the cold junction) times the internal coefficient. An error
// passes when its size is within the limit's, whichever its sign. The figures must have
// passed AccuracyRefusal.
AccuracyVerdict JudgeAccuracy(const AccuracyFigures& figures);

// "合格：" or "不合格：", the percentage "%.3f", "%/", the error "%.3f" and "℃".
QString VerdictText(const AccuracyVerdict& verdict);
