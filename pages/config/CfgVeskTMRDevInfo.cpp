/*
 * Builds the Vesk relay information page from the relay type's register map. Version and date are
 * read over the same link. The version is formatted as hundredths when it occupies one word, and
 * by VersionOfThreeWords otherwise.
 */
#include "CfgVeskTMRDevInfo.h"

#include "VeskLinks.h"
#include "VeskRelayMap.h"

namespace {

CVeskDevInfoPage::Layout RelayLayout(const QString& veskType)
{
    const VeskRelayMap& map = VeskRelayMapOf(veskType);
    const ModbusLink link = VeskRelayInfoLink(veskType);
    return {
        .versionLink = link,
        .versionRegister = map.firmwareVersion,
        .versionWords = map.versionWords,
        .versionText = map.versionWords == 1 ? VeskVersionInHundredths : CfgVeskTMRDevInfo::VersionOfThreeWords,
        .dateLink = link,
        .dateRegister = map.firmwareDate,
        .dateEnglish = "Inspection Date",
        .wrongDateEnglish = "Wrong Date",
    };
}

} // namespace

CfgVeskTMRDevInfo::CfgVeskTMRDevInfo(CCommManager* manager, QWidget* parent)
    : CVeskDevInfoPage(manager, RelayLayout(CurrentVeskType()), parent)
{
}

QString CfgVeskTMRDevInfo::VersionOfThreeWords(std::span<const quint16> words)
{
    // Needs at least two words; the third is not used. For example, words 3 and 5 give (303 + 50)
    // % 65536 = 353, shown as "3.53".
    const quint32 hundredths = (101u * words[0] + 10u * words[1]) % 65536u;
    return QString::asprintf("%.2f", static_cast<double>(static_cast<float>(hundredths) / 100.0f));
}
