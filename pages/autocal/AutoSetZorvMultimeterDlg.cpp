/*
 * Sets up the multimeter's serial line. It shows the settings of the COMforKeithley2000 port type,
 * lists the available ports through the host's meter manager, and tests a chosen port by reading
 * one value. Showing the page calls LoadPortSettings, which copies the record into m_portSettings
 * and runs the port listing as a device operation; ListPorts and CommunicationTest then use that
 * copy. A passed test remembers its port in the local entry, which the next listing preselects.
 * StartAutoCalibration runs the test and then opens the assistant.
 */
#include "AutoSetZorvMultimeterDlg.h"

#include "AutoCalLog.h"
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "DeviceOperation.h"
#include "FrameXmlReader.h"
#include "IAutoCalHost.h"
#include "LocalEntryFile.h"
#include "MessageSeam.h"
#include "MeterLink.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kMeterPortType = QStringLiteral("COMforKeithley2000");
constexpr char kApplicationName[] = "Tessel";

// Puts the label in column and the read-only field in column + 1 of the given row.
QLineEdit* AddValueField(QGridLayout* grid, QWidget* parent, int row, int column, const QString& label,
                         const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    grid->addWidget(new QLabel(label, parent), row, column);
    grid->addWidget(field, row, column + 1);
    return field;
}

QPushButton* AddButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

AutoSetZorvMultimeterDlg::AutoSetZorvMultimeterDlg(IAutoCalHost& host, QWidget* parent)
    : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("AutoSetZorvMultimeterDlg"));
    auto* group = new QGroupBox(QStringLiteral("万用表通讯设置"), this);
    auto* grid = new QGridLayout(group);

    m_meterCombo = new QComboBox(group);
    m_meterCombo->setObjectName(QStringLiteral("meterCombo"));
    m_meterCombo->addItems({QStringLiteral("Keithley2000"), QStringLiteral("Fluck8845")});
    m_portCombo = new QComboBox(group);
    m_portCombo->setObjectName(QStringLiteral("portCombo"));
    grid->addWidget(new QLabel(QStringLiteral("万用表"), group), 0, 0);
    grid->addWidget(m_meterCombo, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("端口"), group), 0, 2);
    grid->addWidget(m_portCombo, 0, 3);
    m_reading = AddValueField(grid, group, 1, 0, QStringLiteral("测试数据"), "reading");
    m_baudRate = AddValueField(grid, group, 2, 0, QStringLiteral("波特率："), "baudRate");
    m_dataBits = AddValueField(grid, group, 2, 2, QStringLiteral("数据位："), "dataBits");
    m_parity = AddValueField(grid, group, 3, 0, QStringLiteral("校验位："), "parity");
    m_stopBits = AddValueField(grid, group, 3, 2, QStringLiteral("停止位："), "stopBits");

    QPushButton* start = AddButton(group, QStringLiteral("自动标定"), "autoCalButton");
    QPushButton* test = AddButton(group, QStringLiteral("通讯测试"), "testButton");
    grid->addWidget(start, 4, 1);
    grid->addWidget(test, 4, 3);
    connect(start, &QPushButton::clicked, this, &AutoSetZorvMultimeterDlg::StartAutoCalibration);
    connect(test, &QPushButton::clicked, this, &AutoSetZorvMultimeterDlg::CommunicationTest);
    // Both buttons are disabled while any device operation runs.
    for (QPushButton* button : {start, test})
        DeviceOperation::DisableWhileBusy(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    layout->addStretch();
}

// The pane follows the page: every time the page is shown again the meter's settings and
// the ports are read afresh (the user may have plugged the meter in meanwhile).
void AutoSetZorvMultimeterDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // the main window restored from the task bar
    m_meterCombo->setCurrentIndex(0);
    LoadPortSettings(kMeterPortType);
}

void AutoSetZorvMultimeterDlg::ClearPortSettings()
{
    // Reset first, so that a port type that cannot be found leaves default settings, empty fields
    // and an empty port list.
    m_portSettings = SerialPortTypeRecord();
    for (QLineEdit* field : {m_baudRate, m_dataBits, m_parity, m_stopBits})
        field->clear();
    m_portCombo->clear();
}

void AutoSetZorvMultimeterDlg::LoadPortSettings(const QString& portTypeName)
{
    ClearPortSettings();
    const SerialPortTypeRecord* found = FindSerialPortType(portTypeName);
    if (!found) {
        // With no port types at all, the message points at the frame file. With some, but not this
        // one, it points at the model file.
        const bool anyPortType = !ConfigData().serialPortTypes.isEmpty();
        ShowMessage(this,
                    anyPortType ? QStringLiteral("找不到当前型号对应的通讯口协议类型，请检查ModelXml文件中型号信息是否正确！")
                                : QStringLiteral("找不到通讯口协议类型，请检查FramXml文件是否正确！"),
                    QStringLiteral("error"));
        return;
    }
    m_portSettings = *found;
    m_baudRate->setText(QString::asprintf("%d", m_portSettings.BaudRate));
    m_dataBits->setText(QString::asprintf("%d", m_portSettings.DataBits));
    m_parity->setText(m_portSettings.Parity);
    m_stopBits->setText(QString::asprintf("%d", m_portSettings.StopBits));
    // Listing opens every port with the meter's manager: not under a flow's meter reading
    // (a step may show this page), but once the line is free.
    DeviceOperation::Run(
        this, "multimeter port listing",
        [this] {
            // Cleared again inside the operation, which with IfBusy::Wait may run after this call
            // has returned, so each listing starts from an empty list.
            m_portCombo->clear();
            ListPorts();
        },
        DeviceOperation::IfBusy::Wait);
}

void AutoSetZorvMultimeterDlg::ListPorts()
{
    CCommManager& meter = m_host.MeterManager();
    const SerialPortTypeRecord& s = m_portSettings;
    // Finding the ports opens each of them through the meter's own manager, which closes
    // the meter's line and leaves the manager (and its re-open after a failed query) on the
    // last port found. Flows read the meter without testing it again, so the meter's port
    // is put back as it was.
    const int meterPort = meter.PortNumber();
    // Taken before the enumeration moves the manager to another port; a port number of 0 or less
    // means there is nothing to put back.
    const bool meterOpen = meter.Port().CurrentState() != CSerialPort::State::Closed;
    meter.EnumeratePorts(s.NameID, s.BaudRate, s.Parity, s.DataBits, s.StopBits);
    if (meterPort > 0) {
        // Reopens the meter's own port. If it was closed before, it is closed again so that its
        // state matches; a port that can no longer be opened is only logged.
        if (!meter.OpenPort(meterPort, s.NameID, s.BaudRate, s.Parity, s.DataBits, s.StopBits))
            qCWarning(lcAutoCal) << "the multimeter's port" << meterPort << "is gone";
        else if (!meterOpen)
            meter.ClosePort();
    }

    const int remembered = ConfigData().localEntry.nrComForKeithley2000;
    for (int number : meter.AvailablePorts()) {
        // Each port is listed as its name with its number as item data: port 3 becomes "COM3" with
        // data 3. The remembered number selects its entry; if that port is not listed, the
        // selection stays where it was.
        m_portCombo->addItem(QString::asprintf("COM%d", number), number);
        if (number == remembered)
            m_portCombo->setCurrentIndex(m_portCombo->count() - 1);
    }
}

bool AutoSetZorvMultimeterDlg::CommunicationTest()
{
    // Holds a device operation for the whole test. When the object tests false, another operation
    // holds the device, and the user is told it is busy.
    const DeviceOperation test("multimeter communication test");
    if (!test) {
        DeviceOperation::ShowBusy(this);
        return false;
    }
    // Empty text means that no port was listed.
    if (m_portCombo->currentText().isEmpty()) {
        ShowMessage(this, QStringLiteral("没有选定可用的串口"), QStringLiteral("error"));
        return false;
    }
    // The number is taken from the item data rather than parsed from the text.
    const int port = m_portCombo->currentData().toInt();
    const SerialPortTypeRecord& s = m_portSettings;
    CCommManager& meter = m_host.MeterManager();
    // Opens the meter's manager on the chosen port, which leaves the meter on that port for the
    // flows that follow.
    if (!meter.OpenPort(port, s.NameID, s.BaudRate, s.Parity, s.DataBits, s.StopBits)) {
        ShowMessage(this, QStringLiteral("串口初始化失败!"), QString::fromLatin1(kApplicationName));
        return false;
    }
    double value = 0.0;
    if (!ReadMeterValue(meter, value)) {
        ShowMessage(this, QStringLiteral("万用表通讯失败！"), QStringLiteral("MyMultimeter"));
        return false;
    }
    m_reading->setText(QString::asprintf("%.7f", value));
    // The port is stored and saved only after a successful read. If saving fails, the value is
    // still kept in memory and the failure is only logged.
    ConfigData().localEntry.nrComForKeithley2000 = port;
    if (!SaveLocalEntry())
        qCWarning(lcAutoCal) << "the multimeter's port could not be remembered in the local entry";
    qCInfo(lcAutoCal) << "multimeter on port" << port << "reads" << value;
    return true;
}

void AutoSetZorvMultimeterDlg::StartAutoCalibration()
{
    // Refused before the test, which would ask whether to go on without it.
    if (DeviceOperation::IsRunning()) {
        DeviceOperation::ShowBusy(this);
        return;
    }
    // Since a busy device was ruled out above, a false result here means the test itself failed.
    // The user then chooses: No ends here, while Yes or a passed test opens the assistant.
    if (!CommunicationTest()
        && ShowMessage(this, QStringLiteral("通讯测试未通过，此时运行自动标定流程可能会失败，是否继续？"),
                       QStringLiteral("info"), MsgButtons::YesNo, MsgIcon::Question)
               == MsgAnswer::No)
        return;
    m_host.ShowAssistant();
}
