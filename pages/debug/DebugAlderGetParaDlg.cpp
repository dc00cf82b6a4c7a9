/*
 * Builds the Alder read-back page from one table of rows that runs parallel to the header's `rows`
 * array. When the page is made, the constructor asks for each row whether its side (input or
 * output) is configured as a bipolar voltage. It then gives the row either its normal read and
 * caption or its bipolar ones. A row with no bipolar read gets an empty read, so its upload shows
 * the not-applicable text without asking the device.
 */
#include "DebugAlderGetParaDlg.h"

#include "CConfigXmlData.h"

#include <optional>

namespace {

using namespace WordScales;

enum class Side { Input, Output };

// A row as it reads on a normal side and on a bipolar-voltage side (no read: "禁用").
// Outputs in volts are kept in units of 0.4 mV (2500 a volt), also the signed ones.
struct AlderRow {
    Side side;
    const char* name;
    const char* point;
    const char* bipolarPoint;
    RegularWordRead read;
    std::optional<RegularWordRead> bipolarRead;
};

// Entry i configures rows[i], so this order must match the order listed in the header. Worked
// example for output 4 mA on a bipolar side: word 40536 is signed to -25000, and -25000 / 2500
// shows "-10.000".
const AlderRow kRows[] = {
    {Side::Input, "输入4mA标定值上传", "4mA", "-10V", {282, kCode}, RegularWordRead{290, kSignedCode}},
    {Side::Input, "输入20mA标定值上传", "20mA", "10V", {284, kCode}, RegularWordRead{292, kSignedCode}},
    {Side::Input, "输入1V标定值上传", "1V", "1V", {286, kCode}, std::nullopt},
    {Side::Input, "输入10V标定值上传", "10V", "10V", {288, kCode}, std::nullopt},
    {Side::Output, "输出4mA标定值上传", "4mA", "-10V", {302, kMilli}, RegularWordRead{310, kSignedVolts2500}},
    {Side::Output, "输出20mA标定值上传", "20mA", "10V", {304, kMilli}, RegularWordRead{312, kSignedVolts2500}},
    {Side::Output, "输出1V标定值上传", "1V", "1V", {306, kVolts2500}, std::nullopt},
    {Side::Output, "输出10V标定值上传", "10V", "10V", {308, kVolts2500}, std::nullopt},
};

bool IsBipolar(Side side)
{
    const SAlderBlock& alder = ConfigData().currentModel.SAlder;
    // The configured type string must match exactly. The model is read only when the page is
    // built, so a later change of type needs a new page.
    return (side == Side::Input ? alder.inputType : alder.outputType) == QStringLiteral("负电压");
}

} // namespace

DebugAlderGetParaDlg::DebugAlderGetParaDlg(CCommManager* manager, QWidget* parent)
    : CMyDebugGetParaDlgST(manager, parent)
{
    // Keeps the table and the member array the same length, so the index i is valid in both.
    static_assert(std::size(kRows) == std::tuple_size_v<decltype(rows)>);
    QGroupBox* group = AddDataGroup();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AlderRow& row = kRows[i];
        const bool bipolar = IsBipolar(row.side);
        // An empty bipolarRead (the 1V and 10V rows) leaves the row with no read.
        rows[i].SetRead(bipolar ? row.bipolarRead : row.read);
        AddRow(group, {&rows[i], row.name, bipolar ? row.bipolarPoint : row.point});
    }
}
