#include "CConfigXmlData.h"
#include "CalibrationPoint.h"
#include "Language.h"
#include "MessageRecorder.h"

#include <gtest/gtest.h>

// The limits come from the model at the moment of the check, from whichever family block
// the page names, integer limits included (the Rowan page checks its inputs against the
// Birch block's integer input limits).
TEST(CalibrationLimits, ReadFromTheCurrentModelAtEachCheck)
{
    MessageRecorder messages;
    g_strLanguage = QStringLiteral("English");
    SBirchBlock& birch = ConfigData().currentModel.SBirch;
    birch.CaliLimitInput20mAMax = 20050;
    birch.CaliLimitInput20mAMin = 19950;
    CalibrationPoint input({&SBirchBlock::CaliLimitInput20mAMax, &SBirchBlock::CaliLimitInput20mAMin});
    input.valueText = QStringLiteral("20010");
    EXPECT_TRUE(input.CheckCaliLimit());
    EXPECT_TRUE(messages.Texts().isEmpty());

    birch.CaliLimitInput20mAMax = 20000;
    messages.QueueAnswers({MsgAnswer::No});
    EXPECT_FALSE(input.CheckCaliLimit());
    EXPECT_EQ(messages.Texts(),
              QStringList{QStringLiteral("Info|Calibration Beyond The Preset Range:19950.00-20000.00,Continue?")});

    CalibrationPoint withoutLimits;
    EXPECT_TRUE(withoutLimits.CheckCaliLimit()) << "any value passes, an empty one too";

    g_strLanguage.clear();
    ConfigData().currentModel = ModelVersionRecord{};
}
