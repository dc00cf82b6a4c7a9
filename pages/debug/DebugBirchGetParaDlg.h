#pragma once

#include "CMyDebugGetParaDlgST.h"
#include "RegularReadBack.h"

#include <array>

class QComboBox;
class QGroupBox;

// Read-back of the calibration data of the Birch splitters: the input's 20 mA (or 10 V)
// code and the 4 mA and 20 mA (or 1 V and 10 V) values of each output channel the model
// has. The input and every channel have a "电流"/"电压" combo box; what it shows decides
// the captions of its points and where they are read.
class DebugBirchGetParaDlg : public CMyDebugGetParaDlgST {
    Q_OBJECT
public:
    explicit DebugBirchGetParaDlg(CCommManager* manager, QWidget* parent = nullptr);

    static constexpr int kMaxChannels = 4;

    // A point kept at one address for a current and at another for a voltage, with a
    // caption for each.
    class BirchReadBack : public RegularReadBack {
    public:
        struct Signal {
            const char* point;
            int address;
        };
        // Where the point is kept for each signal, and how its word is shown.
        struct SignalPlaces {
            Signal current;
            Signal voltage;
            WordScale scale;
        };

        void SetSignals(const SignalPlaces& places, QComboBox* combo);
        // Shows the caption of the signal the combo box shows.
        void ShowSignal();

    protected:
        std::optional<RegularWordRead> ReadNow() const override;

    private:
        bool IsVoltage() const;

        SignalPlaces m_places{};
        QComboBox* m_signalCombo = nullptr;  // its group's; item 0 is the current
    };

    BirchReadBack input20mA;
    std::array<BirchReadBack, kMaxChannels> output4mA;
    std::array<BirchReadBack, kMaxChannels> output20mA;
    QComboBox* inputCombo = nullptr;
    std::array<QComboBox*, kMaxChannels> channelCombos{};  // null for channels the model lacks

private:
    struct SignalRow {
        BirchReadBack* point;
        const char* name;
        BirchReadBack::SignalPlaces places;
    };
    // A group with its signal combo box above its rows.
    QComboBox* AddSignalGroup(const QString& title, std::initializer_list<SignalRow> rows);
};
