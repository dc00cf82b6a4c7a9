#pragma once

#include "DeviceFamily.h"
#include "FamilyDeclaration.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// A device family given by its declaration (FamilyDeclaration): every request is looked up
// there and carried out with the meaning found; a request the family does not declare gets
// no reply and a warning that names the family, the command and the address, so that a page
// sending what the device does not know fails its test instead of passing on an echo.
//
// Kept values go through ReadStored and WriteStored (a family that holds writes back until a
// commit overrides them); the virtual hooks below are where a family's live values and
// outputs come in. Everything else is the tables.
class DeclaredFamily : public DeviceFamily {
public:
    explicit DeclaredFamily(const FamilyDeclaration& declaration);

    QString Name() const;
    const FamilyDeclaration& Declaration() const { return m_declaration; }

    // Power-on: the declared registers and live values take their power-on values.
    void InitialiseMemory(RegisterMemory& memory) override;
    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory& memory) override;

    // What the request means to this family; nothing when it is not declared.
    std::optional<Meaning> MeaningOf(const DeviceFields& request) const;

    // Live values by name (the declaration lists them); false for a name it does not have.
    std::optional<uint32_t> LiveValue(QStringView name) const;
    bool SetLiveValue(QStringView name, uint32_t bits);

    // Since power-on: every request, and the requests carried out with a meaning.
    int Requests() const { return m_requests; }
    int Carried(Meaning meaning) const { return m_carried[static_cast<std::size_t>(meaning)]; }

    static QString MeaningName(Meaning meaning);

protected:
    // The kept value of `cells` cells at address, and keeping one (default: the memory itself).
    virtual uint32_t ReadStored(const RegisterMemory& memory, uint16_t address, int cells) const;
    virtual void WriteStored(RegisterMemory& memory, uint16_t address, int cells, uint32_t value);
    // Makes the writes held back the kept memory, or drops them (default: nothing is held back).
    virtual void Commit(RegisterMemory& memory) { (void)memory; }
    virtual void Discard() {}
    // The live-value hook: the reply's data field for a Measure row with this argument
    // (default: the live value with that index in the declaration).
    virtual uint32_t Measure(uint32_t argument, const RegisterMemory& memory) const;
    // Fixes the output as a DriveOutput row asks (argument: its current in µA, or 0 when the
    // request carries it), and ends that (default: an output nothing reads back).
    virtual void DriveOutput(const DeviceFields& request, uint32_t argument, RegisterMemory& memory);
    virtual void ResumeNormal(RegisterMemory& memory) { (void)memory; }

    uint32_t LiveValueAt(std::size_t index) const { return m_liveValues.at(index); }

private:
    struct Declared {
        Meaning meaning;
        int cells;
        uint32_t argument;
    };
    using Handler = DeviceAnswer (DeclaredFamily::*)(const DeviceFields& request, const Declared& declared,
                                                     RegisterMemory& memory);
    struct MeaningEntry {
        Meaning meaning;
        const char16_t* name;
        Handler handler;
    };
    static const MeaningEntry kMeanings[];
    static const MeaningEntry& EntryOf(Meaning meaning);

    std::optional<Declared> Find(const DeviceFields& request) const;
    bool ReachesWholeRegisters(uint16_t address, int cells, Access access) const;
    int UnusedDataBits(const Declared& declared, const RegisterMemory& memory) const;

    DeviceAnswer AnswerRead(const DeviceFields& request, const Declared& declared, RegisterMemory& memory);
    DeviceAnswer AnswerWrite(const DeviceFields& request, const Declared& declared, RegisterMemory& memory);
    DeviceAnswer AnswerMeasure(const DeviceFields& request, const Declared& declared, RegisterMemory& memory);
    DeviceAnswer AnswerDrive(const DeviceFields& request, const Declared& declared, RegisterMemory& memory);
    DeviceAnswer AnswerResume(const DeviceFields& request, const Declared& declared, RegisterMemory& memory);
    DeviceAnswer AnswerCommit(const DeviceFields& request, const Declared& declared, RegisterMemory& memory);
    DeviceAnswer AnswerDiscard(const DeviceFields& request, const Declared& declared, RegisterMemory& memory);
    DeviceAnswer AnswerClear(const DeviceFields& request, const Declared& declared, RegisterMemory& memory);

    std::optional<std::size_t> LiveValueIndex(QStringView name) const;

    FamilyDeclaration m_declaration;
    std::vector<uint32_t> m_liveValues;
    int m_requests = 0;
    std::array<int, kMeaningCount> m_carried{};
};
