/*
 * Checks how the Maple input page sends its reference tables. After a sensor type is chosen from
 * the Graduation combo, DownloadTables must place the main, inverse and cold-junction tables word
 * by word at their bases and drive the progress to its end. TableWordCount must be zero wherever
 * no tables apply. The table area is read back with its zero cells left out, so the expectations
 * list only non-zero words.
 */
#include "ConfigMapleCodes.h"
#include "ConfigMapleInputDlg.h"
#include "MaplePageFixture.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"

#include <QComboBox>

#include <map>

namespace {

class MapleTables : public MaplePageFixture {
protected:
    // Picks the sensor by its combo text and emits activated as a user's choice would. A missing
    // text fails here, but the ASSERT returns only from this helper, not from the calling test.
    static void Choose(ConfigMapleInputDlg& page, const QString& sensor)
    {
        QComboBox* combo = Param(page, QStringLiteral("Graduation")).comboCtrl;
        const int index = combo->findText(sensor);
        ASSERT_GE(index, 0) << sensor.toStdString();
        emit combo->activated(index);
    }

    // What the table areas of the device hold, by address (cells that read 0 left out).
    std::map<uint16_t, uint16_t> TableAreas()
    {
        std::map<uint16_t, uint16_t> cells;
        for (uint32_t address = MapleFamily::kTableBase; address < MapleFamily::kTableAreaEnd; ++address) {
            if (const uint16_t value = Cell(static_cast<uint16_t>(address)))
                cells[static_cast<uint16_t>(address)] = value;
        }
        return cells;
    }
};

} // namespace

TEST_F(MapleTables, TheThreeTablesLandWordByWordAtTheirBases)
{
    UseModel(QStringLiteral("MPL-T11L"));
    ConfigMapleInputDlg page(&manager);
    Attach(page);
    Choose(page, QStringLiteral("B"));
    const GraduationRecord& record = CurrentGraduation();
    ASSERT_EQ(page.TableWordCount(), 70 + 64 + 22);
    // kTableBase + 200 is word 100 of the main table, well past its 70 words. TableAreas would
    // still show 1234 there unless the download leaves that cell zero or writes a table word over
    // it.
    SetCell(MapleFamily::kTableBase + 2 * 100, 1234);  // left over from a longer table

    progress.StartProgress(page.TableWordCount());
    ASSERT_TRUE(page.DownloadTables());

    std::map<uint16_t, uint16_t> expected;
    const std::pair<const QList<int>&, uint16_t> tables[] = {{record.table, MapleFamily::kTableBase},
                                                             {record.invTable, MapleFamily::kInvTableBase},
                                                             {record.cjcTable, MapleFamily::kCjcTableBase}};
    for (const auto& [words, base] : tables) {
        for (qsizetype i = 0; i < words.size(); ++i) {
            // Only the low 16 bits reach a cell, and words whose low half is zero are skipped
            // because TableAreas leaves zero cells out.
            if (words[i] & 0xFFFF)
                expected[static_cast<uint16_t>(base + 2 * i)] = static_cast<uint16_t>(words[i]);
        }
    }
    EXPECT_EQ(TableAreas(), expected);
    EXPECT_EQ(TableDownloads(), 1);
    // The expected end is 156 words times the whole-number step 32768 / 156 = 210, which is 32760,
    // not 32768.
    EXPECT_EQ(progress.value(), 156 * (32768 / 156));
}

TEST_F(MapleTables, NoTablesForAnUntickedSensorTypeAnAducm361OrASensorWithoutTables)
{
    // Only the ticked Pt100 of MPL-R11 has tables: 110 main and 64 inverse words, with no
    // cold-junction table. Unticking the row, the MPL-R12A model and the millivolt range of
    // MPL-M11 each give zero.
    const struct {
        const char* model;
        const char* sensor;
        bool ticked;
        int words;
    } cases[] = {
        {"MPL-R11", "Pt100", true, 110 + 64},
        {"MPL-R11", "Pt100", false, 0},
        {"MPL-R12A", "Pt100", true, 0},
        {"MPL-M11", "-100～500mV", true, 0},
    };
    for (const auto& c : cases) {
        UseModel(QString::fromLatin1(c.model));
        ConfigMapleInputDlg page(&manager);
        Choose(page, QString::fromUtf8(c.sensor));
        Param(page, "Graduation").labelCheck->setChecked(c.ticked);
        EXPECT_EQ(page.TableWordCount(), c.words) << c.model << " " << c.ticked;
    }
}
