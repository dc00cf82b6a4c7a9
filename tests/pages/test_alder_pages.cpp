/*
 * Drives the Alder device, input and output configuration pages through AlderFixture. Each test
 * picks the model's type lists with UseModel, builds pages on the shared manager and attaches them
 * to the simulated device. It then uploads, types values, checks and downloads. Downloads are
 * compared as lists of register writes taken with TakeWrites, which also empties the record, so
 * tests call it once beforehand to drop earlier writes. Refusals are compared through the messages
 * recorder as "level|text" strings. The helpers read combo items, the shown type and the pair of
 * unit labels, which decide the limits and registers a range uses.
 */
#include "AlderFixture.h"

#include "CConfigObjProcess.h"
#include "ConfigAlderDevDlg.h"
#include "ConfigAlderInputInfoDlg.h"
#include "ConfigAlderOutputDlg.h"
#include "Language.h"
#include "ParameterFile.h"
#include "TestPaths.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Collects every item text in index order, so a whole type list, including an empty one, can be
// compared with one QStringList.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int index = 0; index < combo.count(); ++index)
        items << combo.itemText(index);
    return items;
}

// What a combo box shows: its selected item, or the placeholder of a value it has no item for.
QString Shown(const CConfigObjProcess& object)
{
    const QComboBox* combo = object.comboCtrl;
    return combo->currentIndex() >= 0 ? combo->currentText() : combo->placeholderText();
}

class AlderPages : public AlderFixture {
protected:
    // Returns the unit label of the upper and then of the lower range parameter; both follow the
    // type, so tests expect two equal entries such as {"V", "V"}.
    static QStringList Units(CMyDlgST& page, const char* upper, const char* lower)
    {
        return {Param(page, upper).unitCtrl->text(), Param(page, lower).unitCtrl->text()};
    }
};

} // namespace

TEST_F(AlderPages, TheModelChoosesTheTypeListAndTheStartingUnit)
{
    // One row per model type and side: the items the type combo must offer and the unit both range
    // labels start with.
    struct Case {
        bool inputSide;
        const char* modelType;
        QStringList items;
        QString unit;
    };
    // "通用" lists its items in a different order on each side; an input "电流" model and an empty
    // output model both leave an empty list with "mA" labels.
    const Case cases[] = {
        {true, "负电压", {"±电压"}, "V"},
        {true, "通用", {"电压", "电流"}, "mA"},
        {true, "电流", {}, "mA"},
        {false, "电流", {"电流"}, "mA"},
        {false, "电压", {"电压"}, "V"},
        {false, "负电压", {"负电压"}, "V"},
        {false, "通用", {"电流", "电压"}, "mA"},
        {false, "", {}, "mA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelType);
        // Only the side under test takes the case's model type; the other side is given "通用".
        UseModel(c.inputSide ? c.modelType : "通用", c.inputSide ? "通用" : c.modelType);
        std::unique_ptr<CMyDlgST> page;
        if (c.inputSide)
            page = std::make_unique<ConfigAlderInputInfoDlg>(&manager);
        else
            page = std::make_unique<ConfigAlderOutputDlg>(&manager);
        const char* type = c.inputSide ? "InputType" : "OutputType";
        EXPECT_EQ(Items(*Param(*page, type).comboCtrl), c.items);
        EXPECT_EQ(Param(*page, type).comboCtrl->currentIndex(), -1) << "nothing is selected at the start";
        EXPECT_EQ(c.inputSide ? Units(*page, "InputUpper", "InputLower") : Units(*page, "OutHigh", "OutLow"),
                  (QStringList{c.unit, c.unit}));
    }
}

// The model offers both types on both sides and the labels start at "mA"; the bench device
// is a current input and a voltage output. The output's labels follow the device, so that
// the untouched values go back into the voltage words they came from.
TEST_F(AlderPages, UploadTakesTheDevicesTypesAndDownloadWritesWhereItRead)
{
    ConfigAlderInputInfoDlg input(&manager);
    ConfigAlderOutputDlg output(&manager);
    Attach(input);
    Attach(output);
    ASSERT_TRUE(input.UploadAll());
    ASSERT_TRUE(output.UploadAll());

    EXPECT_EQ(Shown(Param(input, "InputType")), QStringLiteral("电流"));
    // Current ranges arrive as thousandths of a milliamp: the registers hold 20000 and 4000, as
    // the download below shows, and are shown with three decimals.
    EXPECT_EQ(Param(input, "InputUpper").editCtrl->text(), QStringLiteral("20.000"));
    EXPECT_EQ(Param(input, "InputLower").editCtrl->text(), QStringLiteral("4.000"));
    EXPECT_EQ(Units(input, "InputUpper", "InputLower"), (QStringList{"mA", "mA"}));
    EXPECT_EQ(Param(output, "OutputType").valueText, QStringLiteral("Voltage"));
    EXPECT_EQ(Shown(Param(output, "OutputType")), QStringLiteral("电压")) << "the English value selects its item";
    // 10.000 V comes from the word 25000 written below, so volts are scaled by 2500 per volt;
    // 0.000 V is the word 0.
    EXPECT_EQ(Param(output, "OutHigh").editCtrl->text(), QStringLiteral("10.000"));
    EXPECT_EQ(Param(output, "OutLow").editCtrl->text(), QStringLiteral("0.000"));
    EXPECT_EQ(Units(output, "OutHigh", "OutLow"), (QStringList{"V", "V"}));

    // Drops the writes recorded so far, so the comparison below holds only what the two downloads
    // send.
    TakeWrites();
    ASSERT_TRUE(input.CheckAll() && input.DownloadAll());
    ASSERT_TRUE(output.CheckAll() && output.DownloadAll());
    // The input page writes first, then the output page, each its type word before the upper and
    // lower words; the current input uses the milliamp registers and the voltage output goes back
    // to the volt registers it was read from.
    EXPECT_EQ(TakeWrites(), (QList<DeviceFields>{
                                RegularWrite(AlderFamily::kInputType, 0x0000),
                                RegularWrite(AlderFamily::kInputUpperMilliamp, 20000),
                                RegularWrite(AlderFamily::kInputLowerMilliamp, 4000),
                                RegularWrite(AlderFamily::kOutputType, 0x0100),
                                RegularWrite(AlderFamily::kOutputUpperVolt, 25000),
                                RegularWrite(AlderFamily::kOutputLowerVolt, 0),
                            }));
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// Negative voltages travel as two's complement words: −2.5 V is −6250, the word 59286
// (0xE796; split as a negative number it would arrive as 0xE896).
TEST_F(AlderPages, NegativeVoltagesAreTwosComplementWordsBothWays)
{
    // Both sides use the bipolar type, on the model and on the simulated device.
    UseModel("负电压", "负电压");
    SetDeviceTypes(AlderFamily::kBipolarVoltage, AlderFamily::kBipolarVoltage);
    ConfigAlderInputInfoDlg input(&manager);
    ConfigAlderOutputDlg output(&manager);
    Attach(input);
    Attach(output);
    // The values are typed first; the combos are then set to their only item, "±电压" on the input
    // and "负电压" on the output, and setCurrentIndex does this without emitting activated.
    Type(input, "InputUpper", "5");
    Type(input, "InputLower", "-2.5");
    Type(output, "OutHigh", "9.999");
    Type(output, "OutLow", "-9.999");
    Param(input, "InputType").comboCtrl->setCurrentIndex(0);
    Param(output, "OutputType").comboCtrl->setCurrentIndex(0);

    ASSERT_TRUE(input.CheckAll() && input.DownloadAll());
    ASSERT_TRUE(output.CheckAll() && output.DownloadAll());
    // At 2500 per volt, 5 V is 12500 and −2.5 V is 59286 as worked out above; 9.999 V is 24997.5,
    // written as 24997, and −9.999 V is −24997, the word 65536 − 24997 = 40539.
    EXPECT_EQ(TakeWrites(), (QList<DeviceFields>{
                                RegularWrite(AlderFamily::kInputType, 0x0200),
                                RegularWrite(AlderFamily::kInputUpperVolt, 12500),
                                RegularWrite(AlderFamily::kInputLowerVolt, 59286),
                                RegularWrite(AlderFamily::kOutputType, 0x0200),
                                RegularWrite(AlderFamily::kOutputUpperVolt, 24997),
                                RegularWrite(AlderFamily::kOutputLowerVolt, 40539),
                            }));

    // Emptying the field first proves the upload fills it again: the word 59286 must read back as
    // −6250, that is −2.500 V, not as a large positive value.
    Type(input, "InputLower", "");
    ASSERT_TRUE(input.UploadAll());
    EXPECT_EQ(Param(input, "InputLower").editCtrl->text(), QStringLiteral("-2.500"));
    EXPECT_EQ(Shown(Param(input, "InputType")), QStringLiteral("±电压"));
}

// A type the page has no item for: none chosen yet (the user is asked to choose one), or a
// code the program does not know (the input keeps what it showed, the output reads
// "UnKnown"); none of them goes to the device as some other type.
TEST_F(AlderPages, UnknownTypeCodesAreKeptOffTheDevice)
{
    ConfigAlderInputInfoDlg input(&manager);
    ConfigAlderOutputDlg output(&manager);
    Attach(input);
    Attach(output);
    Type(input, "InputUpper", "20");
    Type(input, "InputLower", "4");
    // Both range values are valid, so the refusal comes only from the type combo having no
    // selection.
    EXPECT_FALSE(input.CheckAll()) << "no type chosen yet";
    // With the language cleared the same refusal comes in Chinese; English is set again before
    // later messages are compared, because those are expected in English.
    g_strLanguage.clear();
    EXPECT_FALSE(input.CheckAll());
    g_strLanguage = QStringLiteral("English");
    EXPECT_EQ(messages.Texts(), (QStringList{"error|Input Type: choose a type first", "error|输入类型：请先选择类型"}));
    messages.Clear();

    ASSERT_TRUE(input.UploadAll());
    // The device now holds other values: a changed current upper word, 12.000 mA, and type codes
    // neither page has an item for.
    SetCell(AlderFamily::kInputUpperMilliamp, 12000);
    SetDeviceTypes(3, 7);
    // Clears the record, so the final check shows that nothing below, neither the refused nor the
    // passing check, wrote to the device.
    TakeWrites();

    ASSERT_TRUE(input.UploadAll());
    // The unknown input code leaves the shown type as it was, and no range is read for it, so
    // 20.000 stays instead of becoming 12.000.
    EXPECT_EQ(Shown(Param(input, "InputType")), QStringLiteral("电流"));
    EXPECT_EQ(Param(input, "InputUpper").editCtrl->text(), QStringLiteral("20.000")) << "no range of an unknown type";

    ASSERT_TRUE(output.UploadAll());
    EXPECT_EQ(Param(output, "OutputType").valueText, QStringLiteral("UnKnown"));
    // valueText holds the device value, but with no matching item the combo index is −1 and Shown
    // returns the placeholder.
    EXPECT_EQ(Shown(Param(output, "OutputType")), QStringLiteral("Unknown"));
    Type(output, "OutHigh", "10");
    Type(output, "OutLow", "0");
    // The output check refuses until an item is chosen; choosing index 1 is enough for it to pass.
    EXPECT_FALSE(output.CheckAll());
    EXPECT_EQ(messages.Texts(),
              QStringList{"error|Type: the device's value is not one this program knows; choose a value before downloading"});
    Param(output, "OutputType").comboCtrl->setCurrentIndex(1);
    EXPECT_TRUE(output.CheckAll());
    EXPECT_TRUE(TakeWrites().isEmpty());
}

// The checks of both pages: each range end in its unit, then the order and the span of the
// whole parts (5.9 and 4.2 are 5 − 4 = 1 apart, 6.0 and 4.9 are 2).
TEST_F(AlderPages, RangeChecksByUnitOrderAndSpan)
{
    // One row per range check: the side, the unit forced onto both range labels, the two typed
    // values and the single expected message.
    struct Case {
        bool inputSide;
        const char* unit;
        const char* upper;
        const char* lower;
        QString refusal;  // empty: passes
    };
    // Input ends are checked against 0–20 mA or −10–10 V; output ends against −13.107–13.106 V,
    // the signed word at 2500 per volt (32767 / 2500 ≈ 13.1068), or 0–65.535 mA, the unsigned word
    // in thousandths. 1.5 and −0.2 have whole parts 1 and 0, a span of 1, under the 2 V minimum,
    // and 4 over 6 gets only the order message.
    const Case cases[] = {
        {true, "mA", "20", "0", ""},
        {true, "mA", "20.001", "4", "error|Input upper limit shall between0～20mA"},
        {true, "mA", "20", "-0.001", "error|Input lower limit shall between0～20mA"},
        {true, "V", "10.5", "0", "error|Input upper limit shall between-10～10V"},
        {true, "V", "10", "-10", ""},
        {true, "mA", "5.9", "4.2", "error|输入的最小量程为2.000mA"},
        {true, "mA", "6.0", "4.9", ""},
        {true, "V", "1.5", "-0.2", "error|输入的最小量程为2.000V"},
        {true, "mA", "4", "6", "error|输入量程上限不等低于输入量程下限！"},
        {false, "V", "14", "0", "error|Output upper limit shall between-13.107～13.106V"},
        {false, "V", "10", "-13.2", "error|Output lower limit shall between-13.107～13.106V"},
        {false, "mA", "65.536", "4", "error|Output upper limit shall between0～65.535mA"},
        {false, "mA", "20", "4", ""},
        {false, "V", "-5", "5", "error|输出量程上限不等低于输出量程下限！"},
        {false, "mA", "20", "19", "error|输出的最小量程为2.000mA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + " " + c.lower + " " + c.unit);
        std::unique_ptr<CMyDlgST> page;
        if (c.inputSide)
            page = std::make_unique<ConfigAlderInputInfoDlg>(&manager);
        else
            page = std::make_unique<ConfigAlderOutputDlg>(&manager);
        const char* upper = c.inputSide ? "InputUpper" : "OutHigh";
        const char* lower = c.inputSide ? "InputLower" : "OutLow";
        // A type must be selected, or CheckAll refuses for the type alone; the unit labels are
        // then set directly to choose which limits are tested.
        Param(*page, c.inputSide ? "InputType" : "OutputType").comboCtrl->setCurrentIndex(0);
        for (const char* key : {upper, lower}) {
            Param(*page, key).unitCtrl->setText(QString::fromLatin1(c.unit));
        }
        Type(*page, upper, c.upper);
        Type(*page, lower, c.lower);
        // Each case starts from an empty recorder, so exactly its own refusal is compared.
        messages.Clear();
        EXPECT_EQ(page->CheckAll(), c.refusal.isEmpty());
        EXPECT_EQ(messages.Texts(), c.refusal.isEmpty() ? QStringList{} : QStringList{c.refusal});
    }
}

// Choosing a type by hand moves both labels, and with them the words a download writes; so
// does a type shown from a parameter file, whose range values are given in its unit.
TEST_F(AlderPages, ChoosingOrShowingATypeMovesTheUnitLabels)
{
    ConfigAlderInputInfoDlg input(&manager);
    Attach(input);
    QComboBox* type = Param(input, "InputType").comboCtrl;
    // In Qt, setCurrentIndex does not emit activated, so the signal is emitted by hand to act as a
    // user's choice, which is what moves the labels.
    type->setCurrentIndex(0);
    emit type->activated(0);  // "电压"
    EXPECT_EQ(Units(input, "InputUpper", "InputLower"), (QStringList{"V", "V"}));
    Type(input, "InputUpper", "10");
    Type(input, "InputLower", "-5");
    TakeWrites();
    ASSERT_TRUE(input.CheckAll() && input.DownloadAll());
    // With "V" labels the download goes to the volt registers: type word 0x0100, 10 V as 25000 and
    // −5 V as −12500, the word 65536 − 12500 = 53036.
    EXPECT_EQ(TakeWrites(), (QList<DeviceFields>{RegularWrite(AlderFamily::kInputType, 0x0100),
                                                 RegularWrite(AlderFamily::kInputUpperVolt, 25000),
                                                 RegularWrite(AlderFamily::kInputLowerVolt, 53036)}));

    type->setCurrentIndex(1);
    emit type->activated(1);  // "电流"
    EXPECT_EQ(Units(input, "InputUpper", "InputLower"), (QStringList{"mA", "mA"}));

    // Setting valueText as a parameter file would, then showing it, makes the labels follow the
    // stored type without any activated signal.
    Param(input, "InputType").valueText = QStringLiteral("电压");
    input.ShowAllValues();
    EXPECT_EQ(Units(input, "InputUpper", "InputLower"), (QStringList{"V", "V"}));
}

TEST_F(AlderPages, DeviceInformationInItsRegistersWithAnEmptyLowByte)
{
    ConfigAlderDevDlg page(&manager);
    Attach(page);
    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(Param(page, "DevID").editCtrl->text(), QStringLiteral("250611"));
    EXPECT_EQ(Param(page, "DatePickerDev").valueText, QStringLiteral("2025-6-11"));
    EXPECT_EQ(Param(page, "DevFirmVer").editCtrl->text(), QStringLiteral("1.02"));
    TakeWrites();
    ASSERT_TRUE(page.CheckAll() && page.DownloadAll());
    // DevID 250611 is split into two words, 250611 & 0xFFFF = 54003 in the low register and 250611
    // >> 16 = 3 in the high one. Year 25 sits in the high byte with the low byte empty, and the
    // date packs month × 100 + day, 6 × 100 + 11 = 611.
    EXPECT_EQ(TakeWrites(), (QList<DeviceFields>{RegularWrite(AlderFamily::kDeviceNumberLow, 250611 & 0xFFFF),
                                                 RegularWrite(AlderFamily::kDeviceNumberHigh, 3),
                                                 RegularWrite(AlderFamily::kYear, 25 << 8),
                                                 RegularWrite(AlderFamily::kMonthAndDay, 611)}));

    // 1311 reads as month 13, so the upload fails with one message.
    SetCell(AlderFamily::kMonthAndDay, 1311);
    EXPECT_FALSE(page.UploadAll());
    EXPECT_EQ(messages.Texts(), QStringList{"error|Wrong date"});
}

// The parameter file the demo ships for each Alder model fits that model's pages: every key
// is a parameter, the types are in the model's lists, the labels follow them and the pages'
// checks pass.
TEST_F(AlderPages, TheDemosParameterFilesFitTheirModelsPages)
{
    // One row per shipped model: its type lists and the unit each side's labels must show once the
    // file's values are shown.
    struct Case {
        const char* model;
        const char* inputType;
        const char* outputType;
        QStringList units;  // input, then output
    };
    const Case cases[] = {
        {"ALD-UU", "通用", "通用", {"mA", "V"}},
        {"ALD-UC", "通用", "电流", {"V", "mA"}},
        {"ALD-UV", "通用", "电压", {"mA", "V"}},
        {"ALD-NN", "负电压", "负电压", {"V", "V"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        ParameterFileRecord file;
        ASSERT_TRUE(ReadParameterFile(
            SourceDir() + QStringLiteral("/demo/ConfigFile/ConfigXML/DefalutParameter/%1Config.xml").arg(QLatin1String(c.model)),
            file));
        EXPECT_EQ(file.modelName, QLatin1String(c.model));
        UseModel(c.inputType, c.outputType);
        ConfigAlderDevDlg device(&manager);
        ConfigAlderInputInfoDlg input(&manager);
        ConfigAlderOutputDlg output(&manager);
        const std::initializer_list<CMyDlgST*> pages = {&device, &input, &output};
        int applied = 0;
        // Copies each file value into every page object with the same key. A key no page has is
        // left uncounted and a key on two objects is counted twice, so the count equals the pair
        // count only if each key matches exactly one parameter.
        for (CMyDlgST* page : pages) {
            for (CConfigObjProcess* object : std::as_const(page->pageInfo.objects)) {
                for (const ParameterPair& pair : std::as_const(file.pairs)) {
                    if (pair.key == object->keyName) {
                        object->valueText = pair.value;
                        ++applied;
                    }
                }
            }
        }
        EXPECT_EQ(applied, file.pairs.size()) << "every key of the file is a parameter of the pages";
        for (CMyDlgST* page : pages) {
            // ShowAllValues turns the copied values into controls and unit labels; each page's
            // check must then pass, and any messages are printed on failure.
            page->ShowAllValues();
            EXPECT_TRUE(page->CheckAll()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        }
        // Only the upper labels are compared, since both labels of a side move together; ALD-UC's
        // input offers both types yet shows "V", so the unit comes from the file's value.
        EXPECT_EQ((QStringList{Units(input, "InputUpper", "InputLower")[0], Units(output, "OutHigh", "OutLow")[0]}),
                  c.units);
    }
}
