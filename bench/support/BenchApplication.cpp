#include "BenchApplication.h"

#include <QLoggingCategory>

namespace {
// The platform has to be chosen before QApplication's constructor reads it.
int& OffscreenUnlessNamed(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}
} // namespace

BenchApplication::BenchApplication(int& argc, char** argv) : QApplication(OffscreenUnlessNamed(argc), argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("tessel.*=false"));
}
