#pragma once

#include "CConfigPage.h"

// A configuration page of the Maple family: its checks refuse under "Error".
class ConfigMaplePage : public CConfigPage {
    Q_OBJECT
public:
    static constexpr char kRefusalCaption[] = "Error";

protected:
    explicit ConfigMaplePage(CCommManager* manager, QWidget* parent = nullptr);
};
