#pragma once

#include "CVeskDevInfoPage.h"

// Device information of a Vesk temperature relay. "Kestra" relays keep it in their own
// information registers and need a pause before each read; the others keep it from 0x402.
class CfgVeskTMRDevInfo : public CVeskDevInfoPage {
    Q_OBJECT
public:
    explicit CfgVeskTMRDevInfo(CCommManager* manager, QWidget* parent = nullptr);

    // The version of a relay that reports it in three words: (101 × first + 10 × second)
    // modulo 65536, in hundredths. It is what installed stations show for these relays.
    static QString VersionOfThreeWords(std::span<const quint16> words);
};
