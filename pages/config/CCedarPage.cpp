/*
 * Passes the Cedar refusal caption to the shared page base.
 */
#include "CCedarPage.h"

CCedarPage::CCedarPage(CCommManager* manager, QWidget* parent) : CConfigPage(manager, kRefusalCaption, parent) {}
