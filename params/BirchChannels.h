#pragma once

#include <QString>

// The number of output channels of a Birch splitter, by its model's numOfCH: "一进四出"
// (one in, four out) 4, "一进三出" 3, "一进两出" 2; any other text, an empty one included,
// 1. The configuration, calibration and read-back pages of the family all follow it.
int BirchOutputChannels(const QString& numOfCH);

// The same for the current model.
int CurrentBirchOutputChannels();
