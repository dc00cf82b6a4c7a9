#pragma once

#include <QString>

#include <cstdint>
#include <map>

// The register memory of a simulated device: cells by 16-bit address, 16 bits wide for
// the Regular and Modbus devices (one cell per register) and 8 bits wide for the Cedar
// devices (byte addresses, read and written a byte, word or double word at a time).
// A cell never written reads 0. Values wider than a cell span consecutive cells, most
// significant first, as every device link sends them; addresses wrap at 0xFFFF.
class RegisterMemory {
public:
    explicit RegisterMemory(int cellBits);

    int CellBits() const { return m_cellBits; }
    uint32_t CellMask() const { return m_cellBits == 8 ? 0xFFu : 0xFFFFu; }

    uint32_t Cell(uint16_t address) const;
    void SetCell(uint16_t address, uint32_t value);

    // A value of `cells` consecutive cells (1 to 32 / CellBits()).
    uint32_t Read(uint16_t address, int cells) const;
    void Write(uint16_t address, int cells, uint32_t value);

    // The cells that hold anything but 0, by address.
    const std::map<uint16_t, uint16_t>& Cells() const { return m_cells; }
    void Clear() { m_cells.clear(); }

    // Text form, one "address=value" line per non-zero cell after a "cell-bits=" line.
    QString ToText() const;
    // All or nothing: on an error the memory is unchanged and error names the line.
    bool FromText(const QString& text, QString* error);

    bool Save(const QString& path, QString* error) const;
    bool Load(const QString& path, QString* error);

private:
    int m_cellBits;
    std::map<uint16_t, uint16_t> m_cells;
};
