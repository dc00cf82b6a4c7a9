#pragma once

#include <QWidget>

#include <array>

class QLineEdit;

// An IPv4 address typed as four fields of 0 to 255 separated by dots.
class CIpAddressCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CIpAddressCtrl(QWidget* parent = nullptr);

    // Fills the fields from dotted text; a text that is no IPv4 address leaves them blank.
    void SetAddress(const QString& dotted);
    // The four fields as "%d.%d.%d.%d"; a blank field counts as 0.
    QString Address() const;
    void SetReadOnly(bool readOnly);

private:
    std::array<QLineEdit*, 4> m_fields;
};
