/*
 * Constructs the Maple base page, passing kRefusalCaption to CConfigPage.
 */
#include "ConfigMaplePage.h"

ConfigMaplePage::ConfigMaplePage(CCommManager* manager, QWidget* parent) : CConfigPage(manager, kRefusalCaption, parent) {}
