#pragma once

#include <QLoggingCategory>

// The Maple configuration pages: sensor types the installation does not know, table downloads.
Q_DECLARE_LOGGING_CATEGORY(lcConfigMaple)
