/*
 * Implements the four-field IPv4 entry. The constructor builds the fields with dot labels between
 * them, SetAddress splits a parsed address into its four bytes, and Address joins the fields back,
 * each clamped into range.
 */
#include "CIpAddressCtrl.h"

#include "CrtNumber.h"

#include <QHBoxLayout>
#include <QHostAddress>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {
constexpr int kFieldMaximum = 255;
} // namespace

CIpAddressCtrl::CIpAddressCtrl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (std::size_t k = 0; k < m_fields.size(); ++k) {
        if (k > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("field%1").arg(k));
        field->setMaxLength(3);
        // The validator and the three-character limit hold typed text to 0 to 255, but text set by
        // code bypasses the validator, which is why Address clamps.
        field->setValidator(new QIntValidator(0, kFieldMaximum, field));
        field->setAlignment(Qt::AlignCenter);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
        layout->addWidget(field);
        m_fields[k] = field;
    }
    layout->addStretch();
}

void CIpAddressCtrl::SetAddress(const QString& dotted)
{
    bool isIpv4 = false;
    const quint32 address = QHostAddress(dotted).toIPv4Address(&isIpv4);
    for (std::size_t k = 0; k < m_fields.size(); ++k) {
        const int shift = 8 * static_cast<int>(m_fields.size() - 1 - k);
        m_fields[k]->setText(isIpv4 ? QString::asprintf("%u", (address >> shift) & 0xFFu) : QString());
    }
}

QString CIpAddressCtrl::Address() const
{
    int parts[4];
    for (std::size_t k = 0; k < m_fields.size(); ++k)
        parts[k] = std::clamp(CrtToLong(m_fields[k]->text()), 0, kFieldMaximum);
    return QString::asprintf("%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
}

void CIpAddressCtrl::SetReadOnly(bool readOnly)
{
    for (QLineEdit* field : m_fields)
        field->setReadOnly(readOnly);
}
