#pragma once

#include "CConfigPage.h"

// A configuration page of the Cedar-protocol transmitters (Cedar, Larch): its checks
// refuse under "error".
class CCedarPage : public CConfigPage {
    Q_OBJECT
public:
    static constexpr char kRefusalCaption[] = "error";

protected:
    CCedarPage(CCommManager* manager, QWidget* parent);
};
