/*
 * Backs FuzzInputFile with one anonymous memory file for each instance. Each Write empties it,
 * writes the whole input at explicit offsets, and hands back the /proc/self/fd path that readers
 * open.
 */
#include "FuzzInputFile.h"

#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Aborting makes libFuzzer stop and report, not go on with a file that holds the wrong input.
[[noreturn]] void Fail(const char* what)
{
    std::perror(what);
    std::abort();
}
} // namespace

FuzzInputFile::FuzzInputFile() : m_fd(memfd_create("tessel-fuzz-input", 0))
{
    if (m_fd < 0)
        Fail("memfd_create");
    m_path = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

FuzzInputFile::~FuzzInputFile()
{
    close(m_fd);
}

QString FuzzInputFile::Write(const uint8_t* data, size_t size)
{
    if (ftruncate(m_fd, 0) != 0)
        Fail("ftruncate");
    // pwrite may write less than asked, so the loop goes on from the offset reached until every
    // byte is in.
    for (size_t written = 0; written < size;) {
        const ssize_t n = pwrite(m_fd, data + written, size - written, static_cast<off_t>(written));
        if (n <= 0)
            Fail("pwrite");
        written += static_cast<size_t>(n);
    }
    return m_path;
}
