// A stand-in for the main window as the automatic calibration windows see it, with the
// helpers the tests of those windows share.
#pragma once

#include "AutoCalStatus.h"
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CUdpLink.h"
#include "IAutoCalHost.h"

#include <QDir>
#include <QEventLoop>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace autocal_test {

// Records what the windows ask; steps run through a replaceable runner. Datagrams of the
// link reach the windows as the main window passes them on.
class FakeAutoCalHost : public QObject, public IAutoCalHost {
    Q_OBJECT
public:
    FakeAutoCalHost()
    {
        meter.SetOwner(&window);
        link.SetOwner(&window);
        connect(&link, &CUdpLink::received, this, &FakeAutoCalHost::udpDatagramReceived);
    }

    int ExecuteStep(AutoSetStep& step) override
    {
        executed.append(step);
        return runner ? runner(step) : kStepDone;
    }
    void CancelWait() override
    {
        ++cancelWaits;
        if (m_waitLoop)
            m_waitLoop->quit();
    }
    void AutoCalFailed(int statusCode) override { failed.append(statusCode); }
    void AutoCalStopped(int stepIndex) override { stopped.append(stepIndex); }
    void AutoCalFinished() override { ++finished; }
    void ShowAssistant() override { ++assistantShown; }
    void ShowUdpAssistant() override { ++udpAssistantShown; }
    CCommManager& MeterManager() override { return meter; }
    CUdpLink& UdpLink() override { return link; }
    QMetaObject::Connection ConnectUdpReceived(QObject* receiver, std::function<void()> handler) override
    {
        return connect(this, &FakeAutoCalHost::udpDatagramReceived, receiver, std::move(handler));
    }

    // The Wait action: a nested loop that ends after ms or at CancelWait. True when it was
    // cancelled.
    bool Wait(int ms)
    {
        QEventLoop loop;
        bool timedOut = false;
        QTimer::singleShot(ms, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        m_waitLoop = &loop;
        loop.exec();
        m_waitLoop = nullptr;
        return !timedOut;
    }

    std::function<int(AutoSetStep&)> runner;
    QList<AutoSetStep> executed;
    int cancelWaits = 0;
    QList<int> failed;
    QList<int> stopped;
    int finished = 0;
    int assistantShown = 0;
    int udpAssistantShown = 0;

    QWidget window; // the main window: owner of the links' messages and parent of the windows
    CCommManager meter{kMeterReplyTiming};
    CUdpLink link;

signals:
    void udpDatagramReceived();

private:
    QEventLoop* m_waitLoop = nullptr;
};

// Puts the configuration data back as it was when the test started.
class ConfigDataGuard {
public:
    ConfigDataGuard() : m_saved(ConfigData()) {}
    ~ConfigDataGuard() { ConfigData() = m_saved; }
    ConfigDataGuard(const ConfigDataGuard&) = delete;
    ConfigDataGuard& operator=(const ConfigDataGuard&) = delete;

private:
    CConfigXmlData m_saved;
};

// A temporary installation folder ("ConfigFile/ConfigXML") as the current directory.
class TemporaryInstallation {
public:
    TemporaryInstallation() : m_previous(QDir::currentPath())
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("ConfigFile/ConfigXML"));
        QDir::setCurrent(m_dir.path());
    }
    ~TemporaryInstallation() { QDir::setCurrent(m_previous); }
    TemporaryInstallation(const TemporaryInstallation&) = delete;
    TemporaryInstallation& operator=(const TemporaryInstallation&) = delete;

    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

inline AutoSetStep Step(const QString& label, const QString& region = QString(), const QString& action = QString(),
                        const QString& value = QString())
{
    AutoSetStep step;
    step.CommandStr = label;
    step.region = region;
    step.actionCommand = action;
    step.valueRecv = value;
    return step;
}

template <class T>
T* Child(const QObject& parent, const char* name)
{
    return parent.findChild<T*>(QLatin1String(name));
}

} // namespace autocal_test
