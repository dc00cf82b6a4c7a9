/*
 * Holds the table that maps a page position and binding name to a page-class factory, and looks
 * factories up in it. Rows are grouped by family. Each row names the ModelVersionRecord member
 * (typeDlgDevInfo, typeDlgInput or typeDlgOutput) whose value selects the page. ConfigPageBindings
 * hands out the whole static table as a span. FindConfigPage scans a given span in order and
 * returns the factory of the first row whose column and name both match. A family may leave a
 * position out, as the VMA converters do, and then no page is found there.
 */
#include "ConfigPageBindings.h"

// Page classes of the families: one block per family, kept apart so that each family's
// pages are added without touching another's lines.

// Maple
#include "ConfigMapleDevInfoDlg.h"
#include "ConfigMapleInputDlg.h"
#include "ConfigMapleOutputDlg.h"

// Cedar
#include "CfgCedarDevInfoDlg.h"
#include "CfgCedarInputInfoDlg.h"
#include "CfgCedarOutputInfoDlg.h"

// Larch
#include "CfgLarchDevInfoDlg.h"
#include "CfgLarchInputInfoDlg.h"
#include "CfgLarchOutputInfoDlg.h"

// Birch
#include "CfgBirchDevInfoDlg.h"
#include "CfgBirchInputInfoDlg.h"
#include "CfgBirchOutputInfoDlg.h"

// Vesk
#include "CfgVeskTMRDevInfo.h"
#include "CfgVeskTMRInputInfo.h"
#include "CfgVeskTMROutptInfo.h"
#include "CfgVeskVMADevInfoDlg.h"
#include "CfgVeskVMAInputInfoDlg.h"

// Rowan
#include "CfgRowanComInfo.h"
#include "CfgRowanDevInfo.h"
#include "CfgRowanInputInfo.h"

// Alder
#include "ConfigAlderDevDlg.h"
#include "ConfigAlderInputInfoDlg.h"
#include "ConfigAlderOutputDlg.h"

namespace {

using V = ModelVersionRecord;

// Every binding name appears once here, so row order does not change lookup results. A name
// matches only in its own column: "DevInfo_Cedar" looked up under typeDlgInput gives null. Every
// row here has a factory.
const ConfigPageBinding kConfigPages[] = {
    // Maple
    {&V::typeDlgDevInfo, "DevInfo_Maple_Zorv", CreateConfigPage<ConfigMapleDevInfoDlg>},
    {&V::typeDlgInput, "Input_Maple_Zorv", CreateConfigPage<ConfigMapleInputDlg>},
    {&V::typeDlgOutput, "Output_Maple_Zorv", CreateConfigPage<ConfigMapleOutputDlg>},

    // Cedar
    {&V::typeDlgDevInfo, "DevInfo_Cedar", CreateConfigPage<CfgCedarDevInfoDlg>},
    {&V::typeDlgInput, "InputInfo_Cedar", CreateConfigPage<CfgCedarInputInfoDlg>},
    {&V::typeDlgOutput, "OutputInfo_Cedar", CreateConfigPage<CfgCedarOutputInfoDlg>},

    // Larch (the Cedar layouts with small differences)
    {&V::typeDlgDevInfo, "DevInfo_Larch", CreateConfigPage<CfgLarchDevInfoDlg>},
    {&V::typeDlgInput, "InputInfo_Larch", CreateConfigPage<CfgLarchInputInfoDlg>},
    {&V::typeDlgOutput, "OutputInfo_Larch", CreateConfigPage<CfgLarchOutputInfoDlg>},

    // Birch
    {&V::typeDlgDevInfo, "DevInfo_Birch", CreateConfigPage<CfgBirchDevInfoDlg>},
    {&V::typeDlgInput, "InputInfo_Birch", CreateConfigPage<CfgBirchInputInfoDlg>},
    {&V::typeDlgOutput, "OutputInfo_Birch", CreateConfigPage<CfgBirchOutputInfoDlg>},

    // Vesk relays
    {&V::typeDlgDevInfo, "DevInfo_Vesk_TMR", CreateConfigPage<CfgVeskTMRDevInfo>},
    {&V::typeDlgInput, "InputInfo_Vesk_TMR", CreateConfigPage<CfgVeskTMRInputInfo>},
    {&V::typeDlgOutput, "OutputInfo_Vesk_TMR", CreateConfigPage<CfgVeskTMROutptInfo>},

    // Vesk converters (no output page)
    {&V::typeDlgDevInfo, "DevInfo_Vesk_VMA", CreateConfigPage<CfgVeskVMADevInfoDlg>},
    {&V::typeDlgInput, "InputInfo_Vesk_VMA", CreateConfigPage<CfgVeskVMAInputInfoDlg>},

    // Rowan (a communication page in the output position)
    {&V::typeDlgDevInfo, "DevInfo_Rowan", CreateConfigPage<CfgRowanDevInfo>},
    {&V::typeDlgInput, "InputInfo_Rowan", CreateConfigPage<CfgRowanInputInfo>},
    {&V::typeDlgOutput, "ComInfo_Rowan", CreateConfigPage<CfgRowanComInfo>},

    // Alder
    {&V::typeDlgDevInfo, "DevInfo_Alder", CreateConfigPage<ConfigAlderDevDlg>},
    {&V::typeDlgInput, "InputInfo_Alder", CreateConfigPage<ConfigAlderInputInfoDlg>},
    {&V::typeDlgOutput, "OutputInfo_Alder", CreateConfigPage<ConfigAlderOutputDlg>},
};

} // namespace

std::span<const ConfigPageBinding> ConfigPageBindings()
{
    // The span views the namespace-scope array, so it stays valid for the whole run.
    return kConfigPages;
}

ConfigPageFactory FindConfigPage(std::span<const ConfigPageBinding> bindings,
                                 QString ModelVersionRecord::*modelString, const QString& name)
{
    for (const ConfigPageBinding& binding : bindings) {
        // Both the member pointer and the text must match. The name is compared case-sensitively,
        // so "outputinfo_cedar" does not find "OutputInfo_Cedar".
        if (binding.modelString == modelString && name == QLatin1String(binding.bindingName))
            return binding.create;
    }
    // No row matched, which includes an empty span.
    return nullptr;
}
