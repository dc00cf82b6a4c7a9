#pragma once

#include "CCommManager.h"
#include "CMyProgressCtrl.h"
#include "CedarFamily.h"
#include "CedarPersonality.h"
#include "MessageRecorder.h"
#include "SimulatedLine.h"

#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

class CConfigObjProcess;
class CMyDlgST;

// A Cedar-protocol device that keeps every request it accepted, as it came off the wire.
class RecordingCedarPersonality : public CedarPersonality {
public:
    using CedarPersonality::CedarPersonality;
    QByteArray TakeRequest(QByteArray& received) const override;

    mutable QList<QByteArray> requests;
};

// A device of the Cedar, Larch or Rowan family on a simulated line (instant replies) linked as
// COM3, the demo installation with that family's demo model as the current one, the
// device manager on the line, and a message recorder. Texts are English unless a test
// says otherwise.
class CedarPageFixture : public ::testing::Test {
public:
    static CConfigObjProcess& Param(CMyDlgST& page, const char* key);
    // Types text into the parameter's control (edit, combo item or date).
    static void Enter(CMyDlgST& page, const char* key, const QString& text);
    // Picks a combo item as the user does.
    static void Choose(CMyDlgST& page, const char* key, const QString& item);
    static QStringList Items(CMyDlgST& page, const char* key);
    // The texts the page's parameters show, by key.
    static void ExpectShown(CMyDlgST& page, const QList<std::pair<const char*, const char*>>& expected);

protected:
    enum class Family { Cedar, Larch, Rowan };
    struct FamilySetting {
        const char* model;
        std::unique_ptr<DeviceFamily> (*make)();
    };
    static FamilySetting SettingOf(Family family);

    void SetUp() override;
    void TearDown() override;

    // Puts a device of the family on the line and opens the port. The program runs in the
    // release mode `release`, the device was shipped for `deviceRelease` (the same unless
    // given); outside the factory both use the model's frame password bytes.
    void Start(Family family, const QString& release = QStringLiteral("Factory"), const QString& deviceRelease = {});

    // A page built for the current model, inside a workspace tree and progress bar.
    template <class Page>
    std::unique_ptr<Page> MakePage()
    {
        auto page = std::make_unique<Page>(&manager, &owner);
        Attach(*page);
        return page;
    }
    void Attach(CMyDlgST& page);

    // The device: its effective memory, its pending writes, the requests it accepted.
    uint32_t Effective(uint16_t address, int bytes);
    float EffectiveFloat(uint16_t address);
    void SetEffective(uint16_t address, int bytes, uint32_t value);
    std::map<uint16_t, uint8_t> Pending();
    QList<QByteArray> Requests();
    void ClearRequests();
    // The commands and addresses of the accepted requests, e.g. "31@52".
    QStringList RequestSummary();

    QTemporaryDir portFolder;
    MessageRecorder messages;
    QWidget owner;
    CCommManager manager;
    std::unique_ptr<SimulatedLine> line;
    std::unique_ptr<QTreeWidget> tree;
    std::unique_ptr<CMyProgressCtrl> progress;
};
