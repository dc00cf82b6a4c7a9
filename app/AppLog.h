#pragma once

#include <QLoggingCategory>

// Start-up, the main window and the start of communication: what the program did on its
// way to a connected device, for whoever supervises an unattended run.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
