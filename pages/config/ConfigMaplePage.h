#pragma once

#include "CMyDlgST.h"
#include "ParamRowGrid.h"

// What the three Maple configuration pages share: their row layout and the message of a
// failed page check.
class ConfigMaplePage : public CMyDlgST {
    Q_OBJECT
public:
    explicit ConfigMaplePage(CCommManager* manager, QWidget* parent = nullptr);

protected:
    // Gives the parameter its names and row and appends it to the page's list.
    void AddParam(CConfigObjProcess& object, ParamControl control, const ParamDescription& description,
                  const QString& unit = {});
    // Shows a cross-parameter check's refusal ("Error") and returns false.
    bool RefusePage(const QString& text);

private:
    ParamRowGrid m_grid;
};
