// The splash and about texts (SplashXml.xml, AboutTextXml.xml), whatever the installation holds.
#include "FuzzInputFile.h"
#include "SplashXmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzInputFile file;
    const QString path = file.Write(data, size);
    QList<SplashTextRecord> texts;
    QList<SplashBitmapRecord> bitmaps;
    ReadSplashXml(path, texts, bitmaps);
    return 0;
}
