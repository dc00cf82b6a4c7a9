#pragma once

#include <QStringList>

// What a technician does by hand once at a factory test station, done at start-up for an
// unattended station (tessel --start --meter-test --udp-console), or at a
// station that shows live values (tessel --start --monitor KEYS), in this order.
struct StationSetup {
    bool startCommunication = false;  // the start button of model selection
    bool meterTest = false;           // the multimeter pane's communication test
    bool udpConsole = false;          // open the UDP console and start the remote control
    QStringList monitorValues;        // read-back values ticked on the monitor page, which is shown
    bool monitorTrend = false;        // and their live trend shown there
    bool fastReplies = false;         // fast reply detection for this run, whatever the user's setting
    bool lineTraffic = false;         // the line traffic window open from the first frame on
};
