#pragma once

#include "ModelRecords.h"

#include <QString>
#include <span>

class CCommManager;
class CMyDlgST;
class QWidget;

// Creates one configuration page of a family, talking to the device through `device`,
// as a child of `parent` (the configuration workspace).
using ConfigPageFactory = CMyDlgST* (*)(CCommManager* device, QWidget* parent);

// The factory of a page class with the constructor Page(CCommManager*, QWidget*).
template <class Page>
CMyDlgST* CreateConfigPage(CCommManager* device, QWidget* parent)
{
    return new Page(device, parent);
}

// One row of the configuration page table: the model string that names the page's
// position (typeDlgDevInfo, typeDlgInput or typeDlgOutput), the binding name a model
// gives there, and the factory of the page class (null while the family's pages do not
// exist yet: the name then yields no page).
struct ConfigPageBinding {
    QString ModelVersionRecord::*modelString;
    const char* bindingName;
    ConfigPageFactory create;
};

// Every binding name of the three page positions, with its page class.
std::span<const ConfigPageBinding> ConfigPageBindings();

// The factory that `bindings` gives to the name in the column of `modelString` (exact,
// case-sensitive comparison); null when the name is not in that column or its page
// class does not exist.
ConfigPageFactory FindConfigPage(std::span<const ConfigPageBinding> bindings,
                                 QString ModelVersionRecord::*modelString, const QString& name);
