/*
 * Builds the Birch read-back page: one group for the input and one for each output channel the
 * current model has. Each group gets a current/voltage combo box. AddSignalGroup binds every point
 * in that group to its combo, so the combo's index sets both the caption and the address of each
 * read. The caption changes as soon as the combo changes. The address is chosen again at every
 * upload.
 */
#include "DebugBirchGetParaDlg.h"

#include "BirchChannels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

using Signal = DebugBirchGetParaDlg::BirchReadBack::Signal;
using WordScales::kCode;
using WordScales::kMilli;

// Where each output channel keeps its points, by signal, and how its rows are named.
struct ChannelPoints {
    const char* title;
    const char* name4mA;
    const char* name20mA;
    Signal current4mA;
    Signal voltage4mA;
    Signal current20mA;
    Signal voltage20mA;
};

// Entry i describes output channel i. The addresses are taken as listed, not from a fixed stride:
// CH4 keeps its voltage points at 336 and 338.
constexpr ChannelPoints kChannels[] = {
    {"通道一", "通道一输出4mA标定值上传", "通道一输出20mA标定值上传",
     {"CH1:4mA", 302}, {"CH1:1V", 306}, {"CH1:20mA", 304}, {"CH1:10V", 308}},
    {"通道二", "通道二输出4mA标定值上传", "通道二输出20mA标定值上传",
     {"CH2:4mA", 310}, {"CH2:1V", 314}, {"CH2:20mA", 312}, {"CH2:10V", 316}},
    {"通道三", "通道三输出4mA标定值上传", "通道三输出20mA标定值上传",
     {"CH3:4mA", 318}, {"CH3:1V", 322}, {"CH3:20mA", 320}, {"CH3:10V", 324}},
    {"通道四", "通道四输出4mA标定值上传", "通道四输出20mA标定值上传",
     {"CH4:4mA", 326}, {"CH4:1V", 336}, {"CH4:20mA", 328}, {"CH4:10V", 338}},
};
// There must be a table entry for every channel the page can hold.
static_assert(std::size(kChannels) == DebugBirchGetParaDlg::kMaxChannels);

} // namespace

void DebugBirchGetParaDlg::BirchReadBack::SetSignals(const SignalPlaces& places, QComboBox* combo)
{
    m_places = places;
    m_signalCombo = combo;
}

void DebugBirchGetParaDlg::BirchReadBack::ShowSignal()
{
    // Only a QLabel caption is retitled. Any other caption control is left as it is.
    if (auto* caption = qobject_cast<QLabel*>(captionCtrl))
        caption->setText(QString::fromUtf8(IsVoltage() ? m_places.voltage.point : m_places.current.point));
}

std::optional<RegularWordRead> DebugBirchGetParaDlg::BirchReadBack::ReadNow() const
{
    // This never returns an empty read, so every upload of a Birch point asks the device.
    return RegularWordRead{IsVoltage() ? m_places.voltage.address : m_places.current.address, m_places.scale};
}

bool DebugBirchGetParaDlg::BirchReadBack::IsVoltage() const
{
    // A point that has no combo yet counts as current. Index 1 is the second item added ("电压").
    return m_signalCombo && m_signalCombo->currentIndex() == 1;
}

DebugBirchGetParaDlg::DebugBirchGetParaDlg(CCommManager* manager, QWidget* parent)
    : CMyDebugGetParaDlgST(manager, parent)
{
    // The input group has a single row: the code at 284 for current, or at 288 for voltage.
    inputCombo = AddSignalGroup(QStringLiteral("输入"),
                                {{&input20mA, "输入20mA标定值上传", {{"输入20mA", 284}, {"输入10V", 288}, kCode}}});
    const int channels = CurrentBirchOutputChannels();
    for (int i = 0; i < channels; ++i) {
        // Channels the model lacks get no group, and their entries in channelCombos stay null.
        const ChannelPoints& channel = kChannels[i];
        channelCombos[i] = AddSignalGroup(QString::fromUtf8(channel.title), {
            {&output4mA[i], channel.name4mA, {channel.current4mA, channel.voltage4mA, kMilli}},
            {&output20mA[i], channel.name20mA, {channel.current20mA, channel.voltage20mA, kMilli}},
        });
    }
}

QComboBox* DebugBirchGetParaDlg::AddSignalGroup(const QString& title, std::initializer_list<SignalRow> rows)
{
    QGroupBox* group = AddGroup(title);
    auto* combo = new QComboBox(group);
    combo->addItems({QStringLiteral("电流"), QStringLiteral("电压")});
    // Index 0 matches the current-point caption that AddRow receives below.
    combo->setCurrentIndex(0);
    // The group's layout is taken to be a QGridLayout. The combo takes row 0, column 0, above the
    // rows.
    static_cast<QGridLayout*>(group->layout())->addWidget(combo, 0, 0);
    QList<BirchReadBack*> points;
    for (const SignalRow& row : rows) {
        row.point->SetSignals(row.places, combo);
        AddRow(group, {row.point, row.name, row.places.current.point});
        points.append(row.point);
    }
    // `this` is the context object, so the connection ends with the dialog that owns the points.
    // This only retitles the points; the new address takes effect at the next upload.
    connect(combo, &QComboBox::currentIndexChanged, this, [points] {
        for (BirchReadBack* point : points)
            point->ShowSignal();
    });
    return combo;
}
