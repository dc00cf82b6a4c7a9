#pragma once

#include "CConfigObjProcess.h"

#include <QDate>

// A parameter shown in a date picker (dateCtrl); its value text is "year-month-day"
// without leading zeros, for example "2024-3-7".
class CObjDatePickerProcess : public CConfigObjProcess {
public:
    bool ValueToScreen() override;
    bool ScreenToValue() override;
    QString GetScreenText() override;
    // An accepted date (below); anything else shows "Data Error".
    bool CheckValue() override;
    QWidget* ValueControl() const override;

    struct DateParts {
        int year;
        int month;
        int day;
    };
    // Splits at the first "-" into year and rest, and the rest at its first "-" into
    // month and day; a missing part reads as 0.
    static DateParts SplitDate(const QString& text);
    static QString FormatDate(const QDate& date);
    // Year 2000..2100, month 1..12, day 1..31: the dates a page takes, typed or read from
    // a device (a day 31 is not checked against its month).
    static bool IsAcceptedDate(const DateParts& date);

    // A date picker as the pages show one (year-month-day without leading zeros, with a
    // calendar), owned by `page`. Like a native picker it starts at today's date: a
    // date that was never read or set is no older default the user might take for one.
    static QDateEdit* MakePicker(QWidget* page);

    // What a family does with a date its device reports that is not accepted: its message
    // (the Chinese one is "日期错误" in every family), its caption, and whether the upload
    // fails or goes on.
    struct DeviceDateRefusal {
        const char* english;
        const char* caption;
        bool failsUpload;
    };

protected:
    // A date read from the device: an accepted one becomes the value text; otherwise the
    // refusal's message is shown and the value text stays. Returns whether the upload
    // goes on.
    bool TakeDeviceDate(const DateParts& date, const DeviceDateRefusal& refusal);
};
