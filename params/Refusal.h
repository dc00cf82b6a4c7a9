#pragma once

class QString;
class QWidget;

// How every check of the pages refuses a value: `focus` (if any) gets the keyboard focus
// and `text` is shown under `caption` over `owner`. Returns false, the result of the
// refused check. The caption is the one the family titles its checks with ("Error" on
// the Maple pages, "error" on the Cedar-protocol families' pages, and so on).
bool ShowRefusal(QWidget* owner, QWidget* focus, const QString& text, const QString& caption);
