#pragma once

#include <QLoggingCategory>

// The Cedar and Larch configuration pages: why a parameter refused to download.
Q_DECLARE_LOGGING_CATEGORY(lcCedarPages)
