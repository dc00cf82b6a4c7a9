// The Vesk temperature relay's pages against the simulated relay of each register map:
// what goes on the wire in which order with which pauses, the PT100/PTC switch of units
// and wirings, the scalings, and the checks with their messages.
#include "VeskPageFixture.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "CfgVeskTMRDevInfo.h"
#include "CfgVeskTMRInputInfo.h"
#include "CfgVeskTMROutptInfo.h"
#include "Language.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace {

// Each test starts its own relay variant, because the register map and the lists depend on the
// device.
class VeskRelayPages : public VeskPageFixture {
protected:
    struct Pages {
        std::unique_ptr<CfgVeskTMRDevInfo> devInfo;
        std::unique_ptr<CfgVeskTMRInputInfo> input;
        std::unique_ptr<CfgVeskTMROutptInfo> output;
    };

    // The pages are made in information, input, output order, the same order in which the tests
    // upload them.
    Pages MakePages()
    {
        return {MakePage<CfgVeskTMRDevInfo>(), MakePage<CfgVeskTMRInputInfo>(), MakePage<CfgVeskTMROutptInfo>()};
    }

    // Returns the units shown beside the three fields whose unit follows the sensor type.
    static QStringList Units(CMyDlgST& input)
    {
        QStringList units;
        for (const char* key : {"Hysteresis", "AlarmUpper", "AlarmLower"})
            units << Param(input, key).unitCtrl->text();
        return units;
    }

    // The input page checked with these alarms, and the messages it showed.
    QStringList CheckAlarms(CfgVeskTMRInputInfo& input, const char* upper, const char* lower)
    {
        messages.Clear();
        Enter(input, "AlarmUpper", QString::fromUtf8(upper));
        Enter(input, "AlarmLower", QString::fromUtf8(lower));
        input.CheckAll();
        return messages.Texts();
    }
};

} // namespace

TEST_F(VeskRelayPages, EachRegisterMapWithItsPausesAndClosingCommand)
{
    struct Case {
        Device device;
        QStringList uploads;    // information, input and output pages
        QStringList downloads;  // input and output pages
        int infoPause;
        int settingsPause;
        int alarmModes;
        QStringList shown;      // firmware version, date
    };
    // The first register map, read and written in page order.
    const QStringList settingsRead{"3@9:1",  "3@18:1", "3@10:1", "3@16:1", "3@11:1",
                                   "3@12:1", "3@17:1", "3@13:1", "3@14:1", "3@15:1"};
    // The values are the uploaded defaults in device units: 2000 is the 2.0 s power-up delay, 20
    // the 2.0 hysteresis, and 800 and 200 the alarms 80.0 and 20.0 in tenths. 513:170 is the
    // closing command.
    const QStringList settingsWritten{"6@9:1",  "6@18:3",    "6@10:2000", "6@16:20", "6@11:800",  "6@12:200",
                                      "6@17:1", "6@13:1000", "6@14:1000", "6@15:2",  "6@513:170"};
    // Relay and KestraRelay share the settings registers but read their information from different
    // ones, and only KestraRelay pauses before its information reads.
    const Case cases[] = {
        {Device::Relay, QStringList{"4@1026:3", "4@1029:3"} + settingsRead, settingsWritten, 0, 500, 6,
         {"2.32", "2024-5-20"}},
        {Device::KestraRelay, QStringList{"4@1282:1", "4@1283:3"} + settingsRead, settingsWritten, 500, 500, 6,
         {"2.15", "2024-9-12"}},
        // No sensor type on the wire, the second register map, no pauses, no closing.
        {Device::GornRelay,
         {"4@1026:3", "4@1029:3", "3@40:1", "3@32:1", "3@38:1", "3@33:1", "3@34:1", "3@39:1", "3@35:1", "3@36:1",
          "3@37:1"},
         {"6@40:3", "6@32:2000", "6@38:20", "6@33:800", "6@34:200", "6@39:1", "6@35:1000", "6@36:1000", "6@37:2"},
         0, 0, 3, {"2.32", "2024-5-20"}},
    };
    // All devices run in one test, so the pauses are cleared and a device is started for each
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        pauses.clear();
        StartDevice(c.device);
        Pages pages = MakePages();
        ASSERT_TRUE(pages.devInfo->UploadAll());
        ASSERT_TRUE(pages.input->UploadAll());
        ASSERT_TRUE(pages.output->UploadAll());
        EXPECT_EQ(Received(), c.uploads);
        ExpectShown(*pages.devInfo, {{"FirmVer", qPrintable(c.shown[0])}});
        EXPECT_EQ(Param(*pages.devInfo, "DatePickerFirmDate").valueText, c.shown[1]);
        ExpectShown(*pages.input, {{"SensorType", "PT100"}, {"Wiring", "3-Wiring"}, {"PowerupDelay", "2.0"},
                                   {"Hysteresis", "2.0"}, {"AlarmUpper", "80.0"}, {"AlarmLower", "20.0"}});
        ExpectShown(*pages.output, {{"RelayMode", "Simultaneous"}, {"AlarmDelay", "1.0"}, {"AlarmCancelDelay", "1.0"},
                                    {"AlarmMode", "Window Alarm"}});
        // Relay and KestraRelay offer six alarm modes, GornRelay offers three.
        EXPECT_EQ(Items(*pages.output, "AlarmMode").size(), c.alarmModes);
        if (c.device == Device::Relay) {
            SavePicture(*pages.input, "vesk-relay-input.png");
            SavePicture(*pages.output, "vesk-relay-output.png");
        }

        ASSERT_TRUE(pages.input->CheckAll());
        ASSERT_TRUE(pages.input->DownloadAll());
        ASSERT_TRUE(pages.output->CheckAll());
        ASSERT_TRUE(pages.output->DownloadAll());
        const QStringList received = Received();
        // mid skips the uploads, so only what the two downloads wrote is compared.
        EXPECT_EQ(received.mid(c.uploads.size()), c.downloads);
        // A device with a settings pause ends with exactly one closing command, as its last
        // transaction; a device without one has none.
        if (c.settingsPause)
            EXPECT_EQ(ClosingsAt(), std::vector<std::size_t>{static_cast<std::size_t>(received.size() - 1)});
        else
            EXPECT_TRUE(ClosingsAt().empty());

        // Each pause comes right before its transaction: the two information reads, then
        // the settings.
        QList<Pause> expected;
        for (qsizetype i = 0; i < received.size(); ++i) {
            // The first two transactions are the information reads and take infoPause; every later
            // one takes settingsPause, and a zero adds no entry. For Relay there is no pause at 0
            // and 1, then 500 ms before every other transaction.
            const int ms = i < 2 ? c.infoPause : c.settingsPause;
            if (ms)
                expected.append({ms, i});
        }
        EXPECT_EQ(pauses, expected);
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
    }
}

TEST_F(VeskRelayPages, TheSensorTypeSwitchesUnitsAndWirings)
{
    StartDevice(Device::Relay);
    auto input = MakePage<CfgVeskTMRInputInfo>();
    EXPECT_EQ(Items(*input, "SensorType"), (QStringList{"PT100", "PTC"}));
    EXPECT_EQ(Units(*input), (QStringList{"℃", "℃", "℃"}));

    // Chosen by the user: the numbers stay as typed, only their unit changes.
    Enter(*input, "AlarmUpper", QStringLiteral("80.0"));
    // Choosing PTC cuts the wiring list to two wires and switches all three units to ohms.
    Choose(*input, "SensorType", QStringLiteral("PTC"));
    EXPECT_EQ(Items(*input, "Wiring"), QStringList{"2-Wiring"});
    EXPECT_EQ(Units(*input), (QStringList{"Ω", "Ω", "Ω"}));
    EXPECT_EQ(Param(*input, "AlarmUpper").GetScreenText(), QStringLiteral("80.0"));
    Choose(*input, "SensorType", QStringLiteral("PT100"));
    EXPECT_EQ(Items(*input, "Wiring"), (QStringList{"2-Wiring", "3-Wiring", "4-Wiring"}));
    EXPECT_EQ(Units(*input), (QStringList{"℃", "℃", "℃"}));

    // Read from a PTC relay: the alarms come in whole ohms.
    SetWord(9, 2);
    SetWord(18, 2);
    SetWord(11, 1500);
    // 0xFFFF in register 12 is read as a signed word, so the lower alarm shows -1, in whole ohms
    // with no tenths.
    SetWord(12, 0xFFFF);
    ASSERT_TRUE(input->UploadAll());
    ExpectShown(*input, {{"SensorType", "PTC"}, {"Wiring", "2-Wiring"}, {"AlarmUpper", "1500"}, {"AlarmLower", "-1"}});
    SavePicture(*input, "vesk-relay-input-ptc.png");
    EXPECT_EQ(Units(*input), (QStringList{"Ω", "Ω", "Ω"}));

    // A PTC relay that reports three wires: a wiring the one-item list does not have.
    SetWord(18, 3);
    // The reported three wires are kept as the value even though the PTC list lacks them, and the
    // combo falls back to its placeholder.
    ASSERT_TRUE(input->UploadAll());
    EXPECT_EQ(Param(*input, "Wiring").valueText, QStringLiteral("3-Wiring"));
    EXPECT_EQ(Param(*input, "Wiring").comboCtrl->placeholderText(), QStringLiteral("Unknown"));

    // A sensor code of neither kind leaves units and wirings as they were.
    SetWord(9, 7);
    // Code 7 matches neither sensor, so the units stay as the PTC upload before left them.
    ASSERT_TRUE(input->UploadAll());
    EXPECT_EQ(Param(*input, "SensorType").valueText, QStringLiteral("未知"));
    EXPECT_EQ(Units(*input), (QStringList{"Ω", "Ω", "Ω"}));

    // The "Gorn" relay only knows PT100 and never asks.
    StartDevice(Device::GornRelay);
    auto gorn = MakePage<CfgVeskTMRInputInfo>();
    EXPECT_EQ(Items(*gorn, "SensorType"), QStringList{"PT100"});
}

TEST_F(VeskRelayPages, ValuesAreWrittenInDeviceUnits)
{
    StartDevice(Device::Relay);
    auto input = MakePage<CfgVeskTMRInputInfo>();
    ASSERT_TRUE(input->UploadAll());
    Enter(*input, "AlarmUpper", QStringLiteral("-12.5"));
    Enter(*input, "AlarmLower", QStringLiteral("-42.3"));
    Enter(*input, "Hysteresis", QStringLiteral("2.3"));
    Enter(*input, "PowerupDelay", QStringLiteral("2.5"));
    ASSERT_TRUE(input->CheckAll());
    ASSERT_TRUE(input->DownloadAll());
    // -12.5 goes as -125 in tenths, which is 0xFF83 as a 16-bit word; -42.3 goes as -423 and the
    // 2.5 s delay as 2500.
    EXPECT_EQ(Word(11), 0xFF83);
    EXPECT_EQ(Word(12), static_cast<uint16_t>(-423));
    EXPECT_EQ(Word(16), 23) << "2.3 ℃ is 23 tenths, not 22";
    EXPECT_EQ(Word(10), 2500);
    ASSERT_TRUE(input->UploadAll());
    // Reading back decodes the words to the typed texts, so the scaling holds in both directions.
    ExpectShown(*input, {{"AlarmUpper", "-12.5"}, {"AlarmLower", "-42.3"}, {"Hysteresis", "2.3"}, {"PowerupDelay", "2.5"}});

    // Downloading PTC tells the relay two wires at once, whatever the wiring parameter says.
    Choose(*input, "SensorType", QStringLiteral("PT100"));
    // The wiring parameter is unticked, and the sensor value is set to PTC while the screen still
    // shows PT100, so the writes below come from the sensor parameter's own download.
    Param(*input, "Wiring").labelCheck->setChecked(false);
    Param(*input, "SensorType").valueText = QStringLiteral("PTC");
    pauses.clear();
    const qsizetype before = Received().size();
    // This one download writes sensor code 2 to register 9 and 2 to the wiring register 18, each
    // after a 500 ms pause.
    ASSERT_TRUE(Param(*input, "SensorType").Download(&manager));
    EXPECT_EQ(Received().mid(before), (QStringList{"6@9:2", "6@18:2"}));
    EXPECT_EQ(pauses, (QList<Pause>{{500, before}, {500, before + 1}}));
    // The download also switches the page to the PTC wiring list and to ohm units.
    EXPECT_EQ(Items(*input, "Wiring"), QStringList{"2-Wiring"});
    EXPECT_EQ(Param(*input, "Wiring").GetScreenText(), QStringLiteral("2-Wiring"));
    EXPECT_EQ(Units(*input), (QStringList{"Ω", "Ω", "Ω"})) << "the alarms that follow are in ohms";

    // In ohms the number goes as it is.
    Enter(*input, "AlarmUpper", QStringLiteral("4000"));
    Enter(*input, "AlarmLower", QStringLiteral("100"));
    Choose(*input, "SensorType", QStringLiteral("PTC"));
    ASSERT_TRUE(input->CheckAll());
    ASSERT_TRUE(input->DownloadAll());
    // In ohms, 4000 and 100 are written unscaled, unlike the tenths used for PT100.
    EXPECT_EQ(Word(11), 4000);
    EXPECT_EQ(Word(12), 100);
}

TEST_F(VeskRelayPages, ChecksOfTheInputPage)
{
    StartDevice(Device::Relay);
    auto input = MakePage<CfgVeskTMRInputInfo>();
    ASSERT_TRUE(input->UploadAll());
    struct Case {
        const char* sensor;
        const char* upper;
        const char* lower;
        const char* message;  // empty: the page passes
    };
    // PT100 alarms must lie within -200 to 850 and span at least 20; PTC alarms within 0 to 4000
    // ohms and span at least 200. An upper below the lower gives only the order message.
    const Case cases[] = {
        {"PT100", "30.0", "10.0", ""},
        {"PT100", "29.9", "10.0", "error|Range shall not be less than 20℃"},
        {"PT100", "-200.0", "-200.0", "error|Range shall not be less than 20℃"},  // -200 passes its own check
        {"PT100", "850.1", "0", "Error|Upper AlarmBeyond The Preset Range:-200-850℃,Please Re-enter."},
        {"PT100", "10", "30", "error|Upper Alarm is lower than Lower Alarm"},
        {"PTC", "4000", "0", ""},
        {"PTC", "4001", "0", "Error|Upper AlarmBeyond The Preset Range:0-4000Ω,Please Re-enter."},
        {"PTC", "300", "200", "error|Range shall not be less than 200Ω"},
        {"PTC", "10", "30", "error|Upper Alarm is lower than Lower Alarm"},
    };
    for (const Case& c : cases) {
        // Choosing the sensor first sets the limits that the alarms are checked against.
        Choose(*input, "SensorType", QString::fromUtf8(c.sensor));
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(CheckAlarms(*input, c.upper, c.lower), message.isEmpty() ? QStringList() : QStringList{message})
            << c.sensor << " " << c.upper << "/" << c.lower;
    }

    // The other limits, and the texts in Chinese.
    Choose(*input, "SensorType", QStringLiteral("PT100"));
    // 50.1 is just above the 0-50 hysteresis range.
    Enter(*input, "Hysteresis", QStringLiteral("50.1"));
    EXPECT_EQ(CheckAlarms(*input, "80", "20"), QStringList{"Error|HysteresisBeyond The Preset Range:0-50℃,Please Re-enter."});
    Enter(*input, "Hysteresis", QStringLiteral("2"));
    // 10.5 is just above the 0-10 s power-up range.
    Enter(*input, "PowerupDelay", QStringLiteral("10.5"));
    EXPECT_EQ(CheckAlarms(*input, "80", "20"), QStringList{"Error|Power-up DelayBeyond The Preset Range:0-10s,Please Re-enter."});
    Enter(*input, "PowerupDelay", QStringLiteral("2"));
    // The alarms used here pass their range check but fail the order check and the span check,
    // each message in the chosen language.
    g_strLanguage = QStringLiteral("Chinese");
    EXPECT_EQ(CheckAlarms(*input, "10", "30"), QStringList{"error|报警上限不得低于报警下限"});
    EXPECT_EQ(CheckAlarms(*input, "29", "10"), QStringList{"error|量程为不得小于20℃"});
}

TEST_F(VeskRelayPages, ACodeOutsideTheListIsNotWrittenBackAsAnotherOne)
{
    StartDevice(Device::Relay);
    Pages pages = MakePages();
    // 7, 9 and 0 are codes that the wiring, alarm mode and relay mode lists do not contain.
    SetWord(18, 7);  // wiring
    SetWord(15, 9);  // alarm mode
    SetWord(17, 0);  // relay mode
    ASSERT_TRUE(pages.input->UploadAll());
    ASSERT_TRUE(pages.output->UploadAll());
    // The input page's unknown text differs from the output page's "Unkown", as the pages produce
    // them.
    EXPECT_EQ(Param(*pages.input, "Wiring").valueText, QStringLiteral("未知"));
    EXPECT_EQ(Param(*pages.output, "AlarmMode").valueText, QStringLiteral("Unkown"));
    EXPECT_EQ(Param(*pages.output, "RelayMode").valueText, QStringLiteral("Unkown"));
    // The wiring combo shows empty text for a code it does not list.
    ExpectShown(*pages.input, {{"Wiring", ""}});

    const qsizetype before = Received().size();
    // Each page refuses its unknown code with one message naming the parameter, and neither page
    // writes anything.
    EXPECT_FALSE(pages.input->CheckAll());
    EXPECT_FALSE(pages.output->CheckAll());
    ASSERT_EQ(messages.Texts().size(), 2);
    EXPECT_TRUE(messages.Texts()[0].startsWith(QStringLiteral("error|Connection Mode: ")));
    EXPECT_TRUE(messages.Texts()[1].startsWith(QStringLiteral("error|Relay Mode: ")));
    EXPECT_EQ(Received().size(), before) << "nothing written";
    // The relay still holds 7, so the unknown code was not written back as a listed one.
    EXPECT_EQ(Word(18), 7);

    // In Chinese the relay's texts are Chinese; the alarm modes follow.
    g_strLanguage = QStringLiteral("Chinese");
    // A page made after the language change builds its lists in that language.
    auto output = MakePage<CfgVeskTMROutptInfo>();
    EXPECT_EQ(Items(*output, "RelayMode"), (QStringList{"同时", "分开"}));
    EXPECT_EQ(Items(*output, "AlarmMode").last(), QStringLiteral("过温报警+锁定"));
    ASSERT_TRUE(output->UploadAll());
    // Register 15 still holds 9, unknown in this language too; setting it to 5 then maps to the
    // last alarm mode.
    EXPECT_EQ(Param(*output, "AlarmMode").valueText, QStringLiteral("未知"));
    SetWord(15, 5);
    ASSERT_TRUE(output->UploadAll());
    ExpectShown(*output, {{"AlarmMode", "过温报警+锁定"}});
}

TEST_F(VeskRelayPages, DeviceInformationIsReadOnlyAndADateThatIsNoneFailsTheUpload)
{
    StartDevice(Device::Relay);
    auto devInfo = MakePage<CfgVeskTMRDevInfo>();
    // Both information fields are disabled, so this page only shows what it reads.
    EXPECT_FALSE(Param(*devInfo, "FirmVer").editCtrl->isEnabled());
    EXPECT_FALSE(Param(*devInfo, "DatePickerFirmDate").dateCtrl->isEnabled());
    EXPECT_EQ(Param(*devInfo, "DatePickerFirmDate").nameEnglish, QStringLiteral("Inspection Date"));
    // 0x406 is 1030, the second of the three words the date read takes from 1029; 13 there makes
    // the upload fail.
    SetWord(0x406, 13);
    EXPECT_FALSE(devInfo->UploadAll());
    EXPECT_EQ(messages.Texts(), QStringList{"error|Wrong Date"});

    // The cases pin how three version words become the displayed text, including a large first
    // word and a second word of 100.
    const struct {
        quint16 first, second, third;
        const char* text;
    } versions[] = {{1, 0, 0, "1.01"}, {2, 3, 9, "2.32"}, {649, 0, 0, "0.13"}, {0, 100, 0, "10.00"}};
    for (const auto& v : versions) {
        const quint16 words[] = {v.first, v.second, v.third};
        EXPECT_EQ(CfgVeskTMRDevInfo::VersionOfThreeWords(words), QString::fromUtf8(v.text)) << v.text;
    }
}
