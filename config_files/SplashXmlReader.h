#pragma once

#include "SplashRecords.h"

#include <QList>
#include <QString>

// Reads SplashXml.xml or AboutTextXml.xml: the children of the first top-level element
// are texts, the children of the first following top-level "SplashBitmap" are pictures.
// Both lists are emptied first; the working text and picture are reused, so what an entry
// does not give carries over from the entry before. False when the file does not load,
// has no element, a text lacks "Position", "txtColor" or "bakgrndColor", or a picture
// lacks "Position".
bool ReadSplashXml(const QString& path, QList<SplashTextRecord>& texts, QList<SplashBitmapRecord>& bitmaps);
