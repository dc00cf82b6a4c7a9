#include "BindingNames.h"
#include "ConfigPageBindings.h"
#include "QtPrinters.h"

#include <QSet>
#include <gtest/gtest.h>

// The page table and the vocabulary the configuration check holds the model file against
// must name the same pages, column by column.
TEST(ConfigPageBindings, EveryPageNameOfTheVocabularyHasItsRowAndNoOther)
{
    const std::span<const ConfigPageBinding> table = ConfigPageBindings();
    int columns = 0;
    for (const BindingField& field : PageAndFeatureBindings()) {
        if (field.member != &ModelVersionRecord::typeDlgDevInfo && field.member != &ModelVersionRecord::typeDlgInput
            && field.member != &ModelVersionRecord::typeDlgOutput)
            continue;
        ++columns;
        QStringList vocabulary;
        for (const char* name : field.names)
            vocabulary << QString::fromLatin1(name);
        QStringList rows;
        for (const ConfigPageBinding& binding : table) {
            if (binding.modelString == field.member)
                rows << QString::fromLatin1(binding.bindingName);
        }
        vocabulary.sort();
        rows.sort();
        EXPECT_EQ(rows, vocabulary) << field.attribute;
    }
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(FindConfigPage(table, &ModelVersionRecord::typeDlgInput, QStringLiteral("DevInfo_Cedar")), nullptr);
}
