/*
 * Drives the simulator's register memory and its text control channel through tables of cases, and
 * checks each exact answer. RegisterMemory is saved to and loaded from a temporary folder.
 * ControlCommands wraps a SimulatedLine and turns each command string into an "ok ..." or "error:
 * ..." answer, and the line's own engine is reached through WithEngine. The last test runs
 * live-value commands against a Cedar device with the Larch family, a Regular device with the
 * Maple family and a Regular device with no family. It then sends a hand-built frame to show that
 * the live value set by command is what the device answers.
 */
#include "CedarPersonality.h"
#include "ControlCommands.h"
#include "DeviceEngine.h"
#include "HandBuiltCedarFrame.h"
#include "LarchFamily.h"
#include "MapleFamily.h"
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
    // Eight-bit cells. The 1.0 float pattern goes to four cells from 52, and the top address
    // 0xFFFF is set, so the saved text must also carry the end of the address range.
    RegisterMemory saved(8);
    saved.Write(52, 4, 0x3F800000);
    saved.SetCell(0xFFFF, 0x7E);
    QString error;
    ASSERT_TRUE(saved.Save(path, &error)) << error.toStdString();

    RegisterMemory loaded(8);
    // This cell is not in the saved file, so equal Cells() after Load show that loading replaces
    // the whole memory rather than merging into it.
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
        // This is checked after every rejected text, including the third case whose first line was
        // good: a failed parse leaves the memory as the last successful Load set it.
        EXPECT_EQ(loaded.Cells(), saved.Cells()) << "unchanged after " << c.text;
    }
    // A file that does not exist fails the load as well.
    EXPECT_FALSE(loaded.Load(QDir(folder.path()).filePath(QStringLiteral("missing.txt")), &error));
}

TEST(DevsimControl, CommandsAnswerOkOrAClearError)
{
    QTemporaryDir folder;
    const QString memoryFile = QDir(folder.path()).filePath(QStringLiteral("cedar.txt"));
    // A Cedar device with no family, at 9600 baud without pacing. The memory file given to the
    // controller is where save and load go when no name is typed.
    SimulatedLine line(std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>()), LineTiming(9600, false));
    ControlCommands control(line, memoryFile);
    struct Case {
        const char* command;
        const char* answer;
    };
    // Answers give the address as four hex digits, and integer reads and writes add the value in
    // hex and decimal. Setting 1.5 as a float stores the dword 0x3FC00000, and its second byte
    // 0xC0 then reads at 0x35, so the value is kept most significant byte first. Omitted fault
    // parameters fall back to defaults: 10 ms for chatter, 40 ms for gaps.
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
                       "noise, gaps, hang-up, chatter, drop-write, refuse-write"},
        {"fault drop-write 0x011E", "error: the fault drop-write needs a device family (--family)"},
        {"fault refuse-write 0x011E", "error: the fault refuse-write needs a device family (--family)"},
        {"mode User", "ok mode User"},
        {"password 0x5A 165", "ok password 0x5A 0xA5"},
        {"meter 1.5", "error: this device is not a multimeter"},
        {"slave 7", "error: this device is not a Modbus device"},
        {"pacing maybe", "error: pacing on or pacing off"},
        {"turnaround 5", "ok turnaround 5 ms"},
        {"requests", "ok 0 requests, 0 bytes"},
        {"get", "error: usage: get ADDR [TYPE]"},
        {"", "error: empty command; try help"},
        {"frobnicate", "error: unknown command frobnicate; try help"},
    };
    // The cases share one controller and run in order, so their accepted settings pile up: the
    // last fault accepted is gaps, and the password and turnaround stay in force.
    for (const Case& c : cases)
        EXPECT_EQ(control.Execute(QString::fromLatin1(c.command)).toStdString(), c.answer);

    // The accepted "fault gaps" replaced the earlier late-reply fault. The two password numbers
    // became the Cedar request header and trailer.
    line.WithEngine([](DeviceEngine& engine) {
        EXPECT_EQ(engine.CurrentFault().fault, Fault::ByteGaps);
        CedarPersonality* cedar = engine.PersonalityAs<CedarPersonality>();
        EXPECT_EQ(cedar->RequestHeader(), 0x5A);
        EXPECT_EQ(cedar->RequestTrailer(), 0xA5);
    });
    EXPECT_EQ(line.Timing().TurnaroundMs(), 5);

    // Save and load without a name use the controller's file. Zeroing the dword in between shows
    // that load brings 1.5 back.
    EXPECT_EQ(control.Execute(QStringLiteral("save")), QStringLiteral("ok saved ") + memoryFile);
    EXPECT_TRUE(control.Execute(QStringLiteral("set 52 0 dword")).startsWith(QStringLiteral("ok")));
    EXPECT_EQ(control.Execute(QStringLiteral("load")), QStringLiteral("ok loaded ") + memoryFile);
    EXPECT_EQ(control.Execute(QStringLiteral("get 52 float")), QStringLiteral("ok 0x0034=1.5"));
    // quit answers plain ok and only raises the flag that QuitRequested reports.
    EXPECT_FALSE(control.QuitRequested());
    EXPECT_EQ(control.Execute(QStringLiteral("quit")), QStringLiteral("ok"));
    EXPECT_TRUE(control.QuitRequested());
}

TEST(DevsimControl, RegisterTypesMustFitTheDevicesCells)
{
    // A Regular device has 16-bit registers, so byte access is refused and word is the default
    // type. A float set answers its number, but the register then reads 0x4020, the upper half of
    // 2.5's 32-bit pattern 0x40200000.
    SimulatedLine line(std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>()), LineTiming(9600, false));
    ControlCommands control(line);
    EXPECT_EQ(control.Execute(QStringLiteral("get 3 byte")).toStdString(), "error: this device's registers are 16 bits wide");
    EXPECT_EQ(control.Execute(QStringLiteral("set 3 0xBEEF")).toStdString(), "ok 0x0003=0xBEEF (48879)");
    EXPECT_EQ(control.Execute(QStringLiteral("set 4 2.5 float")).toStdString(), "ok 0x0004=2.5");
    EXPECT_EQ(control.Execute(QStringLiteral("get 4")).toStdString(), "ok 0x0004=0x4020 (16416)");
    // This controller was built without a memory file, so save with no name has nowhere to write.
    EXPECT_EQ(control.Execute(QStringLiteral("save")).toStdString(), "error: no file given and no --memory file");
}

TEST(DevsimControl, LiveValuesOfTheFamilyAreListedAndSet)
{
    SimulatedLine larch(std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>()), LineTiming(9600, false));
    // The family is installed through WithEngine, on the engine the line owns.
    larch.WithEngine([](DeviceEngine& engine) { engine.SetFamily(std::make_unique<LarchFamily>()); });
    SimulatedLine maple(std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>()), LineTiming(9600, false));
    maple.WithEngine([](DeviceEngine& engine) { engine.SetFamily(std::make_unique<MapleFamily>()); });
    SimulatedLine bare(std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>()), LineTiming(9600, false));
    struct Case {
        SimulatedLine& line;
        const char* command;
        const char* answer;
    };
    // Each case builds a fresh ControlCommands on the line it names. A bare "live" lists every
    // live value of the family, one per line, and ends with ok. The value set in the fifth case
    // shows in that listing, because the value lives in the line's family and not in the
    // controller.
    const Case cases[] = {
        {larch, "live measured-resistance 1.25", "ok measured-resistance=1.25"},
        {larch, "live measured-1k", "ok measured-1k=0.997900009"},
        {larch, "live measured-1k lots", "error: measured-1k takes a number"},
        {larch, "live nothing 1", "error: larch has no live value nothing; it has: measured-resistance measured-millivolts "
                                  "measured-10k measured-1k"},
        {maple, "live rtd-ad1-ch1 20000", "ok rtd-ad1-ch1=0x00004E20 (20000)"},
        {maple, "live mv-ad2-ch1 -1", "error: mv-ad2-ch1 takes a whole number from 0 to 4294967295"},
        {maple, "live", "rtd-ad1-ch1=0x00004E20 (20000)\nrtd-ad2-ch1=0x00008000 (32768)\nrtd-ad1-ch2=0x00004000 (16384)\n"
                        "rtd-ad2-ch2=0x00008000 (32768)\nmv-ad2-ch1=0x00008000 (32768)\nmv-ad2-ch2=0x00008000 (32768)\nok"},
        {bare, "live", "error: this device has no family, so no live values"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlCommands(c.line).Execute(QString::fromLatin1(c.command)).toStdString(), c.answer);

    // What the device answers follows: the Larch device measures 1.25 in its resistance category.
    const QByteArray reply =
        larch.WithEngine([](DeviceEngine& engine) { return engine.Receive(HandBuiltCedarFrame(32, 208, 0)).front().reply; });
    // 0x3FA00000 is the 1.25 set by the first case, returned in the data of the command-32 reply
    // at 208.
    EXPECT_EQ(reply, HandBuiltCedarFrame(32, 208, 0x3FA00000));
}
