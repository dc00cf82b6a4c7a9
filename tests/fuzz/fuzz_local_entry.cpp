// The local entry (LocalEntry.xml), whatever the file holds.
#include "FuzzInputFile.h"
#include "LocalEntryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzInputFile file;
    const QString path = file.Write(data, size);
    LocalEntryRecord record;
    ReadLocalEntry(path, record);
    return 0;
}
