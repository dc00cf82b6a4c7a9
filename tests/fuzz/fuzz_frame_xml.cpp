// The frame file (FrameXml.xml), whatever the installation holds.
#include "FrameXmlReader.h"
#include "FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzInputFile file;
    const QString path = file.Write(data, size);
    CConfigXmlData config;
    ReadFrameXml(path, config);
    return 0;
}
