// The model catalogue (ModelXml.xml), whatever the installation holds.
#include "FuzzInputFile.h"
#include "ModelXmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzInputFile file;
    const QString path = file.Write(data, size);
    QList<SeriesRecord> seriesList;
    ReadModelXml(path, seriesList);
    return 0;
}
