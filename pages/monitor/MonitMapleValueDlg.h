#pragma once

#include "CObjEditProcess.h"
#include "MonitorRangePoint.h"
#include "MonitorValuePage.h"

#include <optional>

// Monitor value page of the Maple temperature isolators (one or two channels): per channel
// the measured temperature, the output current, the measured resistance, millivolts and
// cold junction, as far as the model's channels and input type have them, and the range
// calibration of channel 1 (channel 2's range ends only show that they do not apply).
// Captions and messages are English when the language is.
class MonitMapleValueDlg : public MonitorValuePage {
    Q_OBJECT
public:
    explicit MonitMapleValueDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The select-all flag of the read-back values (see SelectAllToggle); clear at program start.
    static bool s_selectAllVariables;

    // The order and span of channel 1's range, after the check of each end.
    bool CheckAll() override;

    // ---- Range points ----

    // A range end of channel 1: the button takes the measured value (the temperature, or
    // the resistance or millivolts of such models), saving writes the range word.
    class Channel1RangePoint : public MonitorRangePoint {
    public:
        Channel1RangePoint(End end, int rangeAddress);
        bool Calibrate(CCommManager* manager) override;
        bool SaveValue(CCommManager* manager) override;
        // Within the sensor type's limits, or confirmed by the user; and a word the range
        // register holds.
        bool CheckCaliLimit() override;

    private:
        // The range word of the value; none, explained, when the register cannot hold it.
        std::optional<int> HeldRangeWord() const;

        int m_rangeAddress;
    };

    class CObjCaliTemUpperCH1 : public Channel1RangePoint {
    public:
        CObjCaliTemUpperCH1() : Channel1RangePoint(End::Upper, 286) {}
    };

    class CObjCaliTemLowerCH1 : public Channel1RangePoint {
    public:
        CObjCaliTemLowerCH1() : Channel1RangePoint(End::Lower, 284) {}
    };

    // A range end of channel 2: not calibrated here; it shows so and writes nothing.
    class Channel2RangePoint : public MonitorRangePoint {
    public:
        explicit Channel2RangePoint(End end);
        bool Calibrate(CCommManager* manager) override;
        bool SaveValue(CCommManager* manager) override;
    };

    class CObjCaliTemUpperCH2 : public Channel2RangePoint {
    public:
        CObjCaliTemUpperCH2() : Channel2RangePoint(End::Upper) {}
    };

    class CObjCaliTemLowerCH2 : public Channel2RangePoint {
    public:
        CObjCaliTemLowerCH2() : Channel2RangePoint(End::Lower) {}
    };

    // ---- Read-back values ----

    // A live value that applies to some models only; elsewhere it shows so and reads nothing.
    class MapleReadBack : public CObjEditProcess {
    public:
        bool Upload(CCommManager* manager) override;

    protected:
        virtual bool Applies() const { return true; }
        virtual bool Read(CCommManager& manager) = 0;
    };

    class CObjGetValuePVCH1 : public MapleReadBack {
    protected:
        bool Applies() const override;
        bool Read(CCommManager& manager) override;
    };

    class CObjGetValuePVCH2 : public CObjGetValuePVCH1 {
    protected:
        bool Read(CCommManager& manager) override;
    };

    class CObjGetValueOutCH1 : public MapleReadBack {
    protected:
        bool Read(CCommManager& manager) override;
    };

    class CObjGetValueOutCH2 : public MapleReadBack {
    protected:
        bool Read(CCommManager& manager) override;
    };

    class CObjGetValueRTDCH1 : public MapleReadBack {
    protected:
        bool Applies() const override;
        bool Read(CCommManager& manager) override;
    };

    class CObjGetValueRTDCH2 : public CObjGetValueRTDCH1 {
    protected:
        bool Read(CCommManager& manager) override;
    };

    class CObjGetValueMVCH1 : public MapleReadBack {
    protected:
        bool Applies() const override;
        bool Read(CCommManager& manager) override;
    };

    class CObjGetValueMVCH2 : public CObjGetValueMVCH1 {
    protected:
        bool Applies() const override;
        bool Read(CCommManager& manager) override;
    };

    class CObjGetValueCJCCH1 : public MapleReadBack {
    protected:
        bool Applies() const override;
        bool Read(CCommManager& manager) override;
    };

    class CObjGetValueCJCCH2 : public CObjGetValueCJCCH1 {
    protected:
        bool Applies() const override;
    };

    CObjCaliTemUpperCH1 caliTemUpperCH1;
    CObjCaliTemLowerCH1 caliTemLowerCH1;
    CObjCaliTemUpperCH2 caliTemUpperCH2;
    CObjCaliTemLowerCH2 caliTemLowerCH2;

    CObjGetValuePVCH1 getValuePVCH1;
    CObjGetValuePVCH2 getValuePVCH2;
    CObjGetValueOutCH1 getValueOutCH1;
    CObjGetValueOutCH2 getValueOutCH2;
    CObjGetValueRTDCH1 getValueRTDCH1;
    CObjGetValueRTDCH2 getValueRTDCH2;
    CObjGetValueMVCH1 getValueMVCH1;
    CObjGetValueMVCH2 getValueMVCH2;
    CObjGetValueCJCCH1 getValueCJCCH1;
    CObjGetValueCJCCH2 getValueCJCCH2;
};
