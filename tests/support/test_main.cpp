#include "MessageRecorder.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    // A message nobody expected must never block a test run: record and answer it.
    MessageRecorder unexpectedMessages;
    return RUN_ALL_TESTS();
}
