#pragma once

#include <QStringView>

// Text to number as the C run-time's wcstol/wcstod do it, independent of the locale:
// leading white space is skipped, conversion stops at the first unusable character,
// and a text with nothing convertible gives 0. The integer form saturates at the
// limits of a 32-bit long, as on the platform the data files come from.
int CrtToLong(QStringView text);
double CrtToDouble(QStringView text);
