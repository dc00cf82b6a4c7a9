#include "CedarPersonality.h"
#include "ControlCommands.h"
#include "DeviceEngine.h"
#include "RegisterMemory.h"
#include "RegularPersonality.h"
#include "SimulatedLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DevsimMemory, SaveLoadRoundTripAndAllOrNothingLoad)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("memory.txt"));
    RegisterMemory saved(8);
    saved.Write(52, 4, 0x3F800000);
    saved.SetCell(0xFFFF, 0x7E);
    QString error;
    ASSERT_TRUE(saved.Save(path, &error)) << error.toStdString();

    RegisterMemory loaded(8);
    loaded.SetCell(1, 1);
    ASSERT_TRUE(loaded.Load(path, &error)) << error.toStdString();
    EXPECT_EQ(loaded.Cells(), saved.Cells()) << "replaced, not merged";
    EXPECT_EQ(loaded.Read(52, 4), 0x3F800000u);

    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"cell-bits=16\n", "line 1: the file holds cells of 16 bits, this device has 8"},
        {"# note\n\n0x10=0x1FF\n", "line 3: address 0 to 65535 and value 0 to 255 expected"},
        {"0x10=5\n65536=1\n", "line 2: address 0 to 65535 and value 0 to 255 expected"},
        {"0x10 5\n", "line 1: expected address=value"},
        {"0x10=five\n", "line 1: address 0 to 65535 and value 0 to 255 expected"},
    };
    for (const Case& c : cases) {
        QString lineError;
        EXPECT_FALSE(loaded.FromText(QString::fromLatin1(c.text), &lineError));
        EXPECT_EQ(lineError.toStdString(), c.error);
        EXPECT_EQ(loaded.Cells(), saved.Cells()) << "unchanged after " << c.text;
    }
    EXPECT_FALSE(loaded.Load(QDir(folder.path()).filePath(QStringLiteral("missing.txt")), &error));
}

TEST(DevsimControl, CommandsAnswerOkOrAClearError)
{
    QTemporaryDir folder;
    const QString memoryFile = QDir(folder.path()).filePath(QStringLiteral("cedar.txt"));
    SimulatedLine line(std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>()), LineTiming(9600, false));
    ControlCommands control(line, memoryFile);
    struct Case {
        const char* command;
        const char* answer;
    };
    const Case cases[] = {
        {"set 52 1.5 float", "ok 0x0034=1.5"},
        {"get 52 dword", "ok 0x0034=0x3FC00000 (1069547520)"},
        {"get 0x35", "ok 0x0035=0xC0 (192)"},
        {"set 0x40 0x1234 word", "ok 0x0040=0x1234 (4660)"},
        {"set 0x40 0x12345 word", "error: the value does not fit a word"},
        {"get 70000", "error: the address must be 0 to 65535"},
        {"get 1 quad", "error: type must be byte, word, dword or float"},
        {"fault late 800 times 2", "ok fault late 800 times 2"},
        {"fault chatter 30", "error: chatter takes ms from 0 to 29"},
        {"fault chatter", "ok fault chatter 10 times 0"},
        {"fault gaps", "ok fault gaps 40 times 0"},
        {"fault no-reply 5", "error: usage: fault NAME [PARAM] [times N]"},
        {"fault melt", "error: unknown fault melt; faults: none, no-reply, late, bad-crc, bad-complement, wrong-echo, "
                       "noise, gaps, hang-up, chatter"},
        {"mode User", "ok mode User"},
        {"password 0x5A 165", "ok password 0x5A 0xA5"},
        {"meter 1.5", "error: this device is not a multimeter"},
        {"slave 7", "error: this device is not a Modbus device"},
        {"pacing maybe", "error: pacing on or pacing off"},
        {"turnaround 5", "ok turnaround 5 ms"},
        {"get", "error: usage: get ADDR [TYPE]"},
        {"", "error: empty command; try help"},
        {"frobnicate", "error: unknown command frobnicate; try help"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(control.Execute(QString::fromLatin1(c.command)).toStdString(), c.answer);

    line.WithEngine([](DeviceEngine& engine) {
        EXPECT_EQ(engine.CurrentFault().fault, Fault::ByteGaps);
        CedarPersonality* cedar = engine.PersonalityAs<CedarPersonality>();
        EXPECT_EQ(cedar->RequestHeader(), 0x5A);
        EXPECT_EQ(cedar->RequestTrailer(), 0xA5);
    });
    EXPECT_EQ(line.Timing().TurnaroundMs(), 5);

    EXPECT_EQ(control.Execute(QStringLiteral("save")), QStringLiteral("ok saved ") + memoryFile);
    EXPECT_TRUE(control.Execute(QStringLiteral("set 52 0 dword")).startsWith(QStringLiteral("ok")));
    EXPECT_EQ(control.Execute(QStringLiteral("load")), QStringLiteral("ok loaded ") + memoryFile);
    EXPECT_EQ(control.Execute(QStringLiteral("get 52 float")), QStringLiteral("ok 0x0034=1.5"));
    EXPECT_FALSE(control.QuitRequested());
    EXPECT_EQ(control.Execute(QStringLiteral("quit")), QStringLiteral("ok"));
    EXPECT_TRUE(control.QuitRequested());
}

TEST(DevsimControl, RegisterTypesMustFitTheDevicesCells)
{
    SimulatedLine line(std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>()), LineTiming(9600, false));
    ControlCommands control(line);
    EXPECT_EQ(control.Execute(QStringLiteral("get 3 byte")).toStdString(), "error: this device's registers are 16 bits wide");
    EXPECT_EQ(control.Execute(QStringLiteral("set 3 0xBEEF")).toStdString(), "ok 0x0003=0xBEEF (48879)");
    EXPECT_EQ(control.Execute(QStringLiteral("set 4 2.5 float")).toStdString(), "ok 0x0004=2.5");
    EXPECT_EQ(control.Execute(QStringLiteral("get 4")).toStdString(), "ok 0x0004=0x4020 (16416)");
    EXPECT_EQ(control.Execute(QStringLiteral("save")).toStdString(), "error: no file given and no --memory file");
}
