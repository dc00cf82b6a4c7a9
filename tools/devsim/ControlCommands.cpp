/*
 * Runs the text commands of the simulator's control channel against the SimulatedLine and the
 * device engine it holds. Execute splits a line on blanks, looks up the first word in kCommands by
 * exact name, checks the argument count and calls that entry's handler through a member pointer.
 * Each handler returns one answer: "error: " with a reason, or a result marked with "ok"; help,
 * dump and live without arguments print their lines and end with a bare ok. Engine state is
 * reached only through m_line.WithEngine, and the kTypes views map byte, word, dword and float
 * onto whole memory cells.
 */
#include "ControlCommands.h"

#include "CedarPersonality.h"
#include "DeclaredFamily.h"
#include "MeterPersonality.h"
#include "ModbusPersonality.h"
#include "SimulatedLine.h"
#include "StrictNumber.h"

#include <QRegularExpression>

#include <bit>

namespace {

const QString kOk = QStringLiteral("ok");
// Shared by the help table and the fault command's own usage errors.
constexpr char16_t kFaultUsage[] = u"fault NAME [PARAM] [times N]";

QString Usage(const char16_t* usage)
{
    return QStringLiteral("usage: ") + QString::fromUtf16(usage);
}

QString Error(const QString& reason)
{
    return QStringLiteral("error: ") + reason;
}

// Results follow ok after one space: Ok("baud 9600") answers "ok baud 9600".
QString Ok(const QString& result)
{
    return kOk + u' ' + result;
}

// The typed views of the register memory: a value of `bits` bits over whole cells.
struct ValueType {
    const char16_t* name;
    // Must be a whole number of cells: a dword spans 4 cells of an 8-bit memory and 2 of a 16-bit
    // one.
    int bits;
    // The 32 bits are parsed and shown as an IEEE single-precision float instead of an integer.
    bool isFloat;
};

constexpr ValueType kTypes[] = {
    {u"byte", 8, false},
    {u"word", 16, false},
    {u"dword", 32, false},
    {u"float", 32, true},
};

const ValueType* FindType(QStringView name)
{
    // Exact, case-sensitive name match; nullptr for any other name.
    for (const ValueType& type : kTypes) {
        if (name == QStringView(type.name))
            return &type;
    }
    return nullptr;
}

// The type named by the optional argument, or one cell; error set when it does not fit.
const ValueType* TypeFor(const QStringList& arguments, int index, int cellBits, QString* error)
{
    // Without a type argument the view is one cell: byte on 8-bit memory, word otherwise.
    const ValueType* type = arguments.size() > index ? FindType(arguments[index]) : FindType(cellBits == 8 ? u"byte" : u"word");
    // An unknown name, or a view narrower than a cell such as byte on 16-bit memory, sets the
    // error.
    if (!type)
        *error = QStringLiteral("type must be byte, word, dword or float");
    else if (type->bits < cellBits)
        *error = QStringLiteral("this device's registers are %1 bits wide").arg(cellBits);
    // Callers pass an empty error string, so an empty one here means both checks passed.
    return type && error->isEmpty() ? type : nullptr;
}

QString FormatValue(const ValueType& type, uint32_t value)
{
    // Floats show nine significant digits, enough for the text to read back to the same bits.
    if (type.isFloat)
        return QString::asprintf("%.9g", static_cast<double>(std::bit_cast<float>(value)));
    // Hex padded to bits / 4 digits, then decimal: word 300 shows as 0x012C (300).
    return QString::asprintf("0x%0*X (%u)", type.bits / 4, value, value);
}

const LiveValueDeclaration* FindLiveValue(const DeclaredFamily& family, QStringView name)
{
    const std::span<const LiveValueDeclaration> declared = family.Declaration().liveValues;
    // Live values are found by exact name among the family's declared ones; nullptr if none
    // matches.
    const auto found =
        std::ranges::find_if(declared, [name](const LiveValueDeclaration& live) { return name == QStringView(live.name); });
    return found != declared.end() ? &*found : nullptr;
}

QString ShownLiveValue(const DeclaredFamily& family, const LiveValueDeclaration& live)
{
    // Float live values use the float view; all others use the 32-bit dword view.
    const ValueType& type = *FindType(live.isFloat ? u"float" : u"dword");
    return QString::fromUtf16(live.name) + u'=' + FormatValue(type, *family.LiveValue(live.name));
}

QString AllLiveValues(const DeclaredFamily& family)
{
    QString lines;
    for (const LiveValueDeclaration& live : family.Declaration().liveValues)
        lines += ShownLiveValue(family, live) + u'\n';
    return lines;
}

QString LiveValueNames(const DeclaredFamily& family)
{
    QStringList names;
    for (const LiveValueDeclaration& live : family.Declaration().liveValues)
        names << QString::fromUtf16(live.name);
    // A family that declares no live values is listed as none.
    return names.isEmpty() ? QStringLiteral("none") : names.join(u' ');
}

std::optional<uint32_t> ParseLiveValue(const LiveValueDeclaration& live, QStringView text)
{
    // Integers take the full 32-bit range; floats are parsed as reals and stored as the bits of
    // the nearest float.
    if (!live.isFloat)
        return ParseUnsigned(text, 0xFFFFFFFFu);
    if (const auto real = ParseReal(text))
        return std::bit_cast<uint32_t>(static_cast<float>(*real));
    return std::nullopt;
}

} // namespace

// Each entry holds the name, the minimum and maximum argument counts, the usage, the meaning and
// the handler; Execute answers a count outside the range with the usage. fault takes up to four
// words: NAME, PARAM, times and N.
const ControlCommands::Command ControlCommands::kCommands[] = {
    {u"help", 0, 0, u"help", u"this list", &ControlCommands::ShowHelp},
    {u"fault", 1, 4, kFaultUsage, u"misbehave on the next N replies (no N or 0: until changed)", &ControlCommands::SetFault},
    {u"meter", 1, 1, u"meter VALUE", u"the multimeter's reading", &ControlCommands::SetMeter},
    {u"get", 1, 2, u"get ADDR [TYPE]", u"read a register; TYPE byte, word, dword or float", &ControlCommands::Get},
    {u"set", 2, 3, u"set ADDR VALUE [TYPE]", u"write a register", &ControlCommands::Set},
    {u"live", 0, 2, u"live [NAME [VALUE]]", u"the family's live values, or set one", &ControlCommands::Live},
    {u"dump", 0, 0, u"dump", u"every non-zero register", &ControlCommands::Dump},
    {u"save", 0, 1, u"save [FILE]", u"write the memory (default: the --memory file)", &ControlCommands::Save},
    {u"load", 0, 1, u"load [FILE]", u"read the memory (default: the --memory file)", &ControlCommands::Load},
    {u"pacing", 1, 1, u"pacing on|off", u"real line timing or instant replies", &ControlCommands::SetPacing},
    {u"baud", 1, 1, u"baud N", u"the line's baud rate for pacing", &ControlCommands::SetBaud},
    {u"turnaround", 1, 1, u"turnaround MS", u"the device's delay before answering", &ControlCommands::SetTurnaround},
    {u"mode", 1, 1, u"mode Factory|User|Test", u"Cedar release mode (request framing)", &ControlCommands::SetMode},
    {u"password", 2, 2, u"password AA 55", u"Cedar frame password bytes", &ControlCommands::SetPasswords},
    {u"slave", 1, 1, u"slave N", u"Modbus slave address", &ControlCommands::SetSlave},
    {u"hang-up", 0, 0, u"hang-up", u"close the line now (unplug)", &ControlCommands::HangUp},
    {u"replug", 0, 0, u"replug", u"open a fresh line at the same port", &ControlCommands::Replug},
    {u"status", 0, 0, u"status", u"protocol, fault, timing and line", &ControlCommands::Status},
    {u"requests", 0, 0, u"requests", u"requests and bytes received since the start", &ControlCommands::Requests},
    {u"quit", 0, 0, u"quit", u"save the memory file, if any, and end", &ControlCommands::Quit},
};

ControlCommands::ControlCommands(SimulatedLine& line, QString memoryFile)
    : m_line(line), m_memoryFile(std::move(memoryFile))
{
}

QString ControlCommands::Help()
{
    // Indented as a table, so that help2man makes a list of it in the man page.
    QStringList lines;
    // Usages are padded to 30 characters so that the meanings form a column.
    for (const Command& command : kCommands)
        lines << QStringLiteral("  ") + QString::fromUtf16(command.usage).leftJustified(30) + QString::fromUtf16(command.meaning);
    lines << QString() << QStringLiteral("Faults (PARAM and its default in brackets):");
    QStringList faults;
    // Each fault is listed by name, with [PARAM=default] only when it takes a parameter.
    for (const FaultInfo& info : AllFaults()) {
        const QString parameter = QString::fromUtf16(info.parameterName);
        faults << QString::fromUtf16(info.name)
                      + (parameter.isEmpty() ? QString() : QStringLiteral(" [%1=%2]").arg(parameter).arg(info.defaultParameter));
    }
    lines << QStringLiteral("  ") + faults.join(QStringLiteral(", "));
    lines << QStringLiteral("  bad-crc: Cedar and Modbus; bad-complement: Cedar; wrong-echo: all but the meter;")
          << QStringLiteral("  hang-up closes the line instead of answering (replug brings it back);")
          << QStringLiteral("  chatter sends a noise byte every MS ms instead of answering, without end, until the")
          << QStringLiteral("  next request comes or a fault command (e.g. \"fault none\") changes the fault.");
    return lines.join(u'\n');
}

QString ControlCommands::Execute(const QString& commandLine)
{
    // Compiled once; runs of whitespace separate words and empty parts are dropped, so leading or
    // doubled blanks do no harm.
    static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
    QStringList words = commandLine.split(kBlanks, Qt::SkipEmptyParts);
    // A blank line reaches here, since splitting it leaves no words.
    if (words.isEmpty())
        return Error(QStringLiteral("empty command; try help"));
    const QString name = words.takeFirst();
    for (const Command& command : kCommands) {
        if (name != QStringView(command.name))
            continue;
        // The command name has already been taken off, so it is not counted among the arguments.
        if (words.size() < command.minArguments || words.size() > command.maxArguments)
            return Error(Usage(command.usage));
        // Calls the handler as a member of this object with the remaining words.
        return (this->*command.handler)(words);
    }
    return Error(QStringLiteral("unknown command %1; try help").arg(name));
}

QString ControlCommands::ShowHelp(const QStringList&)
{
    return Help() + u'\n' + kOk;
}

QString ControlCommands::SetFault(const QStringList& arguments)
{
    const FaultInfo* info = FindFault(arguments[0]);
    // The error lists every fault name, so a mistyped name can be corrected from the answer.
    if (!info)
        return Error(QStringLiteral("unknown fault %1; faults: %2").arg(arguments[0], FaultNames()));
    // Starts from the fault's default parameter and times 0, which the help text describes as
    // until changed.
    FaultSettings settings{info->fault, info->defaultParameter, 0};
    QStringList rest = arguments.mid(1);
    // times N is recognised only as the last two words: in fault NAME 5 times 3, times is 3 and 5
    // is left as the parameter.
    if (rest.size() >= 2 && rest[rest.size() - 2] == u"times") {
        const auto times = ParseUnsigned(rest.last(), 1000000);
        if (!times)
            return Error(QStringLiteral("times takes a count"));
        settings.times = static_cast<int>(*times);
        rest.resize(rest.size() - 2);
    }
    // Once times is removed, at most one word may remain, and only for a fault that names a
    // parameter.
    if (rest.size() > 1 || (rest.size() == 1 && QStringView(info->parameterName).isEmpty()))
        return Error(Usage(kFaultUsage));
    if (rest.size() == 1) {
        // The parameter is bounded by that fault's own maxParameter.
        const auto parameter = ParseUnsigned(rest[0], static_cast<uint32_t>(info->maxParameter));
        if (!parameter)
            return Error(QStringLiteral("%1 takes %2 from 0 to %3")
                             .arg(QString::fromUtf16(info->name), QString::fromUtf16(info->parameterName))
                             .arg(info->maxParameter));
        settings.parameter = static_cast<int>(*parameter);
    }
    QString error;
    // The engine may still refuse the settings; its error text becomes the answer.
    if (!m_line.WithEngine([&](DeviceEngine& engine) { return engine.SetFault(settings, &error); }))
        return Error(error);
    // The answer shows the settings as applied, the default parameter included.
    return Ok(QStringLiteral("fault %1 %2 times %3").arg(QString::fromUtf16(info->name)).arg(settings.parameter).arg(settings.times));
}

QString ControlCommands::SetMeter(const QStringList& arguments)
{
    const auto value = ParseReal(arguments[0]);
    if (!value)
        return Error(QStringLiteral("the reading must be a number"));
    const bool isMeter = m_line.WithEngine([&](DeviceEngine& engine) {
        MeterPersonality* meter = engine.PersonalityAs<MeterPersonality>();
        // Only a MeterPersonality takes a reading; a false from SetReading gives the same error as
        // a device of another kind.
        return meter && meter->SetReading(*value);
    });
    if (!isMeter)
        return Error(QStringLiteral("this device is not a multimeter"));
    // The reading is echoed as the meter formats it, without surrounding blanks.
    return Ok(QString::fromLatin1(MeterPersonality::FormatReading(*value).trimmed()));
}

QString ControlCommands::Get(const QStringList& arguments)
{
    return m_line.WithEngine([&](DeviceEngine& engine) {
        RegisterMemory& memory = engine.Memory();
        QString error;
        // The type is checked before the address, so its error is reported first when both are
        // wrong.
        const ValueType* type = TypeFor(arguments, 1, memory.CellBits(), &error);
        const auto address = ParseUnsigned(arguments[0], 0xFFFF);
        if (!type)
            return Error(error);
        if (!address)
            return Error(QStringLiteral("the address must be 0 to 65535"));
        // The cell count comes from the view: a float on 8-bit memory reads 4 cells, and on 16-bit
        // memory 2.
        const uint32_t value = memory.Read(static_cast<uint16_t>(*address), type->bits / memory.CellBits());
        // The answer names the address in four hex digits, such as 0x001A=, then the formatted
        // value.
        return Ok(QString::asprintf("0x%04X=", *address) + FormatValue(*type, value));
    });
}

QString ControlCommands::Set(const QStringList& arguments)
{
    return m_line.WithEngine([&](DeviceEngine& engine) {
        RegisterMemory& memory = engine.Memory();
        QString error;
        const ValueType* type = TypeFor(arguments, 2, memory.CellBits(), &error);
        const auto address = ParseUnsigned(arguments[0], 0xFFFF);
        if (!type)
            return Error(error);
        if (!address)
            return Error(QStringLiteral("the address must be 0 to 65535"));
        std::optional<uint32_t> value;
        if (type->isFloat) {
            // A float value is any real, narrowed to single precision and stored as its bits.
            if (const auto real = ParseReal(arguments[1]))
                value = std::bit_cast<uint32_t>(static_cast<float>(*real));
        } else {
            // The largest value of the view, computed in 64 bits so that a dword's 32-bit shift
            // stays defined: 255 for a byte, 65535 for a word.
            value = ParseUnsigned(arguments[1], static_cast<uint32_t>((uint64_t(1) << type->bits) - 1));
        }
        if (!value)
            return Error(QStringLiteral("the value does not fit a %1").arg(QString::fromUtf16(type->name)));
        memory.Write(static_cast<uint16_t>(*address), type->bits / memory.CellBits(), *value);
        return Ok(QString::asprintf("0x%04X=", *address) + FormatValue(*type, *value));
    });
}

QString ControlCommands::Live(const QStringList& arguments)
{
    return m_line.WithEngine([&](DeviceEngine& engine) {
        // Live values exist only for a DeclaredFamily; a device without a family fails the cast as
        // well.
        auto* family = dynamic_cast<DeclaredFamily*>(engine.Family());
        if (!family)
            return Error(QStringLiteral("this device has no family, so no live values"));
        if (arguments.isEmpty())
            return AllLiveValues(*family) + kOk;
        const LiveValueDeclaration* live = FindLiveValue(*family, arguments[0]);
        if (!live)
            return Error(QStringLiteral("%1 has no live value %2; it has: %3")
                             .arg(family->Name(), arguments[0], LiveValueNames(*family)));
        // With a value, the value is set first, and the answer shows it as the family reports it
        // afterwards.
        if (arguments.size() == 2) {
            const std::optional<uint32_t> bits = ParseLiveValue(*live, arguments[1]);
            if (!bits)
                return Error(QStringLiteral("%1 takes %2")
                                 .arg(arguments[0], live->isFloat ? QStringLiteral("a number")
                                                                  : QStringLiteral("a whole number from 0 to 4294967295")));
            family->SetLiveValue(live->name, *bits);
        }
        return Ok(ShownLiveValue(*family, *live));
    });
}

QString ControlCommands::Dump(const QStringList&)
{
    const QString text = m_line.WithEngine([](DeviceEngine& engine) { return engine.Memory().ToText(); });
    return text + kOk;
}

QString ControlCommands::Save(const QStringList& arguments)
{
    // Save and Load resolve their file through the same MemoryPath, so both use the same default.
    const QString path = MemoryPath(arguments);
    if (path.isEmpty())
        return Error(QStringLiteral("no file given and no --memory file"));
    QString error;
    if (!m_line.WithEngine([&](DeviceEngine& engine) { return engine.Memory().Save(path, &error); }))
        return Error(error);
    return Ok(QStringLiteral("saved ") + path);
}

QString ControlCommands::Load(const QStringList& arguments)
{
    const QString path = MemoryPath(arguments);
    if (path.isEmpty())
        return Error(QStringLiteral("no file given and no --memory file"));
    QString error;
    if (!m_line.WithEngine([&](DeviceEngine& engine) { return engine.Memory().Load(path, &error); }))
        return Error(error);
    return Ok(QStringLiteral("loaded ") + path);
}

QString ControlCommands::SetPacing(const QStringList& arguments)
{
    // Only the exact words on and off are accepted.
    if (arguments[0] != u"on" && arguments[0] != u"off")
        return Error(QStringLiteral("pacing on or pacing off"));
    // The timing is rebuilt from the current one with only pacing changed; SetBaud and
    // SetTurnaround keep the other two settings the same way.
    const LineTiming old = m_line.Timing();
    m_line.SetTiming(LineTiming(old.BaudRate(), arguments[0] == u"on", old.TurnaroundMs()));
    return Ok(QStringLiteral("pacing ") + arguments[0]);
}

QString ControlCommands::SetBaud(const QStringList& arguments)
{
    const auto baud = ParseUnsigned(arguments[0], 4000000);
    // ParseUnsigned bounds only the top, so the lower limit of 50 is checked here.
    if (!baud || *baud < 50)
        return Error(QStringLiteral("the baud rate must be 50 to 4000000"));
    const LineTiming old = m_line.Timing();
    m_line.SetTiming(LineTiming(static_cast<int>(*baud), old.Paced(), old.TurnaroundMs()));
    return Ok(QStringLiteral("baud %1").arg(*baud));
}

QString ControlCommands::SetTurnaround(const QStringList& arguments)
{
    const auto ms = ParseUnsigned(arguments[0], 60000);
    if (!ms)
        return Error(QStringLiteral("the turnaround must be 0 to 60000 ms"));
    const LineTiming old = m_line.Timing();
    m_line.SetTiming(LineTiming(old.BaudRate(), old.Paced(), static_cast<int>(*ms)));
    return Ok(QStringLiteral("turnaround %1 ms").arg(*ms));
}

QString ControlCommands::SetMode(const QStringList& arguments)
{
    // The name must match exactly, so user or FACTORY is refused.
    const auto mode = CedarPersonality::ReleaseModeFromName(arguments[0]);
    if (!mode)
        return Error(QStringLiteral("the mode must be Factory, User or Test"));
    // The mode changes which header and trailer later requests must carry; replies keep 0xAA and
    // 0x55.
    const bool isCedar = m_line.WithEngine([&](DeviceEngine& engine) {
        CedarPersonality* cedar = engine.PersonalityAs<CedarPersonality>();
        if (cedar)
            cedar->SetMode(*mode);
        return cedar != nullptr;
    });
    return isCedar ? Ok(QStringLiteral("mode ") + arguments[0]) : Error(QStringLiteral("this device is not a Cedar device"));
}

QString ControlCommands::SetPasswords(const QStringList& arguments)
{
    const auto header = ParseUnsigned(arguments[0], 0xFF);
    const auto trailer = ParseUnsigned(arguments[1], 0xFF);
    // Either byte out of range refuses both, and nothing changes.
    if (!header || !trailer)
        return Error(QStringLiteral("the password bytes must be 0 to 255"));
    const bool isCedar = m_line.WithEngine([&](DeviceEngine& engine) {
        CedarPersonality* cedar = engine.PersonalityAs<CedarPersonality>();
        if (cedar)
            cedar->SetPasswords(static_cast<uint8_t>(*header), static_cast<uint8_t>(*trailer));
        return cedar != nullptr;
    });
    return isCedar ? Ok(QString::asprintf("password 0x%02X 0x%02X", *header, *trailer))
                   : Error(QStringLiteral("this device is not a Cedar device"));
}

QString ControlCommands::SetSlave(const QStringList& arguments)
{
    const auto slave = ParseUnsigned(arguments[0], 247);
    // 0 is the Modbus broadcast address, so only 1 to 247 name a single slave.
    if (!slave || *slave == 0)
        return Error(QStringLiteral("the slave address must be 1 to 247"));
    const bool isModbus = m_line.WithEngine([&](DeviceEngine& engine) {
        ModbusPersonality* modbus = engine.PersonalityAs<ModbusPersonality>();
        if (modbus)
            modbus->SetSlave(static_cast<uint8_t>(*slave));
        return modbus != nullptr;
    });
    return isModbus ? Ok(QStringLiteral("slave %1").arg(*slave)) : Error(QStringLiteral("this device is not a Modbus device"));
}

QString ControlCommands::HangUp(const QStringList&)
{
    return m_line.HangUp() ? kOk : Error(QStringLiteral("the line did not respond"));
}

QString ControlCommands::Replug(const QStringList&)
{
    if (!m_line.Replug())
        return Error(QStringLiteral("cannot open a new line: ") + m_line.ErrorString());
    // The answer is the path of the newly opened line.
    return Ok(m_line.SlavePath());
}

QString ControlCommands::Status(const QStringList&)
{
    // Line timing is read outside the engine call; the protocol and fault are read inside it.
    const LineTiming timing = m_line.Timing();
    const QString device = m_line.WithEngine([](DeviceEngine& engine) {
        const FaultSettings& fault = engine.CurrentFault();
        return QStringLiteral("%1, fault %2 %3 times %4")
            .arg(engine.Personality().Name(), QString::fromUtf16(InfoOf(fault.fault).name))
            .arg(fault.parameter)
            .arg(fault.times);
    });
    // A closed line shows as hung up in place of its path.
    return Ok(QStringLiteral("%1, %2 baud, pacing %3, turnaround %4 ms, line %5")
                  .arg(device)
                  .arg(timing.BaudRate())
                  .arg(timing.Paced() ? QStringLiteral("on") : QStringLiteral("off"))
                  .arg(timing.TurnaroundMs())
                  .arg(m_line.IsOpen() ? m_line.SlavePath() : QStringLiteral("hung up")));
}

QString ControlCommands::Requests(const QStringList&)
{
    return m_line.WithEngine([](DeviceEngine& engine) {
        return Ok(QStringLiteral("%1 requests, %2 bytes").arg(engine.RequestsReceived()).arg(engine.BytesReceived()));
    });
}

QString ControlCommands::Quit(const QStringList&)
{
    // Only raises m_quit and answers a bare ok.
    m_quit = true;
    return kOk;
}
