// A parameter file, whatever the user opens or the installation holds as a default.
#include "FuzzCheck.h"
#include "FuzzInputFile.h"
#include "ParameterFile.h"

#include <tinyxml.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzInputFile file;
    const QString path = file.Write(data, size);
    ParameterFileRecord record;
    ReadParameterFile(path, record);
    // The configuration files read after it must still have their white space condensed.
    FUZZ_CHECK(TiXmlBase::IsWhiteSpaceCondensed());
    return 0;
}
