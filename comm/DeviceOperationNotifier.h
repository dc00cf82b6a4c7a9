#pragma once

#include <QObject>

// What DeviceOperation tells the windows: controls that would start another operation
// follow busyChanged, and work that waits for the line resumes after ended.
class DeviceOperationNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // An operation that shuts the other controls out began (true) or ended (false); a
    // read-back pass does not count, so polling never makes the buttons flicker.
    void busyChanged(bool busy);
    // Any operation ended; the line is free.
    void ended();
};
