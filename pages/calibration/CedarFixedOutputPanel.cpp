/*
 * A fixed-output group box for Cedar devices. The slider position, in microamperes, is mirrored
 * into a percent box and a mA box. "输出" sends the mA box's number as a float with the fixed-output
 * command at address 0, and "退出" sends the end command with a 0 byte there. Output reads the mA
 * box, not the slider, so a typed current overrides the slider position.
 */
#include "CedarFixedOutputPanel.h"

#include "CCommManager.h"
#include "CedarCommands.h"
#include "CMySliderCtrl.h"
#include "CrtNumber.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kSpanStart = 4000;  // 4 mA
constexpr int kSpan = 16000;      // 4..20 mA
}

CedarFixedOutputPanel::CedarFixedOutputPanel(CCommManager* manager, QWidget* parent)
    : QGroupBox(QStringLiteral("固定输出"), parent),
      slider(new CMySliderCtrl(this)),
      percentEdit(new QLineEdit(this)),
      currentEdit(new QLineEdit(this)),
      outputButton(new QPushButton(QStringLiteral("输出"), this)),
      exitButton(new QPushButton(QStringLiteral("退出"), this)),
      m_manager(manager)
{
    slider->SetupSlider();
    auto* grid = new QGridLayout(this);
    grid->addWidget(slider, 0, 0, 1, 6);
    grid->addWidget(percentEdit, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("电流值："), this), 1, 2);
    grid->addWidget(currentEdit, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("mA"), this), 1, 4);
    grid->addWidget(outputButton, 2, 2);
    grid->addWidget(exitButton, 2, 3);
    connect(slider, &QSlider::valueChanged, this, &CedarFixedOutputPanel::ShowPosition);
    connect(outputButton, &QPushButton::clicked, this, &CedarFixedOutputPanel::Output);
    connect(exitButton, &QPushButton::clicked, this, &CedarFixedOutputPanel::ExitOutput);
    // Fills both boxes for the starting position, since valueChanged only fires on later moves.
    ShowPosition(slider->value());
}

void CedarFixedOutputPanel::ShowPosition(int position)
{
    // C++ integer division truncates toward zero, as the percent box wants below 4 mA.
    percentEdit->setText(QString::asprintf("%d", (position - kSpanStart) * 100 / kSpan));
    // Position 12000 gives a percent of (12000-4000)*100/16000 = 50, and 12.000 in this box.
    currentEdit->setText(QString::asprintf("%.3f", position / 1000.0));
}

bool CedarFixedOutputPanel::Output()
{
    const float milliamperes = static_cast<float>(CrtToDouble(currentEdit->text()));
    return m_manager->WriteCedarFloat(0, CedarCommand::kFixedOutput, milliamperes);
}

bool CedarFixedOutputPanel::ExitOutput()
{
    // Leaving the fixed output takes its own command, with a 0 byte at address 0.
    return m_manager->WriteCedarByte(0, CedarCommand::kEndFixedOutput, 0);
}
