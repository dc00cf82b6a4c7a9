/*
 * Drives the Cedar calibration page against a simulated device and checks what it shows, what it
 * writes and what it refuses. CalibrationFixture supplies the manager, the main window, the model
 * selection, the device controls and the recorded requests. The local fixture builds the page
 * lazily from the current model, so UseModel must run before the first Page() call. Control sets
 * device registers ("set address value type"), and TakeRequests returns and empties the record of
 * requests. The tests cover which points and read-back variables each input type gets, how
 * coefficients come from converter codes and when they are refused, the order of saved writes and
 * commits, the output and fixed-output controls, and how the page yields to another running
 * operation.
 */
#include "CalibrationFixture.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CMySliderCtrl.h"
#include "FixedOutputPanel.h"
#include "DeviceOperation.h"
#include "Language.h"
#include "SetCedarCalibrateDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

class CedarCalibration : public CalibrationFixture {
protected:
    // The page as model selection builds it for the current model.
    SetCedarCalibrateDlg& Page()
    {
        // The page is built on first use and then reused for the rest of the test, so a model
        // chosen after that call does not rebuild it.
        if (!m_page)
            m_page = std::make_unique<SetCedarCalibrateDlg>(&manager, &mainWindow);
        return *m_page;
    }
    void TickOnly(std::initializer_list<CSetObjProcess*> points)
    {
        // Unticks every point, then ticks only those given; CheckAndSave then saves just these,
        // which keeps the expected write lists short.
        Page().CheckPoints(Page().pointsInfo, false);
        for (CSetObjProcess* point : points)
            point->labelCheck->setChecked(true);
    }
    // The writes and commands the device received, reads left out.
    QList<DeviceFields> TakeWrites()
    {
        QList<DeviceFields> writes = TakeRequests();
        // Reads are dropped so the comparisons list only writes and commits, in the order sent.
        writes.removeIf(IsRead);
        return writes;
    }
    QStringList PointKeys() { return Keys(Page().pointsInfo.points); }
    QStringList VariableKeys() { return Keys(Page().variablesInfo.variables); }

    void TearDown() override
    {
        // The page is destroyed before the fixture's own teardown, while the manager and window it
        // was built with still exist.
        m_page.reset();
        CalibrationFixture::TearDown();
    }

private:
    // Collects keyName in list order; the order is part of what the tests compare.
    template <class List>
    static QStringList Keys(const List& objects)
    {
        QStringList keys;
        for (const auto* object : objects)
            keys << object->keyName;
        return keys;
    }

    std::unique_ptr<SetCedarCalibrateDlg> m_page;
};

} // namespace

TEST_F(CedarCalibration, PointsAndReadBackValuesFollowTheInputType)
{
    // Every input type shares these points, which follow its own input points.
    const QStringList common{"CaliMasterVCC12V", "CaliMasterVCC3V", "CaliSlaverFlashCRC", "CaliMasterFlashCRC",
                             "Cali4mA",          "Cali20mA",        "CaliDiagnoseOpen"};
    struct Case {
        const char* inputType;
        QStringList inputPoints;
        QStringList readBack;
    };
    const Case cases[] = {
        {"RTD",
         {"CaliRtd"},
         {"GetValueCH1AD", "GetValueCH2AD", "GetValueDiagnosis", "GetValueAlarm", "GetValuePV", "GetValueRtd",
          "GetValueOut"}},
        {"TC",
         {"CaliMV"},
         {"GetValueCH1AD", "GetValueCH2AD", "GetValueDiagnosis", "GetValueAlarm", "GetValuePV", "GetValueRtd",
          "GetValueMV", "GetValueCJC", "GetValueOut"}},
        {"UniV",
         {"CaliRtd", "CaliMV"},
         {"GetValueCH1AD", "GetValueCH2AD", "GetValueDiagnosis", "GetValueAlarm", "GetValuePV", "GetValueRtd",
          "GetValueMV", "GetValueCJC", "GetValueOut"}},
    };
    for (const Case& c : cases) {
        UseModel(QString::fromLatin1(c.inputType));
        SetCedarCalibrateDlg page(&manager, &mainWindow);
        QStringList points;
        for (const CSetObjProcess* point : page.pointsInfo.points) {
            points << point->keyName;
            // On a fresh page every calibration point is ticked and editable, and every read-back
            // variable is unticked and read-only.
            EXPECT_TRUE(point->labelCheck->isChecked()) << qPrintable(point->keyName);
            EXPECT_TRUE(point->valueEdit->isEnabled());
            EXPECT_EQ(point->inputKind, 3);
        }
        QStringList readBack;
        for (const CConfigObjProcess* variable : page.variablesInfo.variables) {
            readBack << variable->keyName;
            EXPECT_FALSE(variable->labelCheck->isChecked()) << qPrintable(variable->keyName);
            EXPECT_FALSE(variable->editCtrl->isEnabled());
        }
        EXPECT_EQ(points, c.inputPoints + common) << c.inputType;
        EXPECT_EQ(readBack, c.readBack) << c.inputType;
        EXPECT_EQ(page.pointsInfo.title, QStringLiteral("参数标定"));
        EXPECT_EQ(page.variablesInfo.titleChinese, QStringLiteral("变量上传"));
    }
    // Constructing a page sends no request, so every later request comes from an action.
    EXPECT_TRUE(TakeRequests().isEmpty()) << "building the page talks to nobody";
}

TEST_F(CedarCalibration, ResistanceCoefficientFromTheConverterCodes)
{
    // Two refusal texts: one for a divisor that is too small and one for a saturated channel 1. A
    // refused reading leaves the field at its old 299.000.
    const char* smallDivisor = "error|标定除数过小，请检查接线！";
    const char* fullScale = "error|Channel 1 reading is at full scale (open sensor?), please check the wiring!";
    struct Case {
        const char* inputType;
        uint32_t channel1;
        uint32_t channel2;
        const char* shown;    // null: refused
        const char* refusal;  // the message of a refused reading
    };
    // The TC cases show that a divisor of 10 is refused while 11 is accepted, so the divisor must
    // exceed 10. A channel 1 code of 8388592 or more is refused as full scale, while 8388591
    // leaves a span of 1 and gives about 0.0000358, shown as "0.000".
    const Case cases[] = {
        // (8388592 - 1000) x 300.1 / 3000 = 839038.7864, in single precision 839038.8125
        {"RTD", 1000, 2000, "839038.813"},  // the exact tie .8125 rounds away from zero
        {"RTD", 1000, 4194296, "300.100"},
        {"TC", 4194296, 0, "300.100"},
        {"TC", 10, 0, nullptr, smallDivisor},  // divisor 10
        {"TC", 11, 0, "228855744.000"},        // divisor 11, in single precision
        {"RTD", 3000, 1000, nullptr, smallDivisor},  // negative divisor
        {"UniV", 4194296, 4194296, nullptr, smallDivisor},
        // A saturated channel 1 (an open sensor) leaves no span below full scale.
        {"TC", 8388591, 0, "0.000"},
        {"TC", 8388592, 0, nullptr, fullScale},
        {"TC", 0x7FFFFF, 0, nullptr, fullScale},
        {"RTD", 0x7FFFFF, 0x7FFFFF, nullptr, fullScale},
    };
    // Built for a universal input, which has the point; the input type counts when the
    // point runs.
    UseModel(QStringLiteral("UniV"));
    SetCedarCalibrateDlg page(&manager, &mainWindow);
    for (const Case& c : cases) {
        ConfigData().currentModel.SCedar.inputType = QString::fromLatin1(c.inputType);
        // Registers 116 and 120 take each case's codes as double words; the field is reset to
        // 299.000 before every case so that a refusal can be seen.
        Control(QStringLiteral("set 116 %1 dword").arg(c.channel1));
        Control(QStringLiteral("set 120 %1 dword").arg(c.channel2));
        page.caliRtd.valueText = QStringLiteral("299.000");
        page.caliRtd.ValueToScreen();
        messages.Clear();

        const bool calibrated = page.caliRtd.Calibrate(&manager);
        EXPECT_EQ(calibrated, c.shown != nullptr) << c.inputType << " " << c.channel1 << " " << c.channel2;
        if (c.shown) {
            EXPECT_EQ(page.caliRtd.valueEdit->text(), QString::fromLatin1(c.shown));
            EXPECT_TRUE(messages.Texts().isEmpty());
        } else {
            EXPECT_EQ(page.caliRtd.valueEdit->text(), QStringLiteral("299.000")) << "the old value stays";
            EXPECT_EQ(page.caliRtd.valueText, QStringLiteral("299.000"));
            EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(c.refusal)}) << c.inputType << " " << c.channel1;
        }
    }
    // Calibrate only reads codes and fills the field; no write reaches the device.
    EXPECT_TRUE(TakeWrites().isEmpty()) << "a coefficient is only stored by Save";

    // With the language set to Chinese, the same full-scale refusal is reported in Chinese.
    g_strLanguage = QStringLiteral("Chinese");
    Control(QStringLiteral("set 116 %1 dword").arg(0x7FFFFF));
    messages.Clear();
    EXPECT_FALSE(page.caliRtd.Calibrate(&manager));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("error|通道1码值已达满量程（传感器断线？），请检查接线！")});
}

TEST_F(CedarCalibration, MillivoltCoefficientNeedsAUsableCode)
{
    UseModel(QStringLiteral("TC"));
    CSetObjProcess& point = Page().caliMV;
    // A code of 9999 is refused with an overflow message, and the field stays empty.
    Control(QStringLiteral("set 120 9999 dword"));
    EXPECT_FALSE(point.Calibrate(&manager));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("error|标定值溢出，请检查mV输入信号！")});
    EXPECT_TRUE(point.valueEdit->text().isEmpty());

    // From these results the coefficient is 100 × 8388592 / code: 838859200 / 10000 = 83885.92,
    // which is 83885.921875 in single precision, and a code of 8388592 gives exactly 100. The
    // millivolt field shows six decimals.
    Control(QStringLiteral("set 120 10000 dword"));
    EXPECT_TRUE(point.Calibrate(&manager));
    EXPECT_EQ(point.valueEdit->text(), QStringLiteral("83885.921875"));
    Control(QStringLiteral("set 120 8388592 dword"));
    EXPECT_TRUE(point.Calibrate(&manager));
    EXPECT_EQ(point.valueEdit->text(), QStringLiteral("100.000000"));
    // Only the first, refused reading raised a message.
    EXPECT_EQ(messages.Texts().size(), 1);
}

TEST_F(CedarCalibration, SupplyAndChecksumPointsReadTheDevice)
{
    SetCedarCalibrateDlg& page = Page();
    Control(QStringLiteral("set 168 2070 word"));
    Control(QStringLiteral("set 170 1802 word"));
    // 0xBEEF is 48879, which the master checksum point shows in decimal.
    Control(QStringLiteral("set 174 0xBEEF word"));
    Control(QStringLiteral("set 176 4660 word"));
    // The requests made while setting up are discarded.
    TakeRequests();

    EXPECT_TRUE(page.caliMasterVCC12V.Calibrate(&manager));
    EXPECT_EQ(page.caliMasterVCC12V.valueEdit->text(), QStringLiteral("12.003"));
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{FloatRequest(57, 0, 12.0f), Request(22, 168)}))
        << "the fixed output of 12 loads the supply before it is read";
    EXPECT_TRUE(page.caliMasterVCC3V.Calibrate(&manager));
    EXPECT_EQ(page.caliMasterVCC3V.valueEdit->text(), QStringLiteral("3.300"));
    EXPECT_TRUE(page.caliMasterFlashCRC.Calibrate(&manager));
    EXPECT_EQ(page.caliMasterFlashCRC.valueEdit->text(), QStringLiteral("48879"));
    EXPECT_TRUE(page.caliSlaverFlashCRC.Calibrate(&manager));
    EXPECT_EQ(page.caliSlaverFlashCRC.valueEdit->text(), QStringLiteral("4660"));

    // A checksum typed beyond 16 bits is stored truncated, as the device word holds it.
    page.caliSlaverFlashCRC.valueEdit->setText(QStringLiteral("70000"));
    // The writes follow the page's point order: 12 V, 3 V, the slave checksum at 104, then the
    // master checksum at 102. A Commit follows each write.
    TickOnly({&page.caliMasterVCC12V, &page.caliMasterVCC3V, &page.caliMasterFlashCRC, &page.caliSlaverFlashCRC});
    TakeRequests();
    EXPECT_TRUE(page.CheckAndSave());
    EXPECT_EQ(TakeWrites(), (QList<DeviceFields>{FloatWrite(90, 12.003f), Commit(), FloatWrite(94, 3.3f), Commit(),
                                                 WordWrite(104, 70000 & 0xFFFF), Commit(), WordWrite(102, 48879),
                                                 Commit()}));
    EXPECT_FLOAT_EQ(DeviceFloat(90), 12.003f);
    EXPECT_EQ(DeviceValue(102, 2), 48879u);
}

TEST_F(CedarCalibration, OutputPointsDriveTheOutputAndStoreTheOutputType)
{
    SetCedarCalibrateDlg& page = Page();
    QAbstractButton* button4mA = page.cali4mA.actionButton;
    ASSERT_NE(button4mA, nullptr);
    // With a current output the buttons read 4mA and 20mA.
    EXPECT_EQ(button4mA->text(), QStringLiteral("4mA"));
    EXPECT_EQ(page.cali20mA.actionButton->text(), QStringLiteral("20mA"));

    page.cali4mA.valueEdit->setText(QStringLiteral("3.9"));
    // Clicking a point's button clears the value typed earlier, both on screen and in valueText,
    // so the technician types a fresh meter reading.
    button4mA->click();
    EXPECT_TRUE(page.cali4mA.valueEdit->text().isEmpty());
    EXPECT_TRUE(page.cali4mA.valueText.isEmpty());
    page.cali20mA.actionButton->click();
    // The 4mA and 20mA buttons send requests 55 and 56.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Request(55, 0), Request(56, 0)}));

    // A voltage output: the volts typed are checked as typed and stored as milliamperes.
    page.outputTypeCombo->setCurrentIndex(1);
    // Choosing a voltage output relabels the same buttons as 2V and 10V.
    EXPECT_EQ(button4mA->text(), QStringLiteral("2V"));
    EXPECT_EQ(page.cali20mA.actionButton->text(), QStringLiteral("10V"));
    TickOnly({&page.cali4mA});
    page.cali4mA.valueEdit->setText(QStringLiteral("2.000"));
    // 2.000 V is checked as typed against the 3.80–4.20 limits, so the page asks whether to
    // continue. The queued Yes lets the save go on, and 2 V is stored as 4.0 mA.
    messages.QueueAnswers({MsgAnswer::Yes});
    EXPECT_TRUE(page.CheckAndSave());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Info|Calibration Beyond The Preset Range:3.80-4.20,Continue?")});
    // The output type byte at 110 is written before the coefficient; the 4 mA point's float lives
    // at 18.
    EXPECT_EQ(TakeWrites(), (QList<DeviceFields>{ByteWrite(110, 1), FloatWrite(18, 4.0f), Commit()}));

    page.outputTypeCombo->setCurrentIndex(0);
    EXPECT_EQ(button4mA->text(), QStringLiteral("4mA"));
    TickOnly({&page.cali20mA});
    page.cali20mA.valueEdit->setText(QStringLiteral("20.01"));
    EXPECT_TRUE(page.CheckAndSave());
    // Back to current: the type byte becomes 0 and the 20 mA point writes 20.01 to 22, the 20 mA
    // float.
    EXPECT_EQ(TakeWrites(), (QList<DeviceFields>{ByteWrite(110, 0), FloatWrite(22, 20.01f), Commit()}));
    EXPECT_EQ(DeviceValue(110, 1), 0u);
    // The 4 mA float kept the value stored by the earlier voltage save.
    EXPECT_FLOAT_EQ(DeviceFloat(18), 4.0f);
}

TEST_F(CedarCalibration, FixedOutputPanel)
{
    FixedOutputPanel& panel = *Page().fixedOutput;
    // The slider counts thousandths of a milliampere; 20000 is 20 mA, or 100 percent.
    EXPECT_EQ(panel.slider->value(), 20000);
    EXPECT_EQ(panel.percentEdit->text(), QStringLiteral("100"));
    EXPECT_EQ(panel.currentEdit->text(), QStringLiteral("20.000"));
    struct Case {
        int position;
        const char* percent;
        const char* current;
    };
    // The percent is (mA − 4) / 16 × 100 with the fraction cut toward zero: 3 mA gives −6.25,
    // shown as "-6"; 22 mA gives 112.5, shown as "112"; 3.999 mA gives −0.006, shown as "0".
    for (const Case& c : {Case{3000, "-6", "3.000"}, Case{22000, "112", "22.000"}, Case{3999, "0", "3.999"},
                          Case{12000, "50", "12.000"}}) {
        panel.slider->setValue(c.position);
        EXPECT_EQ(panel.percentEdit->text(), QString::fromLatin1(c.percent)) << c.position;
        EXPECT_EQ(panel.currentEdit->text(), QString::fromLatin1(c.current)) << c.position;
    }

    // The first click outputs 12.0 from the last slider position. Text that is not a number is
    // sent as 0.0, and Exit sends request 0.
    panel.outputButton->click();
    panel.currentEdit->setText(QStringLiteral("abc"));
    panel.outputButton->click();
    panel.exitButton->click();
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{FloatRequest(57, 0, 12.0f), FloatRequest(57, 0, 0.0f), Request(0, 0)}));
}

// While another operation holds the line (a station's step, a download), the page's
// buttons that would start one are shut out, a calibration asked for is refused on the
// status line, and nothing reaches the device.
TEST_F(CedarCalibration, ButtonsGiveWayToARunningOperation)
{
    SetCedarCalibrateDlg& page = Page();
    FixedOutputPanel& panel = *page.fixedOutput;
    const QList<QPushButton*> shutOut{page.saveButton, page.selectPointsButton, page.selectVariablesButton,
                                      panel.outputButton, panel.exitButton};
    {
        // The operation holds the line for as long as this object lives; leaving the block ends it
        // and re-enables the buttons.
        const DeviceOperation step("station command");
        for (QPushButton* button : shutOut)
            EXPECT_FALSE(button->isEnabled()) << qPrintable(button->text());
        ASSERT_TRUE(page.caliRtd.actionButton->isEnabled()) << "a ticked point's button follows its tick box";
        // The click is refused on the status line and sends nothing.
        page.caliRtd.actionButton->click();
        EXPECT_EQ(page.feedback.statusCtrl->text(), QStringLiteral("Another device operation is running, please wait"));
    }
    for (QPushButton* button : shutOut)
        EXPECT_TRUE(button->isEnabled()) << qPrintable(button->text());
    EXPECT_TRUE(TakeRequests().isEmpty());
}

TEST_F(CedarCalibration, SavingOnlyTheDiagnosisSwitchOpensTheDiagnosis)
{
    SetCedarCalibrateDlg& page = Page();
    // The diagnosis switch is ticked when the page is built, and it has no action button; it acts
    // only on save.
    EXPECT_TRUE(page.caliDiagnoseOpen.labelCheck->isChecked()) << "ticked when the page is built";
    EXPECT_EQ(page.caliDiagnoseOpen.actionButton, nullptr);
    TickOnly({&page.caliDiagnoseOpen});

    EXPECT_TRUE(page.CheckAndSave());
    // Byte 98 is set to 1 and committed; the field then shows the page's success text.
    EXPECT_EQ(TakeWrites(), (QList<DeviceFields>{ByteWrite(98, 1), Commit()}));
    EXPECT_EQ(page.caliDiagnoseOpen.valueEdit->text(), QStringLiteral("内部诊断已开启"));
    EXPECT_EQ(page.feedback.statusCtrl->text(), QStringLiteral("Save Calibration Data Complete!"));
    EXPECT_EQ(DeviceValue(98, 1), 1u);

    g_strLanguage = QStringLiteral("Chinese");
    // With writes to 98 refused, the save fails: the field shows the failure text, the status line
    // reports it, and a communication error is raised, all in Chinese.
    RefuseWritesTo(98);
    EXPECT_FALSE(page.CheckAndSave());
    EXPECT_EQ(page.caliDiagnoseOpen.valueEdit->text(), QStringLiteral("诊断开启失败"));
    EXPECT_EQ(page.feedback.statusCtrl->text(), QStringLiteral("数据保存失败！"));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("error|通讯失败")});
}

TEST_F(CedarCalibration, ReadBackShowsCodesStatesAndMeasuredValues)
{
    UseModel(QStringLiteral("TC"));
    SetCedarCalibrateDlg& page = Page();
    for (const char* command : {"set 116 1234 dword", "set 124 1", "set 120 0xFFFFFFFE dword", "set 125 0",
                                "set 166 37 word", "set 164 7 word", "set 134 25.5 float", "set 126 109.73 float",
                                "set 130 300.25 float", "set 150 4.096 float", "set 146 23.125 float",
                                "set 154 12.0004 float"})
        Control(QString::fromLatin1(command));
    // Every read-back variable is ticked so that UploadVariables reads them all.
    page.CheckVariables(page.variablesInfo, true);

    EXPECT_TRUE(page.UploadVariables());
    QStringList shown;
    for (const CConfigObjProcess* variable : page.variablesInfo.variables) {
        shown << variable->editCtrl->text();
        // Each uploaded variable's tick box turns green.
        EXPECT_EQ(variable->labelCheck->Colour(), QColor(0, 255, 0)) << qPrintable(variable->keyName);
    }
    // The shown values follow the variable order for a TC input, and each float appears with three
    // decimals.
    EXPECT_EQ(shown, (QStringList{"-1234", "-2", "从机flash的CRC校验错误", "冷端下限溢出", "25.500", "300.250", "4.096",
                                  "23.125", "12.000"}));

    UseModel(QStringLiteral("RTD"));
    // The resistance value is read only when the current model has a resistance register. After
    // UseModel("UniV"), the upload still succeeds, but it sends nothing and leaves the value
    // empty.
    EXPECT_TRUE(page.getValueRtd.Upload(&manager));
    EXPECT_EQ(page.getValueRtd.valueText, QStringLiteral("109.730"));
    UseModel(QStringLiteral("UniV"));
    TakeRequests();
    EXPECT_TRUE(page.getValueRtd.Upload(&manager));
    EXPECT_TRUE(page.getValueRtd.valueText.isEmpty());
    EXPECT_TRUE(TakeRequests().isEmpty()) << "no resistance register for this input type";
}

TEST_F(CedarCalibration, ValueBoxesTakeDecimalNumbersOnly)
{
    QLineEdit* box = Page().caliRtd.valueEdit;
    // The box accepts only a decimal number, so 'a', the second '.' and the trailing '+' are
    // dropped.
    QTest::keyClicks(box, QStringLiteral("-3a0.1.5+"));
    EXPECT_EQ(box->text(), QStringLiteral("-30.15"));
}

TEST_F(CedarCalibration, FreshDeviceCalibratesWithinTheModelLimits)
{
    SetCedarCalibrateDlg& page = Page();
    // Clicks every point that has a button, so each one reads or drives the fresh device once.
    for (CSetObjProcess* point : page.pointsInfo.points) {
        if (point->actionButton)
            point->actionButton->click();
    }
    EXPECT_EQ(page.caliRtd.valueEdit->text(), QStringLiteral("300.100"));
    EXPECT_EQ(page.caliMasterVCC12V.valueEdit->text(), QStringLiteral("12.003"));
    EXPECT_EQ(page.caliMasterVCC3V.valueEdit->text(), QStringLiteral("3.300"));
    // The checksums are 0x5A3C = 23100 and 0xC3A5 = 50085, which the save stores back to 102 and
    // 104.
    EXPECT_EQ(page.caliMasterFlashCRC.valueEdit->text(), QStringLiteral("23100"));
    EXPECT_EQ(page.caliSlaverFlashCRC.valueEdit->text(), QStringLiteral("50085"));
    // The technician types what the meter shows at the driven output points.
    page.cali4mA.valueEdit->setText(QStringLiteral("4.012"));
    page.cali20mA.valueEdit->setText(QStringLiteral("19.987"));

    EXPECT_TRUE(page.CheckAndSave());
    // Every value from the fresh device lies within the model's limits, so the save asks nothing.
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_FLOAT_EQ(DeviceFloat(74), 300.1f);
    EXPECT_FLOAT_EQ(DeviceFloat(22), 19.987f);
    EXPECT_EQ(DeviceValue(102, 2), 0x5A3Cu);
    EXPECT_EQ(DeviceValue(104, 2), 0xC3A5u);
    EXPECT_EQ(DeviceValue(98, 1), 1u);
}

TEST_F(CedarCalibration, ReadBackOutputFollowsTheDrivenOutput)
{
    SetCedarCalibrateDlg& page = Page();
    CConfigObjProcess& output = page.getValueOut;
    const auto shownOutput = [&] {
        EXPECT_TRUE(output.Upload(&manager));
        return output.valueText;
    };
    // With no point driven, the output reads 8.000. Each button or the fixed output changes it,
    // and Exit of the fixed output returns it to 8.000.
    EXPECT_EQ(shownOutput(), QStringLiteral("8.000"));
    page.cali4mA.actionButton->click();
    EXPECT_EQ(shownOutput(), QStringLiteral("4.000"));
    page.cali20mA.actionButton->click();
    EXPECT_EQ(shownOutput(), QStringLiteral("20.000"));
    page.fixedOutput->slider->setValue(12000);
    page.fixedOutput->outputButton->click();
    EXPECT_EQ(shownOutput(), QStringLiteral("12.000"));
    page.fixedOutput->exitButton->click();
    EXPECT_EQ(shownOutput(), QStringLiteral("8.000"));
}
