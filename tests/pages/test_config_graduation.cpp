/*
 * Table test for GraduationOfFile, which picks the graduation record a parameter file names from
 * the group matching the model's input type. Each case builds a file of ordered key/value pairs
 * and expects the returned record's inputTypeCode, or 0 when none is returned. The cases cover
 * lookup by the Graduation key, the fallback to a value's position in the file, and where each of
 * them stops.
 */
#include "GraduationOfFile.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

GraduationRecord Record(const char* display, int code)
{
    GraduationRecord record;
    record.strDisplay = QString::fromUtf8(display);
    record.inputTypeCode = code;
    return record;
}

ParameterFileRecord File(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    ParameterFileRecord file;
    for (const auto& [key, value] : pairs)
        file.pairs.append({QString::fromUtf8(key), QString::fromUtf8(value)});
    return file;
}

} // namespace

TEST(GraduationOfFile, TheFilesGraduationInTheGroupOfTheModelsInputType)
{
    // Two groups share the name RTD. Cu50 appears twice in the first, with codes 4 and 5, so the
    // expected 4 shows that the first match wins. Pt1000 lives only in the second RTD group.
    const QList<GraduationGroup> groups = {
        {QStringLiteral("TC"), 2, {Record("K", 1), Record("Pt100", 2)}},
        {QStringLiteral("RTD"), 1, {Record("Pt100", 3), Record("Cu50", 4), Record("Cu50", 5)}},
        {QStringLiteral("RTD"), 1, {Record("Pt1000", 6)}},
    };
    struct Case {
        const char* name;
        ParameterFileRecord file;
        const char* inputType;
        int code;  // 0: no record
    };
    // In the position cases the first value names the group and the fifth names the graduation: TC
    // and K give code 1 even for an RTD model, while only four pairs give 0.
    const Case cases[] = {
        {"written by this program", File({{"DevType", "热电阻型"}, {"DevID", "1"}, {"DatePickerDev", "2024-1-1"},
                                          {"DevFirmVer", "1.00"}, {"Graduation", "Cu50"}}),
         "RTD", 4},
        {"the graduation anywhere in the file", File({{"Graduation", "Pt100"}}), "RTD", 3},
        {"the last of two graduations", File({{"Graduation", "Cu50"}, {"Graduation", "Pt100"}}), "RTD", 3},
        {"the model's input type picks the group", File({{"Graduation", "Pt100"}}), "TC", 2},
        {"only the first group of the input type", File({{"Graduation", "Pt1000"}}), "RTD", 0},
        {"exact comparison", File({{"Graduation", "cu50"}}), "RTD", 0},
        {"the default files' layout, by position",
         File({{"DevType", "TC"}, {"DevID", "0"}, {"DatePickerDev", ""}, {"DevFirmVer", ""}, {"Grad", "K"}}), "RTD", 1},
        {"by position when the graduation is not in the model's group",
         File({{"DevType", "TC"}, {"b", ""}, {"c", ""}, {"d", ""}, {"Graduation", "K"}}), "RTD", 1},
        {"by position needs five values", File({{"DevType", "TC"}, {"b", ""}, {"c", ""}, {"K", "K"}}), "RTD", 0},
        {"nothing matches", File({{"DevType", "热电阻型"}, {"b", ""}, {"c", ""}, {"d", ""}, {"Graduation", "S"}}), "RTD",
         0},
        {"an empty file", File({}), "RTD", 0},
    };
    for (const Case& c : cases) {
        const GraduationRecord* record = GraduationOfFile(c.file, groups, QString::fromUtf8(c.inputType));
        EXPECT_EQ(record ? record->inputTypeCode : 0, c.code) << c.name;
    }
}
