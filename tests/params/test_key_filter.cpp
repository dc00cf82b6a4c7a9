/*
 * Tests the character filter for parameter inputs, first through the pure functions
 * FilterTypedCharacter and FilterInsertedText and then wired into configuration and setting pages.
 * Each pure test passes an input kind, the text already in the field and the new character or
 * text, then compares the allow flag and whether a message came back. The page tests send keys,
 * pastes, drops and undo to real Qt controls and read back the widget text and what
 * MessageRecorder caught. Message wording is checked under a LanguageScope because it follows the
 * current language.
 */
#include "CColorButton.h"
#include "KeyFilter.h"
#include "MessageRecorder.h"
#include "ParamFakes.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Expected message for a dot typed into an integer field, under the scope the tests name chinese;
// both the pure tests and the page tests use it.
const char* const kIntegerOnlyChinese = "此参数只能输入整数！";

// One row of the typed-character table: kind number, text already in the field, key typed, whether
// it is let through, and whether the verdict must carry a message.
struct KeyCase {
    int kind;
    const char* text;
    char16_t typed;
    bool allow;
    bool integerMessage;
};

// A sign or dot is judged against what the text already holds. For example {2, "-1", '-'} is
// refused because a sign is already there, and {3, "1", '.'} passes while {3, "1.", '.'} is
// refused because a decimal takes one dot. Only the integer dot carries a message. Kinds 0, 5 and
// 255 let every listed character through.
const KeyCase kKeyCases[] = {
    // read-only: nothing, not even backspace
    {1, "", u'5', false, false}, {1, "12", u'\b', false, false}, {1, "", u'.', false, false},
    // integer
    {2, "", u'7', true, false}, {2, "12", u'\b', true, false}, {2, "", u'-', true, false},
    {2, "", u'+', true, false}, {2, "-1", u'-', false, false}, {2, "+1", u'-', false, false},
    {2, "1", u'.', false, true}, {2, "1", u'a', false, false}, {2, "1", u' ', false, false},
    // decimal
    {3, "", u'-', true, false}, {3, "-1", u'-', false, false}, {3, "-1", u'+', false, false},
    {3, "1", u'.', true, false}, {3, "1.", u'.', false, false}, {3, "1.5", u'9', true, false},
    {3, "1", u'e', false, false}, {3, "1.5", u'\b', true, false},
    // digits only
    {4, "", u'0', true, false}, {4, "1", u'\b', true, false}, {4, "", u'-', false, false},
    {4, "", u'+', false, false}, {4, "1", u'.', false, false}, {4, "1", u'x', false, false},
    // no filter
    {0, "-1.", u'-', true, false}, {0, "", u'x', true, false}, {5, "1.", u'.', true, false},
    {255, "", u'中', true, false},
};

} // namespace

TEST(KeyFilter, DecidesEveryCharacterClassPerInputKind)
{
    for (const KeyCase& c : kKeyCases) {
        const KeyVerdict verdict = FilterTypedCharacter(c.kind, QString::fromUtf8(c.text), QChar(c.typed));
        // Tags each failure with its row, since one test walks the whole table.
        const QString where = QStringLiteral("kind %1 text '%2' typed '%3'").arg(c.kind).arg(c.text).arg(QChar(c.typed));
        EXPECT_EQ(verdict.allow, c.allow) << where.toStdString();
        // Only whether a message exists is checked here; its wording is checked in the next test.
        EXPECT_EQ(!verdict.message.isEmpty(), c.integerMessage) << where.toStdString();
    }
}

TEST(KeyFilter, DotInIntegerFieldExplainsInTheCurrentLanguage)
{
    {
        // The inner block ends the English scope before the other begins, so each call sees one
        // language.
        LanguageScope english("English");
        EXPECT_EQ(FilterTypedCharacter(2, u"1", u'.').message, QStringLiteral("Interger Only！"));
    }
    LanguageScope chinese("");
    EXPECT_EQ(FilterTypedCharacter(2, u"1", u'.').message, QString::fromUtf8(kIntegerOnlyChinese));
}

TEST(KeyFilter, InsertedTextIsJudgedCharacterByCharacterAsIfTyped)
{
    // Each insertion is judged as a run of typed characters against the kept text. {3, "1.", "5."}
    // fails on its second dot, {2, "", "1.5"} fails on the dot and brings the message, and {4,
    // "1", "\b"} is refused although a typed backspace passes for kind 4. A sign is counted, not
    // placed: {3, "", "1-2"} passes.
    const struct {
        int kind;
        const char* kept;
        const char* inserted;
        bool allow;
        bool integerMessage;
    } cases[] = {
        {3, "1", "2.5", true, false},   {3, "1.", "5.", false, false}, {3, "", "-1.5", true, false},
        {3, "-1", "+2", false, false},  {3, "1", "2 ", false, false},  {3, "", "1-2", true, false},
        {2, "", "-12", true, false},    {2, "", "1.5", false, true},   {2, "7", "e3", false, false},
        {4, "", "2403070001", true, false}, {4, "", "12-", false, false}, {4, "1", "\b", false, false},
        {0, "1.", ".-x", true, false},
    };
    for (const auto& c : cases) {
        const KeyVerdict verdict =
            FilterInsertedText(c.kind, QString::fromUtf8(c.kept), QString::fromUtf8(c.inserted));
        EXPECT_EQ(verdict.allow, c.allow) << c.kind << " '" << c.kept << "' + '" << c.inserted << "'";
        EXPECT_EQ(!verdict.message.isEmpty(), c.integerMessage) << c.kind << " " << c.inserted;
    }
}

class ConfigPageKeys : public ::testing::Test {
protected:
    // Every control is a child of page, so the page deletes them. The combo boxes are made
    // editable so that keys reach their line edits, and the read-only one shows that such an edit
    // still takes nothing.
    ConfigPageKeys()
    {
        decimal.editCtrl = new QLineEdit(&page);
        decimal.inputKind = kInputDecimal;
        integer.editCtrl = new QLineEdit(&page);
        integer.inputKind = kInputInteger;
        typedCombo.comboCtrl = new QComboBox(&page);
        typedCombo.comboCtrl->setEditable(true);
        typedCombo.inputKind = kInputInteger;
        readOnlyCombo.comboCtrl = new QComboBox(&page);
        readOnlyCombo.comboCtrl->setEditable(true);
        readOnlyCombo.inputKind = kInputReadOnly;
        for (FakeParam* param : {&decimal, &integer, &typedCombo, &readOnlyCombo})
            page.AddObject(*param);
    }

    // Declared first, so it exists for the whole lifetime of the page and the fields.
    MessageRecorder messages;
    LanguageScope chinese{""};
    // Declared before the fields, which are built with it.
    QStringList calls;
    TestConfigPage page{FakeManager()};
    FakeParam decimal{calls, "Decimal"};
    FakeParam integer{calls, "Integer"};
    FakeParam typedCombo{calls, "TypedCombo"};
    FakeParam readOnlyCombo{calls, "ReadOnlyCombo"};
};

TEST_F(ConfigPageKeys, DecimalFieldTakesOneSignAndOneDot)
{
    // Traced: '-' and '1' pass, the second '-' and the '+' are refused because a sign is already
    // there, the first '.' passes and the second is refused, '5' passes and 'x' is refused, which
    // leaves "-1.5".
    QTest::keyClicks(decimal.editCtrl, "-1-+..5x");
    EXPECT_EQ(decimal.editCtrl->text(), QStringLiteral("-1.5"));
    QTest::keyClick(decimal.editCtrl, Qt::Key_Backspace);
    EXPECT_EQ(decimal.editCtrl->text(), QStringLiteral("-1."));
    // The decimal field refuses without a message.
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(ConfigPageKeys, DotInIntegerFieldIsRefusedWithItsMessage)
{
    // The dot is dropped and its message is recorded once, prefixed with its kind.
    QTest::keyClicks(integer.editCtrl, "1.2");
    EXPECT_EQ(integer.editCtrl->text(), QStringLiteral("12"));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|") + QString::fromUtf8(kIntegerOnlyChinese)});
}

TEST_F(ConfigPageKeys, EditableComboIsFilteredThroughItsEdit)
{
    // Keys sent to the combo reach its line edit and are filtered as in a plain integer field.
    QTest::keyClicks(typedCombo.comboCtrl, "3.4");
    EXPECT_EQ(typedCombo.comboCtrl->currentText(), QStringLiteral("34"));
    QTest::keyClicks(typedCombo.comboCtrl->lineEdit(), ".");
    // One message comes from the dot typed through the combo and one from the dot typed straight
    // into its line edit.
    EXPECT_EQ(messages.Messages().size(), 2);

    QTest::keyClicks(readOnlyCombo.comboCtrl, "12");
    // The read-only kind keeps the editable combo's text empty.
    EXPECT_EQ(readOnlyCombo.comboCtrl->currentText(), QString());
}

// Pasting (shortcut or menu), dropping and undoing obey the rules that typing obeys; a
// change that brings in a refused character is taken back whole.
TEST_F(ConfigPageKeys, PastedAndDroppedTextObeysTheTypingRules)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    decimal.editCtrl->setFocus();
    // With the field empty, the clipboard text is judged as if typed and passes.
    clipboard->setText(QStringLiteral("-2.5"));
    QTest::keyClick(decimal.editCtrl, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(decimal.editCtrl->text(), QStringLiteral("-2.5"));
    clipboard->setText(QStringLiteral("1.5"));  // a second dot
    // The shortcut paste and paste() are both refused because the field already holds a dot.
    QTest::keyClick(decimal.editCtrl, Qt::Key_V, Qt::ControlModifier);
    decimal.editCtrl->paste();
    EXPECT_EQ(decimal.editCtrl->text(), QStringLiteral("-2.5"));
    // The refused paste leaves the cursor where it was, at the end.
    EXPECT_EQ(decimal.editCtrl->cursorPosition(), 4);

    // Replacing the whole text is judged on what stays: nothing.
    decimal.editCtrl->selectAll();
    decimal.editCtrl->paste();
    EXPECT_EQ(decimal.editCtrl->text(), QStringLiteral("1.5"));
    // Undo brings back "-2.5" and is let through.
    QTest::keyClick(decimal.editCtrl, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(decimal.editCtrl->text(), QStringLiteral("-2.5"));
    EXPECT_TRUE(messages.Messages().isEmpty());

    // The clipboard still holds "1.5". Pasting it into an integer field is refused whole and
    // brings the integer message.
    integer.editCtrl->setText(QStringLiteral("7"));
    integer.editCtrl->paste();
    EXPECT_EQ(integer.editCtrl->text(), QStringLiteral("7"));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|") + QString::fromUtf8(kIntegerOnlyChinese)});

    // Delivers a drop near the right edge of the edit, so the dropped text lands after the current
    // text.
    const auto drop = [](QLineEdit* edit, const QString& text) {
        QMimeData data;
        data.setText(text);
        QDropEvent event(QPointF(edit->width() - 2, edit->height() / 2), Qt::CopyAction, &data, Qt::LeftButton,
                         Qt::NoModifier);
        // The cast calls the public QObject::event, which dispatches virtually to the line edit's
        // own handler.
        static_cast<QObject*>(edit)->event(&event);  // as the drag manager delivers it
    };
    // Refused whole because of the letter, so "7" stays.
    drop(integer.editCtrl, QStringLiteral("x8"));
    EXPECT_EQ(integer.editCtrl->text(), QStringLiteral("7"));
    // A sign is counted, not placed, so "-8" after "7" passes and gives "7-8".
    drop(integer.editCtrl, QStringLiteral("-8"));
    EXPECT_EQ(integer.editCtrl->text(), QStringLiteral("7-8"));

    // What the program sets is not judged: a value read from a device stays as it came.
    integer.editCtrl->setText(QStringLiteral("12.5"));
    EXPECT_EQ(integer.editCtrl->text(), QStringLiteral("12.5"));
}

// Point value boxes of kind kInputDigits keep a sign and one dot, unlike the digits-only rows of
// the pure table. "-1.2.5" keeps the sign and the first dot and drops the second, giving "-1.25".
TEST(SettingPageKeys, PointValueBoxesFilterDigitsKindAsDecimal)
{
    MessageRecorder messages;
    QStringList calls;
    TestSettingPage page(FakeManager());
    FakePoint digits(calls, "Digits");
    digits.valueEdit = new QLineEdit(&page);
    digits.inputKind = kInputDigits;
    FakePoint readOnly(calls, "ReadOnly");
    readOnly.valueEdit = new QLineEdit(&page);
    readOnly.inputKind = kInputReadOnly;
    page.AddPoint(digits);
    page.AddPoint(readOnly);

    QTest::keyClicks(digits.valueEdit, "-1.2.5");
    EXPECT_EQ(digits.valueEdit->text(), QStringLiteral("-1.25"));
    QGuiApplication::clipboard()->setText(QStringLiteral(".7"));
    // Refused because the text already holds a dot.
    digits.valueEdit->paste();
    EXPECT_EQ(digits.valueEdit->text(), QStringLiteral("-1.25"));
    // The read-only kind also sets the box read-only. setText still works, but the keys and the
    // backspace change nothing.
    EXPECT_TRUE(readOnly.valueEdit->isReadOnly());
    readOnly.valueEdit->setText(QStringLiteral("7"));
    QTest::keyClicks(readOnly.valueEdit, "12");
    QTest::keyClick(readOnly.valueEdit, Qt::Key_Backspace);
    EXPECT_EQ(readOnly.valueEdit->text(), QStringLiteral("7"));
}
