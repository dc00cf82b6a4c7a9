#pragma once

#include "CCedarByteEdit.h"
#include "CCedarCodeCombo.h"
#include "CCedarDownloadConfirm.h"
#include "CCedarPage.h"

// The Modbus slave interface of a Rowan three-channel isolator (address, baud rate, data
// bits, stop bits, parity) and the closing confirmation: the last page of the family, so
// its closing command makes the data of all three pages effective.
//
// A setting the device reports that no item stands for shows as "未知" and is refused by
// the check: writing a default in its place would silently change how the device talks on
// its field bus.
class CfgRowanComInfo : public CCedarPage {
    Q_OBJECT
public:
    explicit CfgRowanComInfo(CCommManager* manager, QWidget* parent = nullptr);

protected:
    // Slave address, a byte: 1 to 127.
    class CObjComSlaveAddr : public CCedarByteEdit {
    public:
        CObjComSlaveAddr();
        bool CheckValue() override;
    };

    // Baud rate in bit/s, a 32-bit register.
    class CObjComBaud : public CCedarCodeCombo {
    public:
        CObjComBaud();
    };

    class CObjComDatabit : public CCedarCodeCombo {
    public:
        CObjComDatabit();
    };

    // Stop bits by the device's code, which is the number shown.
    class CObjComStopbit : public CCedarCodeCombo {
    public:
        CObjComStopbit();
    };

    class CObjComParity : public CCedarCodeCombo {
    public:
        CObjComParity();
    };

    // Only the end user is asked whether the data take effect; the factory and the test
    // station always make them effective.
    class CObjDownloadConfirm : public CCedarDownloadConfirm {
    public:
        using CCedarDownloadConfirm::CCedarDownloadConfirm;

    protected:
        bool AsksUser() const override;
    };

private:
    CObjComSlaveAddr m_slaveAddr;
    CObjComBaud m_baud;
    CObjComDatabit m_databit;
    CObjComStopbit m_stopbit;
    CObjComParity m_parity;
    CObjDownloadConfirm m_downloadConfirm;
};
