// The "Fast reply detection" box beside the port: off until the user ticks it, remembered for
// the user, and applied to the device manager (and, through its signal, to the others).
#include "CCommManager.h"
#include "FastReplySetting.h"
#include "Language.h"
#include "ModelSelectDlg.h"

#include <QCheckBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(FastReplyOption, RememberedForTheUserAppliedAtOnceAndTheCommandLineOnlyForTheRun)
{
    g_strLanguage = QStringLiteral("Chinese");
    FastReplySetting::Store(false);
    {
        CCommManager device;
        ModelSelectDlg page(device);
        QCheckBox& box = *page.FastRepliesBox();
        EXPECT_EQ(box.text(), QStringLiteral("快速应答检测"));
        EXPECT_FALSE(box.isChecked());
        EXPECT_FALSE(device.FastReplies());

        QSignalSpy changes(&page, &ModelSelectDlg::fastRepliesChanged);
        box.click();
        EXPECT_TRUE(device.FastReplies());
        EXPECT_TRUE(FastReplySetting::Stored());
        ASSERT_EQ(changes.size(), 1);
        EXPECT_TRUE(changes[0][0].toBool());
    }
    {
        // The next start finds it on.
        CCommManager device;
        ModelSelectDlg page(device);
        EXPECT_TRUE(page.FastRepliesBox()->isChecked());
        EXPECT_TRUE(device.FastReplies());
        page.FastRepliesBox()->click();
        EXPECT_FALSE(FastReplySetting::Stored());

        // --fast-replies: on for this run, the user's choice (off) kept.
        QSignalSpy changes(&page, &ModelSelectDlg::fastRepliesChanged);
        page.UseFastRepliesForThisRun();
        EXPECT_TRUE(page.FastRepliesBox()->isChecked());
        EXPECT_TRUE(device.FastReplies());
        EXPECT_EQ(changes.size(), 1);
        EXPECT_FALSE(FastReplySetting::Stored());
    }
    g_strLanguage.clear();
}
