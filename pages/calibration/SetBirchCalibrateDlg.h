#pragma once

#include "BirchOutputPoint.h"
#include "BirchPoint.h"
#include "CRegularWordParam.h"
#include "CalibrationPage.h"
#include "RegularInputPoint.h"

#include <array>
#include <functional>

class QComboBox;

// Calibration page of the Birch splitters: the input's 20 mA (or 10 V) point, measured by the
// device as a converter code, and per output channel the 20 mA and 4 mA (or 10 V and 1 V)
// points, which the device drives and the technician measures. A "电流"/"电压" combo for the
// input and for each channel decides whether its points are current or voltage points: their
// unit labels, buttons, registers and limits. The combos start at the types the device
// reports, read once at the page's first device work (a calibration step, a save or a
// read-back pass that reads anything), so that a voltage signal is not calibrated as a
// current one; afterwards they are the user's. A fixed-output panel drives every output to a
// chosen current; the read-back group shows the input and output readings. Which channels
// exist follows the model's numOfCH when the page is built.
class SetBirchCalibrateDlg : public CalibrationPage {
    Q_OBJECT
public:
    explicit SetBirchCalibrateDlg(CCommManager* manager, QWidget* parent = nullptr);

    static constexpr int kChannels = 4;

    // The select-all flags (see SelectAllToggle).
    static bool s_selectAllPoints;     // set at program start
    static bool s_selectAllVariables;  // clear at program start

    // ---- Calibration points ----

    // The input converter code at 20 mA (or 10 V) as the device measures it now (command 5);
    // stored as typed.
    class CObjCalibInput20mA : public BirchPoint<RegularInputPoint> {
    public:
        CObjCalibInput20mA();
    };

    template <int Channel>
    class CObjCalibOutput20mACH : public BirchOutputPoint {
    public:
        CObjCalibOutput20mACH();
    };

    template <int Channel>
    class CObjCalibOutput4mACH : public BirchOutputPoint {
    public:
        CObjCalibOutput4mACH();
    };

    // ---- Read-back values: thousandths of mA ----

    class CObjGetValueInput : public CRegularWordParam {
    public:
        CObjGetValueInput();
    };

    template <int Channel>
    class CObjGetValueOutputCH : public CRegularWordParam {
    public:
        CObjGetValueOutputCH();
    };

    CObjCalibInput20mA calibInput20mA;
    CObjCalibOutput20mACH<1> calibOutput20mACH1;
    CObjCalibOutput4mACH<1> calibOutput4mACH1;
    CObjCalibOutput20mACH<2> calibOutput20mACH2;
    CObjCalibOutput4mACH<2> calibOutput4mACH2;
    CObjCalibOutput20mACH<3> calibOutput20mACH3;
    CObjCalibOutput4mACH<3> calibOutput4mACH3;
    CObjCalibOutput20mACH<4> calibOutput20mACH4;
    CObjCalibOutput4mACH<4> calibOutput4mACH4;

    CObjGetValueInput getValueInput;
    CObjGetValueOutputCH<1> getValueOutputCH1;
    CObjGetValueOutputCH<2> getValueOutputCH2;
    CObjGetValueOutputCH<3> getValueOutputCH3;
    CObjGetValueOutputCH<4> getValueOutputCH4;

    // The current/voltage choice of the input and of each channel (null: channel absent).
    QComboBox* inputTypeCombo = nullptr;
    std::array<QComboBox*, kChannels> channelTypeCombos{};

    // The device's signal types first, if the page has not taken them yet.
    bool CheckAndSave() override;
    // The same for a pass that reads anything; when the types cannot be read the pass
    // stops polling as a failed read does.
    bool UploadVariables() override;

private:
    // Sets the combos to the signal types the device reports, unless that was done before.
    bool TakeDeviceTypes(CCommManager* device);
    // TakeDeviceTypes as the preparation of a point's calibration step.
    std::function<bool(CCommManager*)> DeviceTypesFirst();

    struct ChannelPoints {
        BirchOutputPoint& at20mA;
        BirchOutputPoint& at4mA;
    };
    ChannelPoints PointsOf(int channel);

    void AddInput(QGridLayout* grid);
    void AddChannel(QGridLayout* grid, int channel);
    void AddReadBack(int channels);
    // The input's or a channel's combo: its points follow the choice.
    QComboBox* AddTypeCombo(QGridLayout* grid, const QString& name);
    void OnInputTypeChanged(int index);
    void OnChannelTypeChanged(int channel, int index);

    bool m_deviceTypesTaken = false;
};
