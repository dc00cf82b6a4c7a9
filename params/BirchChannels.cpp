/*
 * Maps a model's numOfCH text to its output-channel count by an exact match against a small table;
 * the current-model variant takes the text from the configuration data.
 */
#include "BirchChannels.h"

#include "CConfigXmlData.h"

#include <algorithm>

namespace {

struct Layout {
    const char* numOfCH;
    int channels;
};

const Layout kLayouts[] = {
    {"一进四出", 4},
    {"一进三出", 3},
    {"一进两出", 2},
};

} // namespace

int BirchOutputChannels(const QString& numOfCH)
{
    const auto* layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                      [&](const Layout& l) { return numOfCH == QString::fromUtf8(l.numOfCH); });
    // Text that matches no entry, an empty one included, falls through to 1.
    return layout == std::end(kLayouts) ? 1 : layout->channels;
}

int CurrentBirchOutputChannels()
{
    return BirchOutputChannels(ConfigData().currentModel.SBirch.numOfCH);
}
