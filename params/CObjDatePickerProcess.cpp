/*
 * Converts a parameter's "year-month-day" value text to and from a date picker and checks it.
 * SplitDate and DateText define the text form. IsAcceptedDate is the one range rule, used both by
 * CheckValue for typed dates and by TakeDeviceDate for dates a device reports.
 */
#include "CObjDatePickerProcess.h"

#include "CrtNumber.h"
#include "Language.h"
#include "Refusal.h"

#include <QDateEdit>
#include <utility>

namespace {

// The text before the first "-" and the text after it (empty without a "-").
std::pair<QString, QString> SplitAtFirstDash(const QString& text)
{
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    // "2024" alone gives ("2024", ""), so SplitDate later reads month and day from empty texts.
    if (dash < 0)
        return {text, QString()};
    return {text.left(dash), text.mid(dash + 1)};
}

bool Within(int value, int low, int high)
{
    return value >= low && value <= high;
}

QString DateText(const CObjDatePickerProcess::DateParts& date)
{
    return QString::asprintf("%d-%d-%d", date.year, date.month, date.day);
}

} // namespace

CObjDatePickerProcess::DateParts CObjDatePickerProcess::SplitDate(const QString& text)
{
    const auto [year, rest] = SplitAtFirstDash(text);
    const auto [month, day] = SplitAtFirstDash(rest);
    // "2024-3-7" splits into "2024" and "3-7", then into "3" and "7", giving {2024, 3, 7}.
    return {CrtToLong(year), CrtToLong(month), CrtToLong(day)};
}

QString CObjDatePickerProcess::FormatDate(const QDate& date)
{
    return DateText({date.year(), date.month(), date.day()});
}

bool CObjDatePickerProcess::IsAcceptedDate(const DateParts& date)
{
    return Within(date.month, 1, 12) && Within(date.day, 1, 31) && Within(date.year, 2000, 2100);
}

QDateEdit* CObjDatePickerProcess::MakePicker(QWidget* page)
{
    auto* picker = new QDateEdit(QDate::currentDate(), page);
    picker->setDisplayFormat(QStringLiteral("yyyy-M-d"));
    picker->setCalendarPopup(true);
    return picker;
}

bool CObjDatePickerProcess::ValueToScreen()
{
    if (!dateCtrl)
        return false;
    const DateParts parts = SplitDate(valueText);
    // An impossible date leaves the picker where it was.
    const QDate date(parts.year, parts.month, parts.day);
    if (date.isValid())
        dateCtrl->setDate(date);
    // The tree item is updated even when the picker did not move.
    UpdateTreeItem();
    return true;
}

bool CObjDatePickerProcess::ScreenToValue()
{
    if (!dateCtrl)
        return false;
    // The text has no leading zeros, matching the display format, so 2024-03-07 becomes
    // "2024-3-7".
    valueText = FormatDate(dateCtrl->date());
    return true;
}

QString CObjDatePickerProcess::GetScreenText()
{
    return dateCtrl ? FormatDate(dateCtrl->date()) : QString();
}

bool CObjDatePickerProcess::CheckValue()
{
    if (IsAcceptedDate(SplitDate(valueText)))
        return true;
    return ShowError(Tr("Data Error", "日期错误"));
}

bool CObjDatePickerProcess::TakeDeviceDate(const DateParts& date, const DeviceDateRefusal& refusal)
{
    if (IsAcceptedDate(date)) {
        valueText = DateText(date);
        return true;
    }
    ShowRefusal(MessageOwner(), nullptr, Tr(refusal.english, "日期错误"), QString::fromLatin1(refusal.caption));
    // With failsUpload false the upload goes on, and the old value text is kept.
    return !refusal.failsUpload;
}

QWidget* CObjDatePickerProcess::ValueControl() const
{
    return dateCtrl;
}
