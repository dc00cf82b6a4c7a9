/*
 * Drives the three Rowan configuration pages (device information, input/output limits, Modbus
 * communication) against the simulated device of CedarPageFixture and checks what they show, send
 * and refuse. Each test makes pages with MakePage and uploads them to fill the controls from the
 * device. It then edits controls with Enter or Choose, or sets valueText directly, and checks or
 * downloads. Results are read back from the fixture: Requests and RequestSummary give the frames
 * sent, Effective and EffectiveFloat the values the device keeps, and messages the texts shown.
 * SetEffective plants a device value before an upload.
 */
#include "CedarPageFixture.h"

#include "CConfigObjProcess.h"
#include "CfgRowanComInfo.h"
#include "CfgRowanDevInfo.h"
#include "CfgRowanInputInfo.h"
#include "Language.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <bit>

namespace {

class RowanPages : public CedarPageFixture {
protected:
    // Every test starts with a Rowan session; tests that need a given release mode call Start
    // again with it.
    void SetUp() override
    {
        CedarPageFixture::SetUp();
        Start(Family::Rowan);
    }

    // Uses EXPECT rather than ASSERT, so a failed upload is reported while the page is still
    // returned for the checks that follow.
    template <class Page>
    std::unique_ptr<Page> UploadedPage()
    {
        auto page = MakePage<Page>();
        EXPECT_TRUE(page->UploadAll());
        return page;
    }

    // What the control shows: a drop-down list without a selection shows its placeholder.
    static QString Shown(CConfigObjProcess& object)
    {
        // A combo box has no selection when the device value is not among its items, as the
        // Unknown cases of DeviceValuesAsShown show, and then the placeholder is what the user
        // sees.
        if (object.comboCtrl && object.comboCtrl->currentIndex() < 0)
            return object.comboCtrl->placeholderText();
        return object.GetScreenText();
    }

    // Bytes 1 to 7 of the last request: command, address, data.
    QByteArray LastRequestBody()
    {
        const QList<QByteArray> requests = Requests();
        // Byte 0 is a frame byte (see RequestsCarryTheModelsFrameBytesOutsideTheFactory), so
        // mid(1, 7) takes the command byte, two address bytes and four data bytes as hex text.
        // With no request it yields an empty array, so a comparison fails instead of calling
        // last() on an empty list.
        return requests.isEmpty() ? QByteArray() : requests.last().mid(1, 7).toHex();
    }
};

} // namespace

TEST_F(RowanPages, UploadShowsWhatTheDeviceHolds)
{
    auto devInfo = UploadedPage<CfgRowanDevInfo>();
    auto input = UploadedPage<CfgRowanInputInfo>();
    auto com = UploadedPage<CfgRowanComInfo>();

    EXPECT_EQ(devInfo->pageInfo.titleEnglish, QStringLiteral("Device Infomation"));
    EXPECT_EQ(input->pageInfo.titleEnglish, QStringLiteral("InputOutput"));
    EXPECT_EQ(com->pageInfo.titleChinese, QStringLiteral("Modbus"));
    // DevDate shows month and day without leading zeros.
    ExpectShown(*devInfo, {{"DevID", "30001"}, {"DevDate", "2024-3-7"}, {"HardwareVer", "1.03"}, {"FirmwareVer", "1.03"}});
    ExpectShown(*input, {{"InputUpperCH1", "20.000"}, {"InputLowerCH3", "4.000"}, {"OutputUpperCH2", "20.000"},
                         {"OutputLowerCH3", "4.000"}});
    ExpectShown(*com, {{"SlaveAddress", "1"}, {"ComBaud", "9600"}, {"ComDatabit", "8"}, {"ComStopbit", "1"},
                       {"ComParity", "None"}});
    // The input page's order is that of upload and download; every edit has its unit.
    QStringList keys;
    for (const CConfigObjProcess* object : std::as_const(input->pageInfo.objects)) {
        keys << object->keyName;
        EXPECT_EQ(object->unitCtrl->text(), QStringLiteral("mA"));
    }
    // Objects are grouped per channel: input upper, input lower, output upper and output lower of
    // CH1 come before any of CH2.
    EXPECT_EQ(keys.mid(0, 5), (QStringList{"InputUpperCH1", "InputLowerCH1", "OutputUpperCH1", "OutputLowerCH1",
                                           "InputUpperCH2"}));
    EXPECT_EQ(Items(*com, "ComParity"), (QStringList{"None", "Even", "Odd"}));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(RowanPages, RegistersAsRequestBytes)
{
    auto devInfo = MakePage<CfgRowanDevInfo>();
    auto input = MakePage<CfgRowanInputInfo>();
    auto com = MakePage<CfgRowanComInfo>();
    struct Case {
        CMyDlgST* page;
        const char* key;
        const char* text;
        const char* body;  // command, address, data
    };
    // Data follow the two-byte address big-endian. For example, InputUpperCH2 sits at 0x007c (124)
    // and 20 is the IEEE-754 single 0x41a00000. DevID 4000000000 is 0xee6b2800, which needs the
    // unsigned range, and DevDate 2024-3-15 is stored as the number 20240315 = 0x0134d7bb. Byte
    // registers carry their value in the first data byte followed by three zero bytes, and their
    // command byte differs from that of the 32-bit group.
    const Case cases[] = {
        // 32-bit registers: floats, the device number above the signed range, the date, the baud rate.
        {input.get(), "InputUpperCH2", "20", "1f007c41a00000"},
        {input.get(), "OutputLowerCH3", "4.5", "1f005840900000"},
        {devInfo.get(), "DevID", "4000000000", "1f0010ee6b2800"},
        {devInfo.get(), "DevDate", "2024-3-15", "1f000c0134d7bb"},
        {com.get(), "ComBaud", "19200", "1f001c00004b00"},
        // Byte registers.
        {com.get(), "SlaveAddress", "127", "0b00237f000000"},
        {com.get(), "ComDatabit", "7", "0b002107000000"},
        {com.get(), "ComStopbit", "0", "0b002200000000"},
        {com.get(), "ComStopbit", "2", "0b002202000000"},
        {com.get(), "ComParity", "Odd", "0b002001000000"},
        {com.get(), "ComParity", "Even", "0b002002000000"},
    };
    // Setting valueText directly bypasses the control, so each case exercises only the conversion
    // from text to request bytes.
    for (const Case& c : cases) {
        CConfigObjProcess& object = Param(*c.page, c.key);
        object.valueText = QString::fromUtf8(c.text);
        ASSERT_TRUE(object.Download(&manager)) << c.key << " " << c.text;
        EXPECT_EQ(LastRequestBody(), QByteArray(c.body)) << c.key << " " << c.text;
    }
}

TEST_F(RowanPages, DeviceValuesAsShown)
{
    struct Case {
        uint16_t address;
        int bytes;
        uint32_t value;
        const char* key;
        const char* valueText;
        const char* shown;  // what the control shows
    };
    // Addresses match the request bodies above: 16 DevID, 28 baud, 32 parity, 33 data bits, 34
    // stop bits. 0xFFFFFFFF shows in full as 4294967295. Values missing from a list keep the text
    // 未知 in valueText while the control shows the English placeholder Unknown.
    const Case cases[] = {
        {16, 4, 0xFFFFFFFFu, "DevID", "4294967295", "4294967295"},
        {28, 4, 2400, "ComBaud", "未知", "Unknown"},
        {28, 4, 115200, "ComBaud", "115200", "115200"},
        {33, 1, 9, "ComDatabit", "未知", "Unknown"},
        {34, 1, 0, "ComStopbit", "0", "0"},
        {32, 1, 1, "ComParity", "Odd", "Odd"},
        {32, 1, 2, "ComParity", "Even", "Even"},
        {32, 1, 3, "ComParity", "未知", "Unknown"},
    };
    for (const Case& c : cases) {
        // New pages are made in each round so that the upload reads the value just planted.
        SetEffective(c.address, c.bytes, c.value);
        auto devInfo = UploadedPage<CfgRowanDevInfo>();
        auto com = UploadedPage<CfgRowanComInfo>();
        // Only DevID lives on the device information page; every other key here is on the
        // communication page.
        CMyDlgST& page = QByteArrayView(c.key) == "DevID" ? static_cast<CMyDlgST&>(*devInfo) : *com;
        CConfigObjProcess& object = Param(page, c.key);
        EXPECT_EQ(object.valueText, QString::fromUtf8(c.valueText)) << c.key << " " << c.value;
        EXPECT_EQ(Shown(object), QString::fromUtf8(c.shown)) << c.key << " " << c.value;
    }
}

TEST_F(RowanPages, AnInspectionDateOutOfRangeFailsTheUpload)
{
    // 19991231 lies before the year 2000 and 20241301 has month 13; either one makes the whole
    // upload fail with exactly one message.
    for (uint32_t date : {19991231u, 20241301u}) {
        SetEffective(12, 4, date);
        messages.Clear();
        auto devInfo = MakePage<CfgRowanDevInfo>();
        EXPECT_FALSE(devInfo->UploadAll()) << date;
        EXPECT_EQ(messages.Texts(), QStringList{"error|Wrong date"}) << date;
    }
    // The last planted date, 20241301, is still in the device, so the upload fails again, now with
    // the Chinese text.
    g_strLanguage = QStringLiteral("Chinese");
    messages.Clear();
    EXPECT_FALSE(MakePage<CfgRowanDevInfo>()->UploadAll());
    EXPECT_EQ(messages.Texts(), QStringList{"error|日期错误"});
}

TEST_F(RowanPages, SettingTheListLacksIsNeverWrittenBack)
{
    // 2400 is not one of the baud rates the list offers, so the upload leaves the combo box
    // without a selection.
    SetEffective(28, 4, 2400);
    auto com = UploadedPage<CfgRowanComInfo>();
    // The tree item pairs the Chinese parameter name with 未知.
    EXPECT_EQ(Param(*com, "ComBaud").treeItem->text(0), QStringLiteral("波特率 : 未知"));

    // The check stops the download of the page before anything is written.
    ClearRequests();
    EXPECT_FALSE(com->CheckAll());
    EXPECT_EQ(messages.Texts(), QStringList{
        "error|Baud rate: the device's value is not one this program knows; choose a value before downloading"});
    // Without the check (a flow step downloads its text at once) the text is refused all the same.
    messages.Clear();
    CConfigObjProcess& baud = Param(*com, "ComBaud");
    // Both the marker text and the raw number are refused, so no request goes out, the device
    // keeps 2400 and nothing is left pending.
    for (const char* text : {"未知", "2400"}) {
        baud.valueText = QString::fromUtf8(text);
        EXPECT_FALSE(baud.Download(&manager)) << text;
    }
    EXPECT_TRUE(Requests().isEmpty());
    EXPECT_EQ(Effective(28, 4), 2400u);
    EXPECT_TRUE(Pending().empty());

    // A value the user picks goes to the device.
    Choose(*com, "ComBaud", QStringLiteral("38400"));
    // The Yes is queued for the question the download may ask before the data take effect.
    messages.QueueAnswers({MsgAnswer::Yes});
    ASSERT_TRUE(com->CheckAll());
    ASSERT_TRUE(com->DownloadAll());
    EXPECT_EQ(Effective(28, 4), 38400u);
}

TEST_F(RowanPages, ChecksOfAddressAndLimits)
{
    auto input = MakePage<CfgRowanInputInfo>();
    auto com = MakePage<CfgRowanComInfo>();
    struct Case {
        CMyDlgST* page;
        const char* key;
        const char* text;
        const char* message;  // none: passes
    };
    // The slave address passes from 1 to 127 inclusive and the inputs from 0 to 23 inclusive. An
    // empty address gives a different message starting with a capitalized Error. The English range
    // texts keep the Chinese parameter name before Out of range.
    const Case cases[] = {
        {com.get(), "SlaveAddress", "1", nullptr},
        {com.get(), "SlaveAddress", "127", nullptr},
        {com.get(), "SlaveAddress", "0", "error|从站地址Out of range"},
        {com.get(), "SlaveAddress", "128", "error|从站地址Out of range"},
        {com.get(), "SlaveAddress", "300", "error|从站地址Out of range"},
        {com.get(), "SlaveAddress", "", "Error|SlaveAddressCan Not Be Null！"},
        {input.get(), "InputUpperCH1", "23", nullptr},
        {input.get(), "InputLowerCH1", "0", nullptr},
        {input.get(), "InputUpperCH1", "23.0001", "error|输入上限CH1Out of range，"},
        {input.get(), "OutputLowerCH2", "-0.5", "error|输出下限CH2Out of range，"},
    };
    for (const Case& c : cases) {
        messages.Clear();
        Enter(*c.page, c.key, QString::fromUtf8(c.text));
        CConfigObjProcess& object = Param(*c.page, c.key);
        // ScreenToValue succeeds for every case, empty text included, so only CheckValue decides.
        ASSERT_TRUE(object.ScreenToValue());
        EXPECT_EQ(object.CheckValue(), c.message == nullptr) << c.key << " " << c.text;
        EXPECT_EQ(messages.Texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.key << " " << c.text;
    }

    // The Chinese range texts; a lower limit above the upper one is no concern of the page.
    g_strLanguage = QStringLiteral("Chinese");
    messages.Clear();
    // Every input is set to 12 first so that only InputUpperCH3 can be out of range below.
    for (const CConfigObjProcess* object : std::as_const(input->pageInfo.objects))
        Enter(*input, object->keyName.toLatin1().constData(), QStringLiteral("12"));
    Enter(*com, "SlaveAddress", QStringLiteral("0"));
    Enter(*input, "InputUpperCH3", QStringLiteral("24"));
    EXPECT_FALSE(com->CheckAll());
    EXPECT_FALSE(input->CheckAll());
    // There is one message per failing page, in the order CheckAll ran, each with the Chinese
    // range text of its parameter.
    EXPECT_EQ(messages.Texts(), (QStringList{"error|从站地址超限，范围：1~127", "error|输入上限CH3超限，范围：“0~23.0mA”"}));
    Enter(*input, "InputUpperCH3", QStringLiteral("4"));
    Enter(*input, "InputLowerCH3", QStringLiteral("20"));
    EXPECT_TRUE(input->CheckAll());
}

TEST_F(RowanPages, ClosingCommandByReleaseModeAndAnswer)
{
    struct Case {
        const char* release;
        std::optional<MsgAnswer> answer;  // none: not asked
        int command;
        QStringList messages;
        uint32_t effectiveAddress;  // the slave address the device keeps after the download
    };
    // Factory and Test releases close with command 91 without asking. The User release asks, sends
    // 91 on Yes and 92 on No. After No the device keeps the uploaded address 1 instead of 42.
    const Case cases[] = {
        {"Factory", std::nullopt, 91, {}, 42},
        {"Test", std::nullopt, 91, {}, 42},
        {"User", MsgAnswer::Yes, 91,
         {"Info|Please confirm the downloaded data, and choose whether data go into effect", "Info|Data write effective！"},
         42},
        {"User", MsgAnswer::No, 92,
         {"Info|Please confirm the downloaded data, and choose whether data go into effect",
          "Info|The downloaded data does not go into effect！"},
         1},
    };
    for (const Case& c : cases) {
        // Start is called per case with the release mode under test.
        Start(Family::Rowan, QString::fromUtf8(c.release));
        auto com = UploadedPage<CfgRowanComInfo>();
        Enter(*com, "SlaveAddress", QStringLiteral("42"));
        ClearRequests();
        messages.Clear();
        if (c.answer)
            messages.QueueAnswers({*c.answer});
        ASSERT_TRUE(com->CheckAll()) << c.release;
        ASSERT_TRUE(com->DownloadAll()) << c.release;
        // RequestSummary gives each request as command@address; the closing command goes to
        // address 0.
        EXPECT_EQ(RequestSummary().last(), QStringLiteral("%1@0").arg(c.command)) << c.release;
        EXPECT_EQ(messages.Texts(), c.messages) << c.release;
        EXPECT_EQ(Effective(35, 1), c.effectiveAddress) << c.release;
        EXPECT_TRUE(Pending().empty()) << c.release;
    }
}

TEST_F(RowanPages, WholeDownloadTakesEffectWithTheCommunicationPageLast)
{
    Start(Family::Rowan, QStringLiteral("User"));
    auto devInfo = UploadedPage<CfgRowanDevInfo>();
    auto input = UploadedPage<CfgRowanInputInfo>();
    auto com = UploadedPage<CfgRowanComInfo>();
    Enter(*devInfo, "DevID", QStringLiteral("3000000000"));
    Enter(*devInfo, "DevDate", QStringLiteral("2025-6-30"));
    Enter(*input, "InputUpperCH3", QStringLiteral("21.5"));
    Enter(*input, "OutputLowerCH2", QStringLiteral("3.8"));
    Choose(*com, "ComBaud", QStringLiteral("115200"));
    Choose(*com, "ComParity", QStringLiteral("Even"));
    Choose(*com, "ComStopbit", QStringLiteral("2"));
    // The communication page is checked and downloaded last, and only one Yes is queued for the
    // three downloads.
    const std::initializer_list<CMyDlgST*> pages{devInfo.get(), input.get(), com.get()};
    for (CMyDlgST* page : pages)
        ASSERT_TRUE(page->CheckAll());
    messages.QueueAnswers({MsgAnswer::Yes});
    for (CMyDlgST* page : pages)
        ASSERT_TRUE(page->DownloadAll());

    // Nothing takes effect before the closing command of the last page.
    EXPECT_EQ(RequestSummary().last(), QStringLiteral("91@0"));
    // 2025-6-30 is kept as 20250630, the same yyyymmdd number seen in RegistersAsRequestBytes; the
    // input page's floats are read back by address.
    EXPECT_EQ(Effective(16, 4), 3000000000u);
    EXPECT_EQ(Effective(12, 4), 20250630u);
    EXPECT_FLOAT_EQ(EffectiveFloat(132), 21.5f);
    EXPECT_FLOAT_EQ(EffectiveFloat(68), 3.8f);
    EXPECT_EQ(Effective(28, 4), 115200u);
    EXPECT_EQ(Effective(32, 1), 2u);
    EXPECT_EQ(Effective(34, 1), 2u);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(RowanPages, RequestsCarryTheModelsFrameBytesOutsideTheFactory)
{
    // Factory requests use the frame bytes 0xAA and 0x55 and the User release other values; only
    // the first and last byte of the first upload request are compared.
    const std::pair<const char*, std::pair<uint8_t, uint8_t>> cases[] = {{"Factory", {0xAA, 0x55}}, {"User", {150, 105}}};
    for (const auto& [release, bytes] : cases) {
        Start(Family::Rowan, QString::fromUtf8(release));
        ASSERT_TRUE(MakePage<CfgRowanDevInfo>()->UploadAll()) << release;
        const QByteArray request = Requests().first();
        EXPECT_EQ(uint8_t(request.front()), bytes.first) << release;
        EXPECT_EQ(uint8_t(request.back()), bytes.second) << release;
    }
}
