#pragma once

#include <QByteArray>
#include <QString>

// The "ANSI code page" of the data files and datagrams: code page 936 (GBK) on every
// platform, so files stay exchangeable with Chinese Windows installations.
// Decoding accepts GB18030, the superset, so GB2312-declared files read as well.
QString FromAnsi(const QByteArray& bytes);
QString FromAnsi(const char* bytes);

// Encodes to code page 936. Characters GBK lacks but that have a standard equivalent
// in it are normalised first (OHM SIGN to GREEK CAPITAL OMEGA, MICRO SIGN to GREEK MU);
// anything still outside GBK keeps its GB18030 four-byte form instead of becoming '?'.
QByteArray ToAnsi(const QString& text);
