#pragma once

#include "CMyDlgST.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class CConfigObjProcess;

// What kind of parameter a test page shows.
enum class TestParameterKind {
    Word,     // an edit over one word register of the device (regular protocol)
    Text,     // an edit the device never sees
    Choice,   // a drop-down list "甲", "乙" stored as the item index in a word register
    Closing,  // the hidden closing parameter: no control, no tick box, "voidHide"
};

struct TestParameterDef {
    const char* key;
    const char* nameChinese;
    const char* nameEnglish;
    TestParameterKind kind;
    int address;
    const char* unit = nullptr;
};

// A configuration page of a made-up family whose parameters live in the generic register
// memory of the simulated regular device, built the way family pages are: parameter
// objects with tick box, value control, unit label and mark, in page order, every tick
// box ticked, and the tree refreshed whenever a control changes.
class TestFamilyPage : public CMyDlgST {
public:
    // The closing command: this value written to this register.
    static constexpr int kCommitAddress = 0x1FF;
    static constexpr int kCommitValue = 0xC0DE;
    // Reference table words go to consecutive registers from here.
    static constexpr int kTableAddress = 0x1800;

    TestFamilyPage(CCommManager* device, QWidget* parent, const char* titleChinese, const char* titleEnglish,
                   std::span<const TestParameterDef> parameters);
    ~TestFamilyPage() override;

    // Called with the parameter's key (or "table") at every transfer to or from the
    // device, before it happens, so that a test sees the workspace at that moment.
    std::function<void(const QString& key)> trace;
    // Reference table words this page downloads after all pages.
    QList<int> table;

    int TableWordCount() override;
    bool DownloadTables() override;

    CConfigObjProcess& Parameter(const QString& key) const;
    void Trace(const QString& key) const;

private:
    std::vector<std::unique_ptr<CConfigObjProcess>> m_parameters;
};

// Device information: DevID and Damp (word registers 0x10, 0x11), Tag (text).
class TestDevInfoPage : public TestFamilyPage {
public:
    TestDevInfoPage(CCommManager* device, QWidget* parent);
};

// Output: OutHigh (word register 0x20, unit "mA"), Mode (choice, register 0x21), and the
// hidden closing parameter DownloadConfirm.
class TestOutputPage : public TestFamilyPage {
public:
    TestOutputPage(CCommManager* device, QWidget* parent);
};

// A page without parameters.
class TestEmptyPage : public TestFamilyPage {
public:
    TestEmptyPage(CCommManager* device, QWidget* parent);
};
