// The graduation tables (GraduationXml.xml), whatever the installation holds.
#include "FuzzInputFile.h"
#include "GraduationXmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzInputFile file;
    const QString path = file.Write(data, size);
    QList<GraduationGroup> mapleZorv, cedar, vesk;
    ReadGraduationXml(path, mapleZorv, cedar, vesk);
    return 0;
}
