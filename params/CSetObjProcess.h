#pragma once

#include <QString>

class CCommManager;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// One calibration point of a calibration or monitor page. A page derives one small class
// per point and overrides Calibrate, SaveValue and, for points with limits, CheckCaliLimit.
// Every operation leaves a control alone whose pointer is null. Controls belong to the page.
class CSetObjProcess {
public:
    CSetObjProcess() = default;
    virtual ~CSetObjProcess() = default;
    CSetObjProcess(const CSetObjProcess&) = delete;
    CSetObjProcess& operator=(const CSetObjProcess&) = delete;

    QString captionChinese;
    QString keyName;                      // flow and remote-control target, e.g. "CaliRtd"
    QString valueText;
    QWidget* markCtrl = nullptr;          // tick shown while the point is saved
    QWidget* extraCtrl = nullptr;
    QLineEdit* valueEdit = nullptr;       // where the measured value is typed
    QCheckBox* labelCheck = nullptr;      // selects the point for checking and saving
    QComboBox* selectorCtrl = nullptr;    // e.g. the output range "0/4-20mA"
    QAbstractButton* actionButton = nullptr;
    unsigned char inputKind = 0;          // see InputKind

    // Starts the point's calibration step on the device.
    virtual bool Calibrate(CCommManager* manager);
    // Writes valueText to the device.
    virtual bool SaveValue(CCommManager* manager);
    virtual bool ValueToScreen();
    virtual bool ScreenToValue();
    // Empty: message, fails. Outside lower..upper (inclusive): asks whether to go on.
    virtual bool CheckCalibration(double max, double min);
    // A point with limits calls CheckCalibration with the current model's pair.
    virtual bool CheckCaliLimit();
    virtual bool ShowMark(bool show);
    virtual bool EnableObj(bool enable);
    virtual bool ShowObj(bool show);
    virtual bool ClearScreen();

    // Takes part in checking and saving: ticked, or without a tick box.
    bool IsTicked() const;

protected:
    // The window that owns this point's message boxes (the main window).
    QWidget* MessageOwner() const;
    // A value to save: an empty one is refused with a message, the focus on its box.
    bool CheckPresent() const;
};
