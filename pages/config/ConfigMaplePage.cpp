#include "ConfigMaplePage.h"

#include "MessageSeam.h"

ConfigMaplePage::ConfigMaplePage(CCommManager* manager, QWidget* parent) : CMyDlgST(manager, parent), m_grid(*this) {}

void ConfigMaplePage::AddParam(CConfigObjProcess& object, ParamControl control, const ParamDescription& description,
                               const QString& unit)
{
    m_grid.AddRow(object, control, description, unit);
    AddObject(object);
}

bool ConfigMaplePage::RefusePage(const QString& text)
{
    ShowMessage(window(), text, QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Error);
    return false;
}
