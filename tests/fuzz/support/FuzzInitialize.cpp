// Run once by libFuzzer before the first input.
#include <QtGlobal>

namespace {
// The readers log every refused file; at thousands of inputs a second the log would cost
// more than the parsing and bury libFuzzer's own report.
void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(DropMessage);
    return 0;
}
