#pragma once

// A function page whose content depends on the current model (configuration, calibration,
// debug, monitor, automatic calibration): model selection builds its model pages when
// communication starts and tears them down before the next start.
class CWorkspace {
public:
    virtual ~CWorkspace() = default;
    // Builds the pages that the current model's binding names select.
    virtual void BuildModelPages() = 0;
    // Removes the pages of the previous model.
    virtual void ClearModelPages() = 0;
};
