#pragma once

#include "CCommManager.h"
#include "CConfigObjProcess.h"
#include "CMyDebugGetParaDlgST.h"
#include "CMyDlgST.h"
#include "CMySettingDlgST.h"
#include "CObjEditProcess.h"
#include "CSetObjProcess.h"
#include "MyMoniValueDlgST.h"

#include <QStringList>

// The page bases pass the device manager through, and a polling page asks it whether a
// transaction waits. An idle manager that never opens a port stands for it; it is left
// to the end of the process on purpose.
inline CCommManager* FakeManager()
{
    static CCommManager* const idle = new CCommManager;
    return idle;
}

// A parameter whose device transactions are recorded and fail on demand.
class FakeParam : public CObjEditProcess {
public:
    FakeParam(QStringList& calls, const QString& key) : m_calls(calls) { keyName = key; }

    bool failUpload = false;
    bool failDownload = false;
    QString deviceValue;                  // what an upload reads
    CCommManager* seenManager = nullptr;

    bool Upload(CCommManager* manager) override
    {
        seenManager = manager;
        m_calls << QStringLiteral("upload ") + keyName;
        if (failUpload)
            return false;
        valueText = deviceValue;
        return true;
    }
    bool Download(CCommManager* manager) override
    {
        seenManager = manager;
        m_calls << QStringLiteral("download ") + keyName;
        return !failDownload;
    }

private:
    QStringList& m_calls;
};

// A calibration point with limits 1..2 whose calibrations and saves are recorded; saves
// fail on demand.
class FakePoint : public CSetObjProcess {
public:
    FakePoint(QStringList& calls, const QString& key) : m_calls(calls) { keyName = key; }

    bool failSave = false;

    bool Calibrate(CCommManager*) override
    {
        m_calls << QStringLiteral("calibrate ") + keyName;
        return true;
    }
    bool SaveValue(CCommManager*) override
    {
        m_calls << QStringLiteral("save ") + keyName;
        return !failSave;
    }
    bool CheckCaliLimit() override { return CheckCalibration(2.0, 1.0); }

private:
    QStringList& m_calls;
};

// The page bases with their protected set-up helpers opened for the tests.
class TestConfigPage : public CMyDlgST {
public:
    using CMyDlgST::CMyDlgST;
    using CMyDlgST::AddObject;
};

class TestSettingPage : public CMySettingDlgST {
public:
    using CMySettingDlgST::CMySettingDlgST;
    using CMySettingDlgST::AddPoint;
    using CMySettingDlgST::AddPointRows;
    using CMySettingDlgST::AddReadBackRows;
    using CMySettingDlgST::AddVariable;
    using CMySettingDlgST::InitialiseSelections;
};

class TestMonitorPage : public MyMoniValueDlgST {
public:
    using MyMoniValueDlgST::MyMoniValueDlgST;
    using MyMoniValueDlgST::AddPoint;
};

class TestDebugPage : public CMyDebugGetParaDlgST {
public:
    using CMyDebugGetParaDlgST::CMyDebugGetParaDlgST;
    using CMyDebugGetParaDlgST::AddObject;
};

// Sets the language for one test and restores it afterwards.
class LanguageScope {
public:
    explicit LanguageScope(const char* language);
    ~LanguageScope();

private:
    QString m_saved;
};
