#pragma once

#include "FixedOutputCommands.h"

#include <QGroupBox>

class CCommManager;
class CMySliderCtrl;
class QComboBox;
class QLineEdit;
class QPushButton;

// The "固定输出" panel of the calibration pages: the technician picks an output current with
// the slider (or types it), makes the device drive it with "输出" and returns the device to
// normal operation with "退出". The family's commands say what goes over the wire. The
// device keeps a fixed output until told to leave it; closing the page does not.
class FixedOutputPanel : public QGroupBox {
    Q_OBJECT
public:
    FixedOutputPanel(CCommManager* manager, FixedOutputCommands commands, QWidget* parent = nullptr);

    CMySliderCtrl* slider;
    QLineEdit* percentEdit;
    QLineEdit* currentEdit;
    QPushButton* outputButton;
    QPushButton* exitButton;
    QComboBox* channelCombo = nullptr;  // only where the family offers a channel choice

    // Percent of the 4..20 mA span and milliamperes of a slider position (microamperes).
    void ShowPosition(int position);
    // Drives the current of the current box (a text that is no number drives 0).
    bool Output();
    bool ExitOutput();

private:
    // A button's action as a device operation of its own; refused with a message while
    // another one runs (the buttons are disabled then).
    void RunAction(const char* name, bool (FixedOutputPanel::*action)());
    int Channel() const;

    CCommManager* m_manager;
    FixedOutputCommands m_commands;
};
