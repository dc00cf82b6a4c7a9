#include "AccuracyCalculation.h"

#include <cmath>

std::optional<QString> AccuracyRefusal(const AccuracyFigures& figures)
{
    if (figures.inputUpper == figures.inputLower)
        return QStringLiteral("输入上限与输入下限相同，无法计算！");
    if (figures.outputUpper == figures.outputLower)
        return QStringLiteral("输出上限与输出下限相同，无法计算！");
    return std::nullopt;
}

AccuracyVerdict JudgeAccuracy(const AccuracyFigures& f)
{
    const double span = f.inputUpper - f.inputLower;
    const double error = (f.actualOutput - f.standardOutput) / (f.outputUpper - f.outputLower) * span;
    // The relative figure counts where the span is wide enough for it to exceed the absolute
    // one. A relative figure of 0 puts that span at infinity: the absolute figure counts.
    const bool relativeCounts = f.relativeAccuracy != 0 && span > f.absoluteAccuracy / f.relativeAccuracy * 100;
    const double allowed = relativeCounts ? span * f.relativeAccuracy / 100 + f.coldJunction
                                          : f.absoluteAccuracy + f.coldJunction;
    const double limit = allowed * f.internalCoefficient;
    return {std::fabs(error) <= std::fabs(limit), error, error * 100 / span, limit};
}

QString VerdictText(const AccuracyVerdict& verdict)
{
    return (verdict.pass ? QStringLiteral("合格：") : QStringLiteral("不合格："))
           + QString::asprintf("%.3f", verdict.percentOfSpan) + QStringLiteral("%/")
           + QString::asprintf("%.3f", verdict.error) + QStringLiteral("℃");
}
