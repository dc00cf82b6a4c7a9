// The row builder every family's configuration page is made with: what each kind of row
// carries, the tree following every value control, and refusals under the family's caption.
#include "CConfigPage.h"

#include "CColorButton.h"
#include "CObjComboProcess.h"
#include "CObjDatePickerProcess.h"
#include "CObjEditProcess.h"
#include "Language.h"
#include "MessageRecorder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Builds one row of each kind: an editable decimal edit with a unit, a read-only edit, a two-item
// combo, a date picker and a hidden closing parameter, then checks every box. The caption goes
// straight to CConfigPage, so refusals can be matched against it.
class RowsPage : public CConfigPage {
public:
    explicit RowsPage(const char* caption) : CConfigPage(nullptr, caption, nullptr)
    {
        SetTitles("行", "Rows");
        AddEdit(current, {"Current", "电流", "Current"}, kInputDecimal, "mA");
        AddEdit(version, {"Version", "版本", "Version"}, kInputReadOnly);
        AddCombo(mode, {"Mode", "模式", "Mode"}, {QStringLiteral("甲"), QStringLiteral("乙")});
        AddDate(date, {"Date", "日期", "Date"});
        // The first test skips this row when checking boxes and marks, and only expects it to
        // count as a hidden parameter with decimal input.
        AddHidden(closing, {"DownloadConfirm", "voidHide", " "});
        CheckAllBoxes(true);
    }

    using CConfigPage::RefusePage;

    CObjEditProcess current;
    CObjEditProcess version;
    CObjComboProcess mode;
    CObjDatePickerProcess date;
    CObjEditProcess closing;
};

class ConfigPageRows : public ::testing::Test {
protected:
    // English is set so that check box text and tree text use the English names. It is cleared
    // afterwards so later tests start from the unset language.
    void SetUp() override { g_strLanguage = QStringLiteral("English"); }
    void TearDown() override { g_strLanguage.clear(); }

    // Collects the messages the page shows, each recorded as caption|text.
    MessageRecorder messages;
};

} // namespace

TEST_F(ConfigPageRows, EachRowCarriesItsControlsAndTheClosingParameterNone)
{
    RowsPage page("Error");
    EXPECT_EQ(page.pageInfo.titleEnglish, QStringLiteral("Rows"));
    ASSERT_EQ(page.pageInfo.objects.size(), 5);
    for (CConfigObjProcess* object : std::as_const(page.pageInfo.objects)) {
        if (object == &page.closing)
            continue;
        ASSERT_TRUE(object->labelCheck) << object->keyName.toStdString();
        EXPECT_TRUE(object->labelCheck->isChecked());
        EXPECT_EQ(object->labelCheck->text(), object->nameEnglish);
        ASSERT_TRUE(object->markCtrl);
        EXPECT_TRUE(object->markCtrl->isHidden());
    }
    ASSERT_TRUE(page.current.unitCtrl);
    EXPECT_EQ(page.current.unitCtrl->text(), QStringLiteral("mA"));
    // Only a row given a unit gets a unit label, so the read-only version row has none.
    EXPECT_EQ(page.version.unitCtrl, nullptr);
    EXPECT_FALSE(page.current.editCtrl->isReadOnly());
    EXPECT_TRUE(page.version.editCtrl->isReadOnly());
    // The combo reports the read-only input kind even though its selection can be changed below.
    EXPECT_EQ(page.mode.inputKind, kInputReadOnly);
    EXPECT_EQ(page.mode.comboCtrl->count(), 2);
    EXPECT_TRUE(page.closing.IsHiddenParameter());
    EXPECT_EQ(page.closing.inputKind, kInputDecimal);
}

TEST_F(ConfigPageRows, EveryValueControlKeepsItsTreeItemUpToDate)
{
    RowsPage page("Error");
    QTreeWidget tree;
    for (CConfigObjProcess* object : std::as_const(page.pageInfo.objects))
        object->treeItem = new QTreeWidgetItem(&tree);

    // Tree text is name, " : ", value and unit, with no space before the unit. Dates have no
    // leading zeros, so 7 March 2024 shows as 2024-3-7.
    page.current.editCtrl->setText(QStringLiteral("20.5"));
    EXPECT_EQ(page.current.treeItem->text(0), QStringLiteral("Current : 20.5mA"));
    page.mode.comboCtrl->setCurrentIndex(1);
    EXPECT_EQ(page.mode.treeItem->text(0), QStringLiteral("Mode : 乙"));
    page.date.dateCtrl->setDate(QDate(2024, 3, 7));
    EXPECT_EQ(page.date.treeItem->text(0), QStringLiteral("Date : 2024-3-7"));
}

TEST_F(ConfigPageRows, RefusalsCarryTheCaptionTheFamilyGivesThePage)
{
    // Both spellings are tried to show that the caption is used as given. Messages are cleared on
    // each pass so that each pass expects exactly two.
    for (const char* caption : {"Error", "error"}) {
        messages.Clear();
        RowsPage page(caption);
        EXPECT_FALSE(page.RefusePage(QStringLiteral("order")));
        // An unknown combo text fails CheckValue and posts a refusal prefixed with the caption and
        // the row name.
        page.mode.valueText = CObjComboProcess::UnknownText();
        EXPECT_FALSE(page.mode.CheckValue());
        ASSERT_EQ(messages.Texts().size(), 2);
        EXPECT_EQ(messages.Texts()[0], QString::fromLatin1(caption) + QStringLiteral("|order"));
        EXPECT_TRUE(messages.Texts()[1].startsWith(QString::fromLatin1(caption) + QStringLiteral("|Mode: "))) << caption;
    }
}
