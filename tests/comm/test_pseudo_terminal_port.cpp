// Which ports may open without the parity or data bits asked for: pseudo-terminals only
// (a simulated device), found through the port folder's link; a real port that refuses a
// setting fails to open.
#include "CPortMonitor.h"
#include "PseudoTerminal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PseudoTerminalPort, OnlyAPseudoTerminalsEndIsOne)
{
    QTemporaryDir folder;
    PseudoTerminal line;
    ASSERT_TRUE(line.LinkAsPort(folder.path(), 4)) << qPrintable(line.ErrorString());
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), folder.filePath(QStringLiteral("COM5"))));

    const struct {
        QString path;
        bool pseudoTerminal;
    } cases[] = {
        {folder.filePath(QStringLiteral("COM4")), true},   // the link the port folder holds
        {line.SlavePath(), true},
        {folder.filePath(QStringLiteral("COM5")), false},  // a device that is no terminal
        {plain.fileName(), false},
        {folder.filePath(QStringLiteral("COM6")), false},  // missing
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPortMonitor::IsPseudoTerminal(c.path), c.pseudoTerminal) << qPrintable(c.path);
}
