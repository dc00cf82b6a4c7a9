#pragma once

#include <QString>

// What `tessel --upload FILE` or `tessel --download FILE [--verify]` asks for: the
// configuration workspace's work on a device without a window (a production line).
struct WindowlessJob {
    enum class Kind { Upload, Download };
    Kind kind = Kind::Upload;
    QString file;
    bool verify = false;       // read back every value the download wrote
    bool commit = false;       // Yes to the question whether the downloaded data go into effect
    bool json = false;         // a summary on standard output
    QString model;             // empty: the remembered model, as --start takes it
    int port = 0;              // 0: the remembered port
    bool fastReplies = false;  // fast reply detection for this run

    // The program's exit statuses.
    static constexpr int kSucceeded = 0;
    static constexpr int kFailed = 1;        // the device, a check, the verification, discarded data
    // Also a file that does not read or is of another model, a remembered port that is gone.
    static constexpr int kBadArguments = 2;
};
