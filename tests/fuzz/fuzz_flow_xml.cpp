// The calibration flows (AutoSetFlowXml.xml), whatever the installation holds.
#include "AutoSetFlowXmlReader.h"
#include "FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzInputFile file;
    const QString path = file.Write(data, size);
    QList<AutoSetFlowRecord> flows;
    ReadAutoSetFlowXml(path, flows);
    return 0;
}
