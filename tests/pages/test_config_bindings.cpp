#include "ConfigPageBindings.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

// The page table is the vocabulary of the three configuration page positions: it names every
// page a model file may bind there, each in its own column, whether or not this build has
// the family's page class yet.
TEST(ConfigPageBindings, EveryPagePositionHasTheNamesAModelFileMayGiveAndNoOther)
{
    using V = ModelVersionRecord;
    const struct {
        QString V::*position;
        QStringList names;
    } columns[] = {
        {&V::typeDlgDevInfo,
         {"DevInfo_Maple_Zorv", "DevInfo_Cedar", "DevInfo_Birch", "DevInfo_Vesk_TMR", "DevInfo_Vesk_VMA",
          "DevInfo_Larch", "DevInfo_Rowan", "DevInfo_Alder"}},
        {&V::typeDlgInput,
         {"Input_Maple_Zorv", "InputInfo_Cedar", "InputInfo_Birch", "InputInfo_Vesk_TMR", "InputInfo_Vesk_VMA",
          "InputInfo_Larch", "InputInfo_Rowan", "InputInfo_Alder"}},
        {&V::typeDlgOutput,
         {"Output_Maple_Zorv", "OutputInfo_Cedar", "OutputInfo_Birch", "OutputInfo_Vesk_TMR", "OutputInfo_Larch",
          "ComInfo_Rowan", "OutputInfo_Alder"}},
    };
    const std::span<const ConfigPageBinding> table = ConfigPageBindings();
    qsizetype rowCount = 0;
    for (const auto& column : columns) {
        QStringList rows;
        for (const ConfigPageBinding& binding : table) {
            if (binding.modelString == column.position)
                rows << QString::fromLatin1(binding.bindingName);
        }
        QStringList expected = column.names;
        expected.sort();
        rows.sort();
        EXPECT_EQ(rows, expected);
        rowCount += rows.size();
    }
    EXPECT_EQ(rowCount, static_cast<qsizetype>(table.size())) << "a row in no page position";
    EXPECT_EQ(FindConfigPage(table, &ModelVersionRecord::typeDlgInput, QStringLiteral("DevInfo_Cedar")), nullptr);
}
