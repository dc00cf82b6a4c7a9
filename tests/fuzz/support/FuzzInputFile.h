#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// The readers of installation and parameter files take a path. A fuzz input reaches them
// through a file that lives in memory only (no disk traffic at thousands of runs a
// second) and that they open by path like any other.
class FuzzInputFile {
public:
    FuzzInputFile();
    ~FuzzInputFile();
    FuzzInputFile(const FuzzInputFile&) = delete;
    FuzzInputFile& operator=(const FuzzInputFile&) = delete;

    // Replaces the file's content with the input and returns its path.
    QString Write(const uint8_t* data, size_t size);

private:
    int m_fd;
    QString m_path;
};
