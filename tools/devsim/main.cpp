// tessel-devsim: one simulated device (or the reference multimeter) on a pseudo-terminal
// linked into the port folder as COMn, controlled by text commands on standard input.

#include "AlderFamily.h"
#include "BirchFamily.h"
#include "CedarFamily.h"
#include "CedarPersonality.h"
#include "ControlCommands.h"
#include "DeviceEngine.h"
#include "LarchFamily.h"
#include "MapleFamily.h"
#include "MeterPersonality.h"
#include "ModbusPersonality.h"
#include "PortNames.h"
#include "RegularPersonality.h"
#include "RowanFamily.h"
#include "SimulatedLine.h"
#include "StrictNumber.h"
#include "VeskFamily.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <functional>

namespace {

// The %1 placeholder is filled in ParseOptions with ControlCommands::Help(), so the help text
// always lists the control commands that the running build accepts.
const char kDescription[] =
    "Simulates one device of the Regular, Cedar or Modbus protocol, or the reference multimeter,\n"
    "on a pseudo-terminal linked into the port folder as COM<port>.\n"
    "\n"
    "Once the line is ready it prints \"ready COM<port> <pseudo-terminal>\" on standard output.\n"
    "Then it reads control commands from standard input, one a line, and answers each with\n"
    "lines whose last one is \"ok ...\" or \"error: ...\":\n"
    "\n"
    "%1\n"
    "\n"
    "The end of standard input ends the simulator (so a test that dies does not leave it\n"
    "behind); with --no-stdin it runs until SIGTERM or SIGINT. On ending it saves the memory\n"
    "to the --memory file, if one was given, and removes its COM link. SIGUSR1 saves the\n"
    "memory file at once. Every request and reply is logged in hex to standard error with\n"
    "--verbose (logging category tessel.devsim, debug level).";

// A device family and the protocol its devices speak.
struct Family {
    // Matched exactly and case-sensitively by FindFamily against --family, and listed in this
    // table's order by FamilyNames.
    const char16_t* name;
    // The protocol this family implies; ParseOptions rejects a --protocol that names a different
    // one and otherwise takes this one as the protocol.
    const char16_t* protocol;
    // Builds the family with its default register map; main uses it whenever --variant is absent.
    std::unique_ptr<DeviceFamily> (*make)();
    // The Modbus slave address its devices answer at (0: that of --slave).
    uint8_t slave = 0;
    // A family whose register map differs by product variant (--variant): the variant of
    // that name, or null for a name it does not have.
    std::unique_ptr<DeviceFamily> (*makeVariant)(const QString& name) = nullptr;
};

// Every entry except the two vesk ones leaves slave at 0, so their Modbus address comes from
// --slave or its default of 10. Only vesk-relay has a makeVariant, so it is the only family that
// accepts --variant.
const Family kFamilies[] = {
    {u"maple", u"regular", []() -> std::unique_ptr<DeviceFamily> { return std::make_unique<MapleFamily>(); }},
    {u"maple-aducm361", u"regular",
     []() -> std::unique_ptr<DeviceFamily> {
         return std::make_unique<MapleFamily>(MapleFamily::kOneInOneOut, MapleFamily::Processor::Aducm361);
     }},
    {u"cedar", u"cedar", []() -> std::unique_ptr<DeviceFamily> { return std::make_unique<CedarFamily>(); }},
    {u"larch", u"cedar", []() -> std::unique_ptr<DeviceFamily> { return std::make_unique<LarchFamily>(); }},
    {u"alder", u"regular", []() -> std::unique_ptr<DeviceFamily> { return std::make_unique<AlderFamily>(); }},
    {u"alder-bipolar", u"regular",
     []() -> std::unique_ptr<DeviceFamily> {
         return std::make_unique<AlderFamily>(AlderFamily::kBipolarVoltage, AlderFamily::kBipolarVoltage);
     }},
    {u"birch", u"regular", []() -> std::unique_ptr<DeviceFamily> { return std::make_unique<BirchFamily>(); }},
    {u"birch-voltage", u"regular",
     []() -> std::unique_ptr<DeviceFamily> {
         return std::make_unique<BirchFamily>(BirchFamily::kVoltageInput | BirchFamily::VoltageOutput(1));
     }},

    {u"rowan", u"cedar", []() -> std::unique_ptr<DeviceFamily> { return std::make_unique<RowanFamily>(); }},

    {u"vesk-relay", u"modbus", []() -> std::unique_ptr<DeviceFamily> { return VeskFamily::Relay(); },
     VeskFamily::kRelaySlave,
     [](const QString& name) -> std::unique_ptr<DeviceFamily> {
         // An unknown name gives no variant, and the lambda then returns null. ParseOptions treats
         // that null as a rejected --variant.
         const auto variant = VeskFamily::RelayVariantNamed(name);
         return variant ? VeskFamily::Relay(*variant) : nullptr;
     }},
    {u"vesk-converter", u"modbus", []() -> std::unique_ptr<DeviceFamily> { return VeskFamily::Converter(); },
     VeskFamily::kConverterSlave},
};

// Each field starts at the value used when its option is absent. ParseOptions overwrites these
// defaults in order, so a later step can replace an earlier one; for example, slave is first 10,
// then the family's address, then --slave.
struct Options {
    QString protocol;
    const Family* family = nullptr;
    QString variant;
    int port = 1;
    QString portDir;
    int baud = 9600;
    bool paced = true;
    int turnaroundMs = 0;
    ReleaseMode mode = ReleaseMode::Factory;
    // The Cedar passwords default to the personality's own frame bytes; --password-aa and
    // --password-55 use these values as their fallback.
    uint8_t passwordAA = CedarPersonality::kHeader;
    uint8_t password55 = CedarPersonality::kTrailer;
    uint8_t slave = 10;
    QString memoryFile;
    QString fault;
    QString meterReading;
    bool useStdin = true;
};

using PersonalityMaker = std::unique_ptr<DevicePersonality> (*)(const Options&);

struct Protocol {
    const char16_t* name;
    PersonalityMaker make;
};

// MakePersonality picks the entry whose name equals options.protocol. The regular and meter
// personalities ignore the options, cedar takes the mode and passwords, and modbus takes the slave
// address.
const Protocol kProtocols[] = {
    {u"regular", [](const Options&) -> std::unique_ptr<DevicePersonality> { return std::make_unique<RegularPersonality>(); }},
    {u"cedar",
     [](const Options& o) -> std::unique_ptr<DevicePersonality> {
         return std::make_unique<CedarPersonality>(o.mode, o.passwordAA, o.password55);
     }},
    {u"modbus", [](const Options& o) -> std::unique_ptr<DevicePersonality> { return std::make_unique<ModbusPersonality>(o.slave); }},
    {u"meter", [](const Options&) -> std::unique_ptr<DevicePersonality> { return std::make_unique<MeterPersonality>(); }},
};

// Write end of the signal pipe; it stays -1 until InstallSignalHandlers has created the pipe and
// installed ForwardSignal.
int g_signalWrite = -1;

// Runs inside the signal handler, so it only writes the signal number as one byte. Because the
// pipe is non-blocking, a full pipe makes the write fail instead of stalling the handler, and that
// byte is then dropped.
void ForwardSignal(int signalNumber)
{
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t n = ::write(g_signalWrite, &byte, 1);
}

// Flushes after every line because a controlling process usually reads stdout through a pipe,
// where output would otherwise be block-buffered and the "ok"/"error" answers would arrive late.
void Print(const QString& text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

void Complain(const QString& message)
{
    std::fprintf(stderr, "tessel-devsim: %s\n", qPrintable(message));
}

// Only while the options are read: nothing is open yet.
[[noreturn]] void Fail(const QString& message)
{
    // Exit code 2 marks a bad setting, the same code main returns when a start-up setting fails.
    // Code 1 is kept for failures to open the line, the link or the pipe.
    Complain(message);
    std::exit(2);
}

// Returns fallback when the option is absent. Otherwise the value must parse within max and be at
// least min, or the program exits. For example, --port 0 parses, but 0 < 1, so it fails with
// "--port must be a number from 1 to 255".
template <class T>
T NumberOption(const QCommandLineParser& parser, const QString& name, uint32_t min, uint32_t max, T fallback)
{
    if (!parser.isSet(name))
        return fallback;
    const auto value = ParseUnsigned(parser.value(name), max);
    if (!value || *value < min)
        Fail(QStringLiteral("--%1 must be a number from %2 to %3").arg(name).arg(min).arg(max));
    // Callers choose a max that T can hold: 255 for the uint8_t passwords and 247 for the uint8_t
    // slave.
    return static_cast<T>(*value);
}

QString FamilyNames()
{
    QStringList names;
    for (const Family& family : kFamilies)
        names << QString::fromUtf16(family.name);
    return names.join(QStringLiteral(", "));
}

// Never returns null, because a name that matches no entry ends the program through Fail.
const Family* FindFamily(const QString& name)
{
    for (const Family& family : kFamilies) {
        if (name == QStringView(family.name))
            return &family;
    }
    Fail(QStringLiteral("--family must be one of: %1").arg(FamilyNames()));
}

Options ParseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription).arg(ControlCommands::Help()));
    parser.addHelpOption();
    parser.addOptions({
        {{QStringLiteral("p"), QStringLiteral("protocol")}, QStringLiteral("regular, cedar, modbus or meter."), QStringLiteral("name")},
        {QStringLiteral("family"),
         QStringLiteral("Device family: %1. Its register map and commands on top of the protocol, which it implies; "
                        "what the family does not declare gets no reply and a warning.")
             .arg(FamilyNames()),
         QStringLiteral("name")},
        {QStringLiteral("variant"),
         QStringLiteral("Product variant of the family's register map (vesk-relay: %1; default general).")
             .arg(VeskFamily::RelayVariantNames()),
         QStringLiteral("name")},
        {QStringLiteral("port"), QStringLiteral("Port number n of the link COMn (default 1)."), QStringLiteral("n")},
        {QStringLiteral("port-dir"), QStringLiteral("Port folder (default: $TESSEL_PORT_DIR or ports/ here)."), QStringLiteral("dir")},
        {QStringLiteral("baud"), QStringLiteral("Baud rate of the simulated line (default 9600)."), QStringLiteral("rate")},
        {QStringLiteral("no-pacing"), QStringLiteral("Answer at once instead of at the line's pace.")},
        {QStringLiteral("turnaround"), QStringLiteral("Device delay before answering (default 0)."), QStringLiteral("ms")},
        {QStringLiteral("mode"), QStringLiteral("Cedar release mode: Factory, User or Test (default Factory)."), QStringLiteral("mode")},
        {QStringLiteral("password-aa"), QStringLiteral("Cedar request start byte in User/Test mode (default 0xAA)."), QStringLiteral("byte")},
        {QStringLiteral("password-55"), QStringLiteral("Cedar request end byte in User/Test mode (default 0x55)."), QStringLiteral("byte")},
        {QStringLiteral("slave"), QStringLiteral("Modbus slave address (default: the family's, else 10)."),
         QStringLiteral("n")},
        {QStringLiteral("meter-reading"), QStringLiteral("Multimeter reading (default 0)."), QStringLiteral("value")},
        {QStringLiteral("memory"), QStringLiteral("Register memory file: loaded at start if it exists, saved at the end."),
         QStringLiteral("file")},
        {QStringLiteral("fault"), QStringLiteral("Initial fault, as the fault command takes it, e.g. \"late 800 times 2\"."),
         QStringLiteral("fault")},
        {QStringLiteral("no-stdin"), QStringLiteral("Read no commands; run until a signal.")},
        {{QStringLiteral("v"), QStringLiteral("verbose")}, QStringLiteral("Log every request and reply in hex.")},
    });
    // process() deals with --help and with unknown or malformed options itself and exits, so the
    // code below sees only options that parsed.
    parser.process(app);

    Options options;
    // This is an empty string when --protocol is absent; it stays empty unless a family fills it
    // in, and MakePersonality then fails.
    options.protocol = parser.value(QStringLiteral("protocol"));
    if (parser.isSet(QStringLiteral("family"))) {
        options.family = FindFamily(parser.value(QStringLiteral("family")));
        const QString familyProtocol = QString::fromUtf16(options.family->protocol);
        if (!options.protocol.isEmpty() && options.protocol != familyProtocol)
            Fail(QStringLiteral("--family %1 speaks the %2 protocol").arg(parser.value(QStringLiteral("family")), familyProtocol));
        options.protocol = familyProtocol;
        // The family's address replaces the default of 10 here, but --slave is read later and
        // still overrides it.
        if (options.family->slave)
            options.slave = options.family->slave;
    }
    if (parser.isSet(QStringLiteral("variant"))) {
        options.variant = parser.value(QStringLiteral("variant"));
        // The variant is built once here only to check the name, and the result is discarded. For
        // example, --family vesk-converter --variant Gorn fails because that family has no
        // makeVariant.
        if (!options.family || !options.family->makeVariant || !options.family->makeVariant(options.variant))
            Fail(QStringLiteral("--variant %1 is no variant of the --family given (vesk-relay: %2)")
                     .arg(options.variant, VeskFamily::RelayVariantNames()));
    }
    options.port = NumberOption(parser, QStringLiteral("port"), 1, 255, 1);
    options.portDir = parser.isSet(QStringLiteral("port-dir")) ? parser.value(QStringLiteral("port-dir")) : PortFolder();
    options.baud = NumberOption(parser, QStringLiteral("baud"), 50, 4000000, 9600);
    options.paced = !parser.isSet(QStringLiteral("no-pacing"));
    // Accepts at most 60000 ms of turnaround.
    options.turnaroundMs = NumberOption(parser, QStringLiteral("turnaround"), 0, 60000, 0);
    if (parser.isSet(QStringLiteral("mode"))) {
        const auto mode = CedarPersonality::ReleaseModeFromName(parser.value(QStringLiteral("mode")));
        if (!mode)
            Fail(QStringLiteral("--mode must be Factory, User or Test"));
        options.mode = *mode;
    }
    // The current value is passed as the fallback, so an absent option keeps the earlier default
    // or family-derived value instead of resetting it.
    options.passwordAA = NumberOption(parser, QStringLiteral("password-aa"), 0, 255, options.passwordAA);
    options.password55 = NumberOption(parser, QStringLiteral("password-55"), 0, 255, options.password55);
    // 1 to 247 is the range of Modbus slave addresses a device can answer at.
    options.slave = NumberOption(parser, QStringLiteral("slave"), 1, 247, options.slave);
    // Absent options give empty strings, and main treats an empty string as "not given".
    options.memoryFile = parser.value(QStringLiteral("memory"));
    options.fault = parser.value(QStringLiteral("fault"));
    options.meterReading = parser.value(QStringLiteral("meter-reading"));
    options.useStdin = !parser.isSet(QStringLiteral("no-stdin"));
    if (parser.isSet(QStringLiteral("verbose")))
        QLoggingCategory::setFilterRules(QStringLiteral("tessel.devsim.debug=true"));
    return options;
}

// Reached with an empty protocol when neither --protocol nor --family was given, so that case also
// ends in Fail.
std::unique_ptr<DevicePersonality> MakePersonality(const Options& options)
{
    for (const Protocol& protocol : kProtocols) {
        if (options.protocol == QStringView(protocol.name))
            return protocol.make(options);
    }
    Fail(QStringLiteral("--protocol must be regular, cedar, modbus or meter"));
}

// Runs a start-up setting through the control commands, so both share their checks.
bool ApplySetting(ControlCommands& control, const QString& command)
{
    // Commands answer with lines whose last one starts with "error" on failure. The same prefix
    // test decides both whether to complain and what to return.
    const QString answer = control.Execute(command);
    if (answer.startsWith(QStringLiteral("error")))
        Complain(answer);
    return !answer.startsWith(QStringLiteral("error"));
}

// Signals arrive through a pipe so that they are handled in the event loop, where
// quitting saves the memory and unwinds the line properly.
bool InstallSignalHandlers(const std::function<void()>& saveMemory)
{
    int fds[2];
    // O_NONBLOCK keeps ForwardSignal from blocking and lets the drain loop below stop once the
    // pipe is empty. O_CLOEXEC keeps the pipe from leaking into child processes.
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    g_signalWrite = fds[1];
    struct sigaction action {};
    action.sa_handler = ForwardSignal;
    sigemptyset(&action.sa_mask);
    // SIGHUP is caught as well and, like SIGTERM and SIGINT, quits cleanly.
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGUSR1})
        sigaction(signalNumber, &action, nullptr);
    // A controlling test that went away must end us through stdin's end, not kill us
    // mid-way with our link left behind.
    std::signal(SIGPIPE, SIG_IGN);
    // Parented to the application object, so the notifier lives as long as the event loop.
    auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [readEnd = fds[0], saveMemory] {
        char signalNumber = 0;
        // Drains every pending byte, so several signals that arrive before one wake-up are each
        // handled. SIGUSR1 only saves; any other forwarded signal quits.
        while (::read(readEnd, &signalNumber, 1) == 1) {
            if (signalNumber == SIGUSR1)
                saveMemory();
            else
                QCoreApplication::quit();
        }
    });
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessel-devsim"));
    // Options are parsed before anything is opened, so Fail's immediate exit leaves nothing
    // behind.
    const Options options = ParseOptions(app);

    SimulatedLine line(std::make_unique<DeviceEngine>(MakePersonality(options)),
                       LineTiming(options.baud, options.paced, options.turnaroundMs));
    if (!line.IsOpen()) {
        Complain(QStringLiteral("cannot open a pseudo-terminal: ") + line.ErrorString());
        return 1;
    }
    // Before the memory file is loaded: binding a family gives it a fresh memory.
    if (options.family)
        line.WithEngine([&](DeviceEngine& engine) {
            // A non-empty variant always comes with a family whose makeVariant accepted it in
            // ParseOptions, so neither call yields null here.
            engine.SetFamily(options.variant.isEmpty() ? options.family->make() : options.family->makeVariant(options.variant));
        });
    ControlCommands control(line, options.memoryFile);
    // Loading happens only when a memory file is named and exists, so a new file name starts from
    // the family's initial memory. The fault and meter settings follow, which lets them act on the
    // loaded state.
    const bool loaded = options.memoryFile.isEmpty() || !QFileInfo::exists(options.memoryFile)
                        || ApplySetting(control, QStringLiteral("load"));
    if (!loaded || (!options.fault.isEmpty() && !ApplySetting(control, QStringLiteral("fault ") + options.fault))
        || (!options.meterReading.isEmpty() && !ApplySetting(control, QStringLiteral("meter ") + options.meterReading)))
        return 2;
    // The COM link is created only after every start-up setting has succeeded, so the early
    // returns above leave no link in the port folder.
    if (!line.LinkAsPort(options.portDir, options.port)) {
        Complain(line.ErrorString());
        return 1;
    }

    // Captures control and options by reference; both live until main returns, which is after the
    // last quit.
    const std::function<void()> saveMemory = [&] {
        if (!options.memoryFile.isEmpty())
            Print(control.Execute(QStringLiteral("save")));
    };
    if (!InstallSignalHandlers(saveMemory)) {
        Complain(QStringLiteral("cannot create the signal pipe"));
        return 1;
    }
    // Every way of quitting (end of stdin, the quit command, a signal) passes through aboutToQuit,
    // so the memory is saved once on the way out.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, saveMemory);
    // Printed only after the link and the signal handlers exist, so a test that waits for this
    // line can open the port at once.
    Print(QStringLiteral("ready COM%1 %2").arg(options.port).arg(line.SlavePath()));

    // Holds any incomplete line between reads. For example, reading "load\nfau" runs "load" and
    // keeps "fau" until its newline arrives.
    QByteArray pendingInput;
    if (options.useStdin) {
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(input, &QSocketNotifier::activated, [&] {
            char buffer[4096];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // An interrupted or spurious wake-up is ignored; the notifier fires again when data
            // arrives.
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                return;
            // At end of input, or on any other read error, the notifier is disabled first because
            // a descriptor at EOF would keep activating it.
            if (n <= 0) {
                input->setEnabled(false);
                QCoreApplication::quit();
                return;
            }
            pendingInput.append(buffer, n);
            for (qsizetype end = pendingInput.indexOf('\n'); end >= 0; end = pendingInput.indexOf('\n')) {
                // Trimming removes carriage returns and surrounding spaces, and a blank line is
                // skipped without printing any answer.
                const QString command = QString::fromUtf8(pendingInput.left(end)).trimmed();
                pendingInput.remove(0, end + 1);
                if (command.isEmpty())
                    continue;
                Print(control.Execute(command));
                if (control.QuitRequested())
                    QCoreApplication::quit();
            }
        });
    }
    // Returns the event loop's exit code once any quit path has run.
    return app.exec();
}
