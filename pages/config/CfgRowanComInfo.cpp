/*
 * Builds the Rowan Modbus page: an edit for the slave address and code combos for baud rate, data
 * bits, stop bits and parity, each bound to its register, followed by the hidden download
 * confirmation. Each combo's items are built from its code table, so item i stands for table row
 * i. A device value outside the table shows the fallback text and is not written back.
 */
#include "CfgRowanComInfo.h"

#include "CrtNumber.h"
#include "Language.h"

#include <QComboBox>

namespace {

constexpr int kBaudRegister = 28;
constexpr int kParityRegister = 32;
constexpr int kDatabitRegister = 33;
constexpr int kStopbitRegister = 34;
constexpr int kSlaveAddressRegister = 35;

constexpr long kLowestSlaveAddress = 1;
constexpr long kHighestSlaveAddress = 127;

// Listed highest first; the combo shows them in this order.
constexpr CodeText kBaudRates[] = {
    {115200, "115200"}, {57600, "57600"}, {38400, "38400"}, {19200, "19200"}, {9600, "9600"}, {4800, "4800"},
};
constexpr CodeText kDataBits[] = {{8, "8"}, {7, "7"}};
constexpr CodeText kStopBits[] = {{0, "0"}, {1, "1"}, {2, "2"}};
// Display order differs from code order: Even is code 2 and Odd is code 1, so a combo index is
// never the code itself.
constexpr CodeText kParities[] = {{0, "None"}, {2, "Even"}, {1, "Odd"}};

// A device value no item stands for: "未知" in both languages, never written back.
constexpr CodeFallback kListedOnly = {.unknown = "未知", .listedOnly = true};

// Row 1 of kStopBits, whose code is also 1; this is the preselection before any upload.
constexpr int kInitialStopbitIndex = 1;  // "1"

// Copies the English text of each row in table order, which keeps combo index and table row in
// step.
QStringList ItemsOf(std::span<const CodeText> table)
{
    QStringList items;
    for (const CodeText& row : table)
        items << QString::fromUtf8(row.english);
    return items;
}

} // namespace

CfgRowanComInfo::CfgRowanComInfo(CCommManager* manager, QWidget* parent)
    : CCedarPage(manager, parent), m_downloadConfirm(*this)
{
    SetTitles("Modbus", "Modbus");
    AddEdit(m_slaveAddr, {"SlaveAddress", "从站地址", "SlaveAddress"}, kInputDecimal);
    AddCombo(m_baud, {"ComBaud", "波特率", "Baud rate"}, ItemsOf(kBaudRates));
    AddCombo(m_databit, {"ComDatabit", "数据位", "Databit"}, ItemsOf(kDataBits));
    // The default is set only after the items exist, since the combo returned by AddCombo is
    // already filled.
    AddCombo(m_stopbit, {"ComStopbit", "停止位", "Stopbit"}, ItemsOf(kStopBits))->setCurrentIndex(kInitialStopbitIndex);
    AddCombo(m_parity, {"ComParity", "校验位", "Parity"}, ItemsOf(kParities));
    AddHidden(m_downloadConfirm, {"DownloadConfirm", "voidHide", " "});
    CheckAllBoxes(true);
}

CfgRowanComInfo::CObjComSlaveAddr::CObjComSlaveAddr() : CCedarByteEdit(kSlaveAddressRegister) {}

bool CfgRowanComInfo::CObjComSlaveAddr::CheckValue()
{
    // The text is turned into a long and then a double for the range check. For example, 128 is
    // refused with the Chinese caption followed by the range message.
    return CheckPresentWithin(static_cast<double>(CrtToLong(valueText)), kLowestSlaveAddress, kHighestSlaveAddress,
                              nameChinese + Tr("Out of range", "超限，范围：1~127"),
                              QString::fromLatin1(CCedarPage::kRefusalCaption));
}

// Baud codes such as 115200 do not fit a byte, so this combo uses a 32-bit register; the other
// combos keep the default width.
CfgRowanComInfo::CObjComBaud::CObjComBaud()
    : CCedarCodeCombo(kBaudRegister, kBaudRates, kListedOnly, Width::Dword)
{
}

CfgRowanComInfo::CObjComDatabit::CObjComDatabit() : CCedarCodeCombo(kDatabitRegister, kDataBits, kListedOnly) {}

CfgRowanComInfo::CObjComStopbit::CObjComStopbit() : CCedarCodeCombo(kStopbitRegister, kStopBits, kListedOnly) {}

CfgRowanComInfo::CObjComParity::CObjComParity() : CCedarCodeCombo(kParityRegister, kParities, kListedOnly) {}

bool CfgRowanComInfo::CObjDownloadConfirm::AsksUser() const
{
    return EndUserRelease();
}
