/*
 * Builds test configuration pages from static tables of parameter definitions. Each row becomes a
 * parameter object of one of four kinds, gets its widgets on one grid row, is registered with the
 * page and is owned by it. Word and choice objects read at their address and write one word there,
 * text objects never reach the device, and the closing object writes the commit word. Every
 * transfer first calls the page's trace hook. After the parameters, the page writes its reference
 * table one word per consecutive register and steps the progress once per word.
 */
#include "TestFamilyPage.h"

#include "CColorButton.h"
#include "CCommManager.h"
#include "CObjComboProcess.h"
#include "CObjEditProcess.h"
#include "CrtNumber.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace {

// The address of a Text or Closing row is never used.
const TestParameterDef kDevInfoParameters[] = {
    {"DevID", "仪表编号", "Device Number", TestParameterKind::Word, 0x10},
    {"Damp", "阻尼系数", "Damping", TestParameterKind::Word, 0x11},
    {"Tag", "位号", "Tag", TestParameterKind::Text, 0},
};

const TestParameterDef kOutputParameters[] = {
    {"OutHigh", "输出上限", "Upper limit of output", TestParameterKind::Word, 0x20, "mA"},
    {"Mode", "模式", "Mode", TestParameterKind::Choice, 0x21},
    {"DownloadConfirm", "voidHide", " ", TestParameterKind::Closing, 0},
};

// A register value is the index into this list, so 1 shows the second item.
const QStringList kChoices{QStringLiteral("甲"), QStringLiteral("乙")};

class CObjWordRegister : public CObjEditProcess {
public:
    CObjWordRegister(const TestFamilyPage& page, int address) : m_page(page), m_address(address) {}

    bool Upload(CCommManager* manager) override
    {
        m_page.Trace(keyName);
        // When the read fails, valueText keeps its old text and false goes back to the caller.
        int value = 0;
        if (!manager->ReadRegularParam(m_address, 2, value))
            return false;
        valueText = QString::asprintf("%d", value);
        return true;
    }
    bool Download(CCommManager* manager) override
    {
        m_page.Trace(keyName);
        // The text is parsed into a number and written as one word.
        return manager->WriteRegularParam(m_address, 1, CrtToLong(valueText));
    }

private:
    const TestFamilyPage& m_page;
    int m_address;
};

class CObjText : public CObjEditProcess {
public:
    explicit CObjText(const TestFamilyPage& page) : m_page(page) {}

    // Nothing is sent and both directions report success, but the trace still fires so tests see
    // the key.
    bool Upload(CCommManager*) override
    {
        m_page.Trace(keyName);
        return true;
    }
    bool Download(CCommManager*) override
    {
        m_page.Trace(keyName);
        return true;
    }

private:
    const TestFamilyPage& m_page;
};

class CObjChoice : public CObjComboProcess {
public:
    CObjChoice(const TestFamilyPage& page, int address) : m_page(page), m_address(address) {}

    bool Upload(CCommManager* manager) override
    {
        m_page.Trace(keyName);
        int value = 0;
        if (!manager->ReadRegularParam(m_address, 2, value))
            return false;
        // A value outside the list, such as 2 or a negative one, shows "Unknown".
        valueText = kChoices.value(value, QStringLiteral("Unknown"));
        return true;
    }
    bool Download(CCommManager* manager) override
    {
        m_page.Trace(keyName);
        // The word written is the position of the shown text in kChoices.
        return manager->WriteRegularParam(m_address, 1, static_cast<int>(kChoices.indexOf(valueText)));
    }

private:
    const TestFamilyPage& m_page;
    int m_address;
};

class CObjCommit : public CObjEditProcess {
public:
    explicit CObjCommit(const TestFamilyPage& page) : m_page(page) {}

    bool Upload(CCommManager*) override
    {
        m_page.Trace(keyName);
        return true;
    }
    bool Download(CCommManager* manager) override
    {
        m_page.Trace(keyName);
        // The closing download always writes kCommitValue to kCommitAddress, whatever the page
        // shows.
        return manager->WriteRegularParam(TestFamilyPage::kCommitAddress, 1, TestFamilyPage::kCommitValue);
    }

private:
    const TestFamilyPage& m_page;
};

std::unique_ptr<CConfigObjProcess> MakeParameter(const TestFamilyPage& page, const TestParameterDef& def)
{
    // Every enumerator has a case, so the return after the switch is reached only with a value
    // outside the enum.
    switch (def.kind) {
    case TestParameterKind::Word:
        return std::make_unique<CObjWordRegister>(page, def.address);
    case TestParameterKind::Text:
        return std::make_unique<CObjText>(page);
    case TestParameterKind::Choice:
        return std::make_unique<CObjChoice>(page, def.address);
    case TestParameterKind::Closing:
        return std::make_unique<CObjCommit>(page);
    }
    return nullptr;
}

} // namespace

TestFamilyPage::TestFamilyPage(CCommManager* device, QWidget* parent, const char* titleChinese,
                               const char* titleEnglish, std::span<const TestParameterDef> parameters)
    : CMyDlgST(device, parent)
{
    pageInfo.titleChinese = QString::fromUtf8(titleChinese);
    pageInfo.titleEnglish = QString::fromUtf8(titleEnglish);
    // The layout and every widget below are parented to the page, which deletes them with it.
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const TestParameterDef& def : parameters) {
        std::unique_ptr<CConfigObjProcess> object = MakeParameter(*this, def);
        object->keyName = QString::fromUtf8(def.key);
        object->nameChinese = QString::fromUtf8(def.nameChinese);
        object->nameEnglish = QString::fromUtf8(def.nameEnglish);
        // The key is copied so the change lambdas capture a string rather than the object.
        const QString key = object->keyName;
        // The closing parameter gets no tick box and no mark. The mark of every other kind starts
        // hidden.
        if (def.kind != TestParameterKind::Closing) {
            object->labelCheck = new CColorButton(this);
            object->markCtrl = new QLabel(QStringLiteral("√"), this);
            grid->addWidget(object->labelCheck, row, 0);
            grid->addWidget(object->markCtrl, row, 3);
            object->ShowMark(false);
        }
        if (def.kind == TestParameterKind::Word || def.kind == TestParameterKind::Text) {
            object->editCtrl = new QLineEdit(this);
            grid->addWidget(object->editCtrl, row, 1);
            // Any edit refreshes this parameter's tree item, so the tree follows the typed value.
            connect(object->editCtrl, &QLineEdit::textChanged, this, [this, key] { RefreshTreeItem(key); });
        }
        if (def.kind == TestParameterKind::Choice) {
            object->comboCtrl = new QComboBox(this);
            object->comboCtrl->addItems(kChoices);
            grid->addWidget(object->comboCtrl, row, 1);
            connect(object->comboCtrl, &QComboBox::currentIndexChanged, this, [this, key] { RefreshTreeItem(key); });
        }
        if (def.unit) {
            object->unitCtrl = new QLabel(QString::fromUtf8(def.unit), this);
            grid->addWidget(object->unitCtrl, row, 2);
        }
        // The page registers the object in page order, while m_parameters keeps ownership for the
        // page's lifetime.
        AddObject(*object);
        m_parameters.push_back(std::move(object));
        ++row;
    }
    // The stretch on the row after the last keeps the rows packed at the top; a page without
    // parameters stretches row 0.
    grid->setRowStretch(row, 1);
    CheckAllBoxes(true);
}

TestFamilyPage::~TestFamilyPage() = default;

int TestFamilyPage::TableWordCount()
{
    return static_cast<int>(table.size());
}

bool TestFamilyPage::DownloadTables()
{
    // Words go to kTableAddress + i, so a table of 3 words writes 0x1800, 0x1801 and 0x1802. The
    // first failed write stops the loop, leaving the earlier words written. Progress steps once
    // per word, matching TableWordCount.
    for (int i = 0; i < table.size(); ++i) {
        Trace(QStringLiteral("table"));
        if (!manager->WriteRegularParam(kTableAddress + i, 1, table[i]))
            return false;
        feedback.StepProgress();
    }
    return true;
}

CConfigObjProcess& TestFamilyPage::Parameter(const QString& key) const
{
    for (const auto& object : m_parameters) {
        if (object->keyName == key)
            return *object;
    }
    throw std::invalid_argument("no parameter " + key.toStdString());
}

void TestFamilyPage::Trace(const QString& key) const
{
    // With no hook set, a transfer is traced nowhere.
    if (trace)
        trace(key);
}

TestDevInfoPage::TestDevInfoPage(CCommManager* device, QWidget* parent)
    : TestFamilyPage(device, parent, "仪表信息", "Device Information", kDevInfoParameters)
{
}

TestOutputPage::TestOutputPage(CCommManager* device, QWidget* parent)
    : TestFamilyPage(device, parent, "输出", "Output", kOutputParameters)
{
}

TestEmptyPage::TestEmptyPage(CCommManager* device, QWidget* parent)
    : TestFamilyPage(device, parent, "空白", "Blank", {})
{
}
