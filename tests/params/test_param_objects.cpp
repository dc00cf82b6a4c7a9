/*
 * Tests single parameter objects: CObjEditProcess range and presence checks, its show, enable,
 * mark and highlight controls, CObjDatePickerProcess date checks and picker round trip,
 * CObjComboProcess mapping between values and items with its tree label, and CSetObjProcess
 * calibration limits and controls. Each test builds a bare object, attaches only the controls it
 * needs, sets valueText and calls the method under test. It then reads the result from widgets,
 * the tree item or MessageRecorder, under a LanguageScope that picks the message wording. TreePage
 * stands in for the page record that the tree-label update searches.
 */
#include "CColorButton.h"
#include "CObjComboProcess.h"
#include "CObjDatePickerProcess.h"
#include "CObjEditProcess.h"
#include "CSetObjProcess.h"
#include "MessageRecorder.h"
#include "PageInfo.h"
#include "ParamFakes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Value checked against the fixed -200..850 range, the unit label text, the expected result and
// the expected error text.
struct RangeCase {
    const char* language;
    const char* value;
    const char* unit;  // nullptr: no unit label
    bool passes;
    const char* message;
};

// An empty value is reported as empty, never as out of range. Both limits are inclusive: 850 and
// -200 pass, while 851 and -200.5 fail. The unit label text follows the range in the message, and
// nothing follows it when there is no label. "nan" fails, but " 12abc" and "abc" pass.
const RangeCase kRangeCases[] = {
    {"English", "", "℃", false, "Lower limitValues Can Not Be Null！"},
    {"", "", "℃", false, "量程下限值不得为空！"},
    {"English", "900", "℃", false, "Lower limitBeyond The Preset Range:-200-850℃,Please Re-enter."},
    {"", "-200.5", "℃", false, "量程下限超出预设范围：-200-850℃,请重新输入。"},
    {"English", "851", nullptr, false, "Lower limitBeyond The Preset Range:-200-850,Please Re-enter."},
    {"English", "nan", "℃", false, "Lower limitBeyond The Preset Range:-200-850℃,Please Re-enter."},
    {"English", "850", "℃", true, nullptr},
    {"English", "-200", "℃", true, nullptr},
    {"English", " 12abc", "℃", true, nullptr},
    {"English", "abc", "℃", true, nullptr},  // no number reads as 0, inside the range
};

} // namespace

TEST(CheckRange, EmptyBeforeRangeWithNamesAndUnitText)
{
    for (const RangeCase& c : kRangeCases) {
        // A fresh recorder, scope and page for each row, so each row sees only its own message and
        // language; the unit label dies with page.
        MessageRecorder messages;
        LanguageScope language(c.language);
        QWidget page;
        CObjEditProcess param;
        param.nameEnglish = QStringLiteral("Lower limit");
        param.nameChinese = QStringLiteral("量程下限");
        if (c.unit)
            param.unitCtrl = new QLabel(QString::fromUtf8(c.unit), &page);
        param.valueText = QString::fromUtf8(c.value);

        // Upper limit first, then lower, each also given as text; the messages show the range as
        // -200-850.
        EXPECT_EQ(param.CheckRange(850, -200, QStringLiteral("850"), QStringLiteral("-200")), c.passes) << c.value;
        const QStringList expected = c.message ? QStringList{QStringLiteral("Error|") + QString::fromUtf8(c.message)} : QStringList{};
        EXPECT_EQ(messages.Texts(), expected) << c.value;
    }
}

TEST(EditParameter, PresenceCheckAndScreenRoundTrip)
{
    MessageRecorder messages;
    LanguageScope english("English");
    CObjEditProcess param;
    param.nameEnglish = QStringLiteral("Damping");
    // With no edit control both screen transfers fail silently. The presence check alone reports
    // the empty value, with the name joined straight to the text.
    EXPECT_FALSE(param.ValueToScreen());
    EXPECT_FALSE(param.ScreenToValue());
    EXPECT_FALSE(param.CheckValue());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|DampingCan Not Be Null！")});

    QLineEdit edit;
    param.editCtrl = &edit;
    param.valueText = QStringLiteral("5");
    // Once an edit is attached, the value is shown in it, and what is typed there comes back as
    // valueText.
    EXPECT_TRUE(param.ValueToScreen());
    edit.setText(QStringLiteral("7"));
    EXPECT_EQ(param.GetScreenText(), QStringLiteral("7"));
    EXPECT_TRUE(param.ScreenToValue());
    EXPECT_EQ(param.valueText, QStringLiteral("7"));
    EXPECT_TRUE(param.CheckValue());
}

TEST(EditParameter, ShowAndEnableTouchTheirOwnControls)
{
    QWidget page;
    CObjEditProcess param;
    param.editCtrl = new QLineEdit(&page);
    param.labelCheck = new CColorButton(&page);
    param.unitCtrl = new QLabel(&page);
    param.captionCtrl = new QLabel(&page);
    param.markCtrl = new QLabel(&page);

    // Hiding and disabling cover different sets: ShowObj leaves the mark shown, EnableObj leaves
    // the tick button enabled, and only ShowMark shows or hides the mark.
    param.ShowObj(false);
    for (QWidget* hidden : {static_cast<QWidget*>(param.editCtrl), static_cast<QWidget*>(param.labelCheck),
                            static_cast<QWidget*>(param.unitCtrl), param.captionCtrl})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(param.markCtrl->isHidden());

    param.EnableObj(false);
    for (QWidget* disabled : {static_cast<QWidget*>(param.editCtrl), static_cast<QWidget*>(param.unitCtrl),
                              param.captionCtrl, param.markCtrl})
        EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(param.labelCheck->isEnabled());

    param.ShowMark(true);
    EXPECT_FALSE(param.markCtrl->isHidden());
    param.ShowMark(false);
    EXPECT_TRUE(param.markCtrl->isHidden());
}

namespace {

struct DateCase {
    const char* text;
    bool valid;
};

// Accepted are years 2000 to 2100, months 1 to 12 and days 1 to 31 whatever the month, so
// "2024-02-31" passes. A date needs three dash-separated parts, so "2020-1" and "20200101" fail.
const DateCase kDateCases[] = {
    {"2000-1-1", true}, {"2100-12-31", true}, {"2024-3-7", true}, {"2024-02-31", true},
    {"2101-1-1", false}, {"1999-12-31", false}, {"2020-13-1", false}, {"2020-0-1", false},
    {"2020-1-32", false}, {"2020-1-0", false}, {"2020", false}, {"2020-1", false},
    {"", false}, {"20200101", false},
};

} // namespace

TEST(DatePickerParameter, CheckAcceptsYears2000To2100)
{
    LanguageScope chinese("");
    for (const DateCase& c : kDateCases) {
        MessageRecorder messages;
        CObjDatePickerProcess param;
        param.valueText = QString::fromUtf8(c.text);
        // Each refused date gives exactly one error message, and a valid one gives none.
        EXPECT_EQ(param.CheckValue(), c.valid) << c.text;
        EXPECT_EQ(messages.Texts(), c.valid ? QStringList{} : QStringList{QStringLiteral("Error|日期错误")}) << c.text;
    }
    // The first scope is still alive, and the expected English text shows that this later one
    // takes effect.
    LanguageScope english("English");
    MessageRecorder messages;
    CObjDatePickerProcess param;
    param.valueText = QStringLiteral("2101-1-1");
    param.CheckValue();
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|Data Error")});
}

// A page record with a tree, as the configuration workspace sets one up.
struct TreePage {
    QTreeWidget tree;
    PageInfo info;

    // Adds a top-level tree item labelled with the Chinese name, links the parameter to this
    // record and lists it in objects. The combo test below shows that the label update searches
    // that list by name.
    QTreeWidgetItem* AddNode(CConfigObjProcess& param)
    {
        // The tree owns the new item.
        param.treeItem = new QTreeWidgetItem(&tree, QStringList{param.nameChinese});
        param.pageInfo = &info;
        info.objects.append(&param);
        return param.treeItem;
    }
};

TEST(DatePickerParameter, ShowsAndTakesYearMonthDayAndUpdatesTheTree)
{
    TreePage page;
    CObjDatePickerProcess param;
    param.nameChinese = QStringLiteral("检验日期");
    // With no picker, the value cannot be shown and the screen text is empty.
    EXPECT_FALSE(param.ValueToScreen());
    EXPECT_EQ(param.GetScreenText(), QString());

    QDateEdit picker;
    param.dateCtrl = &picker;
    page.AddNode(param);
    param.valueText = QStringLiteral("2024-3-7");
    EXPECT_TRUE(param.ValueToScreen());
    EXPECT_EQ(picker.date(), QDate(2024, 3, 7));
    // The tree label is the name, then " : ", then valueText as given.
    EXPECT_EQ(param.treeItem->text(0), QStringLiteral("检验日期 : 2024-3-7"));

    param.valueText = QStringLiteral("2024-2-31");  // impossible: the picker keeps its date
    // Reported as success although the picker keeps its date.
    EXPECT_TRUE(param.ValueToScreen());
    EXPECT_EQ(picker.date(), QDate(2024, 3, 7));

    picker.setDate(QDate(2025, 11, 20));
    // Reading back formats the picker date as year-month-day into valueText.
    EXPECT_TRUE(param.ScreenToValue());
    EXPECT_EQ(param.valueText, QStringLiteral("2025-11-20"));
    EXPECT_EQ(param.GetScreenText(), QStringLiteral("2025-11-20"));
}

TEST(ComboParameter, SelectsKnownValuesAndShowsUnknownOtherwise)
{
    MessageRecorder messages;
    LanguageScope chinese("");
    // Runs once for an editable and once for a non-editable combo; Clear makes each pass expect
    // only its own message.
    for (bool editable : {true, false}) {
        messages.Clear();
        TreePage page;
        QComboBox combo;
        combo.setEditable(editable);
        combo.addItems({QStringLiteral("Pt100"), QStringLiteral("Cu50")});
        CObjComboProcess param;
        param.nameChinese = QStringLiteral("传感器类型");
        param.comboCtrl = &combo;
        page.AddNode(param);

        param.valueText = QStringLiteral("Cu50");
        EXPECT_TRUE(param.ValueToScreen());
        // Cu50 is the second item, index 1.
        EXPECT_EQ(combo.currentIndex(), 1);
        EXPECT_EQ(param.GetScreenText(), QStringLiteral("Cu50"));
        EXPECT_EQ(param.treeItem->text(0), QStringLiteral("传感器类型 : Cu50"));

        // The tree shows the value itself, the combo box "Unknown".
        param.valueText = QStringLiteral("cu50x");
        EXPECT_TRUE(param.ValueToScreen());
        EXPECT_EQ(param.treeItem->text(0), QStringLiteral("传感器类型 : cu50x"));
        // After a screen round trip, a value that is not among the items becomes "Unknown".
        EXPECT_TRUE(param.ScreenToValue());
        EXPECT_EQ(param.valueText, QStringLiteral("Unknown")) << editable;
        // "Unknown" is refused rather than written back as whatever code stands for it.
        EXPECT_FALSE(param.CheckValue());
        EXPECT_EQ(messages.Texts(),
                  QStringList{"Error|传感器类型：设备中的值不是本程序已知的值，请先选择一个值再下载"});
        // A listed value passes the check again.
        param.valueText = QStringLiteral("Cu50");
        EXPECT_TRUE(param.CheckValue());
    }
}

TEST(ComboParameter, TreeUpdateGoesToTheFirstParameterOfThatNameAndNeedsACombo)
{
    TreePage page;
    CObjEditProcess first;
    first.nameChinese = QStringLiteral("类型");
    page.AddNode(first);
    CObjComboProcess second;
    second.nameChinese = QStringLiteral("类型");
    page.AddNode(second);
    QComboBox combo;
    combo.addItem(QStringLiteral("A"));
    second.comboCtrl = &combo;
    second.valueText = QStringLiteral("A");
    // Both objects share the Chinese name. The update from the second object relabels the first
    // object's item as "name : A", while the second's item keeps its bare name.
    second.ValueToScreen();
    EXPECT_EQ(first.treeItem->text(0), QStringLiteral("类型 : A"));
    EXPECT_EQ(second.treeItem->text(0), QStringLiteral("类型"));

    // Without a combo every operation fails, valueText is left as it was, and Upload and Download
    // fail with a null manager.
    CObjComboProcess noCombo;
    noCombo.valueText = QStringLiteral("kept");
    EXPECT_FALSE(noCombo.ValueToScreen());
    EXPECT_FALSE(noCombo.ScreenToValue());
    EXPECT_EQ(noCombo.valueText, QStringLiteral("kept"));
    EXPECT_FALSE(noCombo.Upload(nullptr));
    EXPECT_FALSE(noCombo.Download(nullptr));
}

TEST(Highlight, GreenThenBackToTheButtonFaceColour)
{
    QWidget page;
    CObjEditProcess param;
    param.labelCheck = new CColorButton(QStringLiteral("阻尼"), &page);
    page.resize(120, 40);
    param.labelCheck->setGeometry(0, 0, 120, 40);
    const QColor normal = param.labelCheck->NormalColour();
    // Guards the test: if the face colour were already green, the restore check would prove
    // nothing.
    ASSERT_NE(normal, QColor(0, 255, 0));
    // Samples a pixel near the top-right corner of the 120x40 button as rendered, so the painted
    // colour is checked as well as the stored one.
    const auto cornerPixel = [&] { return param.labelCheck->grab().toImage().pixelColor(118, 2); };

    param.Highlight(true);
    EXPECT_EQ(param.labelCheck->Colour(), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(cornerPixel(), QColor(0x00, 0xFF, 0x00));

    // Turning the highlight off restores both the stored colour and the background to the button's
    // normal colour.
    param.Highlight(false);
    EXPECT_EQ(param.labelCheck->Colour(), normal);
    EXPECT_EQ(param.labelCheck->BackgroundColour(), normal);
    EXPECT_EQ(cornerPixel(), normal);
}

class CalibrationCheck : public ::testing::Test {
protected:
    CalibrationCheck()
    {
        // The caption appears in the Chinese empty-value message but not in the English one.
        point.captionChinese = QStringLiteral("热电阻");
    }
    MessageRecorder messages;
    CSetObjProcess point;
};

TEST_F(CalibrationCheck, EmptyValueIsRefused)
{
    {
        LanguageScope english("English");
        // An untouched point has an empty value; the arguments are upper limit 2 and lower limit
        // 1.
        EXPECT_FALSE(point.CheckCalibration(2, 1));
    }
    LanguageScope chinese("");
    EXPECT_FALSE(point.CheckCalibration(2, 1));
    EXPECT_EQ(messages.Texts(), (QStringList{QStringLiteral("Error|Values Can Not Be Null！"),
                                             QStringLiteral("Error|热电阻值不得为空！")}));
}

TEST_F(CalibrationCheck, LimitsAreInclusiveAndOutsideAsks)
{
    LanguageScope english("English");
    // Limits are inclusive and compared as numbers, so "2.000" equals the upper limit.
    for (const char* inside : {"1", "2", "1.5", "2.000"}) {
        point.valueText = QString::fromUtf8(inside);
        EXPECT_TRUE(point.CheckCalibration(2, 1)) << inside;
    }
    EXPECT_TRUE(messages.Messages().isEmpty());

    // Answers for the out-of-range question, used in order: Yes keeps 2.5 and No refuses 0.99.
    // Each question is asked with Yes and No buttons.
    messages.QueueAnswers({MsgAnswer::Yes, MsgAnswer::No});
    point.valueText = QStringLiteral("2.5");
    EXPECT_TRUE(point.CheckCalibration(2, 1));
    point.valueText = QStringLiteral("0.99");
    EXPECT_FALSE(point.CheckCalibration(2, 1));
    ASSERT_EQ(messages.Messages().size(), 2);
    EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::YesNo);
    // The range is shown lower limit first, with two decimals.
    EXPECT_EQ(messages.Texts()[0], QStringLiteral("Info|Calibration Beyond The Preset Range:1.00-2.00,Continue?"));
}

TEST_F(CalibrationCheck, ChineseQuestionAndNaNIsOutside)
{
    LanguageScope chinese("");
    point.valueText = QStringLiteral("nan");
    messages.QueueAnswers({MsgAnswer::No});
    // "nan" counts as outside. The question shows -0.126 as -0.13 and 120.5 as 120.50.
    EXPECT_FALSE(point.CheckCalibration(120.5, -0.126));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Info|标定值超出预设范围：-0.13-120.50，是否保存当前标定值？")});
}

TEST(CalibrationPoint, ControlsAndDefaults)
{
    QWidget page;
    CSetObjProcess point;
    // Without a value edit nothing is shown, calibrate and save fail with a null manager, and the
    // limit check passes by default.
    EXPECT_FALSE(point.ValueToScreen());
    EXPECT_FALSE(point.Calibrate(nullptr));
    EXPECT_FALSE(point.SaveValue(nullptr));
    EXPECT_TRUE(point.CheckCaliLimit());

    point.valueEdit = new QLineEdit(&page);
    point.markCtrl = new QLabel(&page);
    point.selectorCtrl = new QComboBox(&page);
    point.valueText = QStringLiteral("3.25");
    EXPECT_TRUE(point.ValueToScreen());
    EXPECT_EQ(point.valueEdit->text(), QStringLiteral("3.25"));
    // ClearScreen empties the edit only; ScreenToValue then copies the empty text into valueText.
    point.ClearScreen();
    EXPECT_EQ(point.valueEdit->text(), QString());
    EXPECT_TRUE(point.ScreenToValue());
    EXPECT_EQ(point.valueText, QString());

    // For a calibration point, disabling covers the value edit and the mark but not the selector,
    // and hiding covers the value edit and the selector but not the mark.
    point.EnableObj(false);
    EXPECT_FALSE(point.valueEdit->isEnabled());
    EXPECT_FALSE(point.markCtrl->isEnabled());
    EXPECT_TRUE(point.selectorCtrl->isEnabled());
    point.ShowObj(false);
    EXPECT_TRUE(point.valueEdit->isHidden());
    EXPECT_TRUE(point.selectorCtrl->isHidden());
    EXPECT_FALSE(point.markCtrl->isHidden());
}
