#pragma once

#include <QLoggingCategory>

// The Vesk relay and converter configuration pages: why a parameter refused to download.
Q_DECLARE_LOGGING_CATEGORY(lcVeskPages)
