/*
 * Builds the fixed-output group box the calibration pages share and routes its buttons to the
 * family's FixedOutputCommands. The slider position, in microamperes, fills a percent box and a mA
 * box. "输出" passes the mA box and the chosen channel to Drive, and "退出" calls Exit. Each click
 * runs as a DeviceOperation of its own.
 */
#include "FixedOutputPanel.h"

#include "CMySliderCtrl.h"
#include "CrtNumber.h"
#include "DeviceOperation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kSpanStart = 4000;  // 4 mA
constexpr int kSpan = 16000;      // 4..20 mA
constexpr int kNoChannelChoice = -1;
}

FixedOutputPanel::FixedOutputPanel(CCommManager* manager, FixedOutputCommands commands, QWidget* parent)
    : QGroupBox(QStringLiteral("固定输出"), parent),
      slider(new CMySliderCtrl(this)),
      percentEdit(new QLineEdit(this)),
      currentEdit(new QLineEdit(this)),
      outputButton(new QPushButton(QStringLiteral("输出"), this)),
      exitButton(new QPushButton(QStringLiteral("退出"), this)),
      m_manager(manager),
      m_commands(std::move(commands))
{
    slider->SetupSlider();
    auto* grid = new QGridLayout(this);
    grid->addWidget(slider, 0, 0, 1, 6);
    grid->addWidget(percentEdit, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("电流值："), this), 1, 2);
    grid->addWidget(currentEdit, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("mA"), this), 1, 4);
    // The channel combo exists only when the family lists channels; otherwise Channel() reports no
    // choice.
    if (!m_commands.channels.isEmpty()) {
        channelCombo = new QComboBox(this);
        channelCombo->addItems(m_commands.channels);
        channelCombo->setCurrentIndex(0);
        grid->addWidget(channelCombo, 2, 0, 1, 2);
    }
    grid->addWidget(outputButton, 2, 2);
    grid->addWidget(exitButton, 2, 3);
    connect(slider, &QSlider::valueChanged, this, &FixedOutputPanel::ShowPosition);
    connect(outputButton, &QPushButton::clicked, this,
            [this] { RunAction("fixed output", &FixedOutputPanel::Output); });
    connect(exitButton, &QPushButton::clicked, this,
            [this] { RunAction("leave fixed output", &FixedOutputPanel::ExitOutput); });
    // Both buttons are disabled while any device operation runs, so a second click cannot start
    // another transaction alongside it.
    for (QPushButton* button : {outputButton, exitButton})
        DeviceOperation::DisableWhileBusy(button);
    ShowPosition(slider->value());
}

void FixedOutputPanel::ShowPosition(int position)
{
    // C++ integer division truncates toward zero, as the percent box wants below 4 mA.
    percentEdit->setText(QString::asprintf("%d", (position - kSpanStart) * 100 / kSpan));
    // Position 3000 gives (3000-4000)*100/16000, -6.25 truncated to -6, and 3.000 mA.
    currentEdit->setText(QString::asprintf("%.3f", position / 1000.0));
}

bool FixedOutputPanel::Output()
{
    // Any refusal message box is owned by the top-level window.
    return m_commands.Drive(*m_manager, CrtToDouble(currentEdit->text()), Channel(), window());
}

bool FixedOutputPanel::ExitOutput()
{
    return m_commands.Exit(*m_manager);
}

int FixedOutputPanel::Channel() const
{
    return channelCombo ? channelCombo->currentIndex() : kNoChannelChoice;
}

void FixedOutputPanel::RunAction(const char* name, bool (FixedOutputPanel::*action)())
{
    // The action's bool result is dropped, since failures are explained by the scaling or the
    // manager. When Run returns false, another operation is running and the busy message is shown.
    if (!DeviceOperation::Run(this, name, [this, action] { (this->*action)(); }))
        DeviceOperation::ShowBusy(this);
}
