/*
 * Holds a device's register cells as a sparse map that stores only nonzero values, and saves and
 * loads them as address=value text. Read and Write join consecutive cells into one value, most
 * significant cell first. FromText rejects a file whose cell-bits line names another width, and
 * replaces the cells only after every line has parsed.
 */
#include "RegisterMemory.h"

#include "StrictNumber.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

const QString kCellBitsKey = QStringLiteral("cell-bits");

QString LineError(int lineNumber, const QString& what)
{
    return QStringLiteral("line %1: %2").arg(lineNumber).arg(what);
}

} // namespace

RegisterMemory::RegisterMemory(int cellBits)
    : m_cellBits(cellBits == 8 ? 8 : 16)
{
}

uint32_t RegisterMemory::Cell(uint16_t address) const
{
    const auto it = m_cells.find(address);
    // Cells never written, or last written with 0, read 0.
    return it == m_cells.end() ? 0 : it->second;
}

void RegisterMemory::SetCell(uint16_t address, uint32_t value)
{
    // Values are cut to the cell width, so 0x1234 in an 8-bit memory stores 0x34; a result of 0
    // removes the cell and keeps the map sparse.
    value &= CellMask();
    if (value == 0)
        m_cells.erase(address);
    else
        m_cells[address] = static_cast<uint16_t>(value);
}

uint32_t RegisterMemory::Read(uint16_t address, int cells) const
{
    uint32_t value = 0;
    for (int i = 0; i < cells; ++i)
        value = (value << m_cellBits) | Cell(static_cast<uint16_t>(address + i));
    return value;
}

void RegisterMemory::Write(uint16_t address, int cells, uint32_t value)
{
    // Fills from the last cell backwards, each taking the low bits of what remains, so the first
    // address gets the most significant part; addresses wrap past 0xFFFF.
    for (int i = cells - 1; i >= 0; --i) {
        SetCell(static_cast<uint16_t>(address + i), value);
        value >>= m_cellBits;
    }
}

QString RegisterMemory::ToText() const
{
    QString text = QStringLiteral("# tessel-devsim register memory: address=value, cells never listed read 0\n");
    text += QStringLiteral("%1=%2\n").arg(kCellBitsKey).arg(m_cellBits);
    // Four bits per hex digit, so values print as 0xHHHH for 16-bit cells and 0xHH for 8-bit ones;
    // std::map lists them by ascending address.
    const int digits = m_cellBits / 4;
    for (const auto& [address, value] : m_cells)
        text += QString::asprintf("0x%04X=0x%0*X\n", address, digits, value);
    return text;
}

bool RegisterMemory::FromText(const QString& text, QString* error)
{
    std::map<uint16_t, uint16_t> cells;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            *error = LineError(i + 1, QStringLiteral("expected address=value"));
            return false;
        }
        const QStringView key = QStringView(line).left(equals).trimmed();
        const QStringView valueText = QStringView(line).mid(equals + 1);
        if (key == kCellBitsKey) {
            // A width that does not parse, or differs from this memory's, stops the load.
            if (ParseUnsigned(valueText, 16) != static_cast<uint32_t>(m_cellBits)) {
                *error = LineError(i + 1, QStringLiteral("the file holds cells of %1 bits, this device has %2")
                                              .arg(valueText.trimmed()).arg(m_cellBits));
                return false;
            }
            continue;
        }
        const auto address = ParseUnsigned(key, 0xFFFF);
        const auto value = ParseUnsigned(valueText, CellMask());
        // Either part failing ParseUnsigned rejects the whole text and leaves m_cells untouched;
        // error is written without a null check.
        if (!address || !value) {
            *error = LineError(i + 1, QStringLiteral("address 0 to 65535 and value 0 to %1 expected").arg(CellMask()));
            return false;
        }
        // A later line for the same address overrides an earlier one, and a 0 value drops the
        // cell, as SetCell does.
        if (*value != 0)
            cells[static_cast<uint16_t>(*address)] = static_cast<uint16_t>(*value);
        else
            cells.erase(static_cast<uint16_t>(*address));
    }
    // Cells are replaced only here, so a failed load never leaves a half-read memory.
    m_cells = std::move(cells);
    return true;
}

bool RegisterMemory::Save(const QString& path, QString* error) const
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed save
    // leaves any old file as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(ToText().toUtf8()) < 0 || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool RegisterMemory::Load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QString lineError;
    // The line error is prefixed with the path.
    if (!FromText(QString::fromUtf8(file.readAll()), &lineError)) {
        *error = QStringLiteral("%1, %2").arg(path, lineError);
        return false;
    }
    return true;
}
