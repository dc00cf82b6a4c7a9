/*
 * Wraps TinyXML for the configuration files. Loading and parsing first check the nesting depth on
 * the raw bytes, then parse as legacy encoding. Each call records why it failed in a per-thread
 * string that LastXmlProblem returns; RejectXml overwrites that string for documents that parse
 * but are refused. Values arrive as code page 936 bytes and are decoded to QString, with pure
 * ASCII taking a Latin-1 shortcut. Saving writes a temporary file beside the target, forces it to
 * disk, then renames it over the target, and removes the temporary on any failure.
 */
#include "XmlFile.h"

#include "CodePage.h"
#include "ConfigLog.h"
#include "CrtNumber.h"
#include "XmlNesting.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Thread-local, so a reason kept on one thread is never returned by LastXmlProblem on another.
thread_local QString t_lastProblem;

std::FILE* OpenFile(const QString& path, const char* mode)
{
#ifdef _WIN32
    // The wide-character open takes the UTF-16 path directly, so names outside the ANSI code page
    // still open; the mode is widened the same way.
    return _wfopen(reinterpret_cast<const wchar_t*>(path.utf16()), QString::fromLatin1(mode).toStdWString().c_str());
#else
    return std::fopen(QFile::encodeName(path).constData(), mode);
#endif
}

bool SyncToDisk(std::FILE* file)
{
#ifdef _WIN32
    // Pushes the operating system's buffers to the device, after fflush has emptied the C
    // library's.
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

std::filesystem::path FileSystemPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

bool IsAscii(const char* bytes, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        // A byte at or above 0x80 means the text is not plain ASCII and needs the code page
        // decoder.
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    }
    return true;
}

// Numbers are by far the most frequent values (the graduation tables hold thousands),
// and nearly always short ASCII: convert those without building a QString.
template <typename Convert>
auto ConvertNumber(const char* ansiBytes, Convert convert)
{
    if (!ansiBytes)
        return convert(QStringView());
    constexpr size_t kShortText = 64;
    const size_t length = std::strlen(ansiBytes);
    // Up to 64 ASCII bytes are widened one to one into the stack buffer, e.g. "-12.5" becomes five
    // UTF-16 units; longer or non-ASCII text goes through XmlValue.
    if (length <= kShortText && IsAscii(ansiBytes, length)) {
        char16_t wide[kShortText];
        for (size_t i = 0; i < length; ++i)
            wide[i] = static_cast<char16_t>(ansiBytes[i]);
        return convert(QStringView(wide, static_cast<qsizetype>(length)));
    }
    return convert(QStringView(XmlValue(ansiBytes)));
}

QByteArray ReadWholeFile(std::FILE* file)
{
    QByteArray bytes;
    char chunk[65536];
    size_t read = 0;
    // Reads in 64 KiB chunks until fread returns 0, at end of file or on error; these bytes feed
    // only the nesting check.
    while ((read = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.append(chunk, static_cast<qsizetype>(read));
    return bytes;
}

// Marks the document as failed, with the reason kept for LastXmlProblem, when the text
// nests too deep for the parser's recursion.
bool RefuseDeepNesting(QByteArrayView text, TiXmlDocument& document)
{
    const XmlNesting nesting = DeepestXmlNesting(text, kMaxXmlNesting + 1);
    if (nesting.depth <= kMaxXmlNesting)
        return false;
    // Setting an error makes Error() true, so KeepProblemOf reports failure but keeps the more
    // precise reason written here.
    document.SetError(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_ENCODING_LEGACY);
    t_lastProblem = QStringLiteral("line %1: elements nested deeper than %2 levels")
                        .arg(LineAtOffset(text, nesting.offset))
                        .arg(kMaxXmlNesting);
    return true;
}

// True for a document without error; otherwise keeps why, unless the guard already did.
bool KeepProblemOf(const TiXmlDocument& document)
{
    if (!document.Error())
        return true;
    if (t_lastProblem.isEmpty())
        t_lastProblem = XmlErrorText(document);
    return false;
}

// The whole document into a new file: TinyXML's own layout, flushed to the disk.
bool WriteDocument(const TiXmlDocument& document, const QString& path)
{
    std::FILE* file = OpenFile(path, "w");
    if (!file)
        return false;
    bool written = document.SaveFile(file);
    // Each step runs even after an earlier one fails, so the file is always closed; written stays
    // true only if save, flush, sync and close all succeed.
    written = std::fflush(file) == 0 && written;
    written = SyncToDisk(file) && written;
    written = std::fclose(file) == 0 && written;
    return written;
}

} // namespace

bool LoadXmlFile(const QString& path, TiXmlDocument& document)
{
    // Cleared first so a reason left by an earlier file is not reported for this one.
    t_lastProblem.clear();
    std::FILE* file = OpenFile(path, "rb");
    if (!file) {
        // An unopenable file is recorded as a TinyXML error, so it takes the same reporting path
        // as a parse error.
        document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    } else {
        // TinyXML reads the file again from its start, with its own line-end handling.
        if (!RefuseDeepNesting(ReadWholeFile(file), document))
            document.LoadFile(file, TIXML_ENCODING_LEGACY);
        std::fclose(file);
    }
    if (KeepProblemOf(document))
        return true;
    qCWarning(lcConfigFiles).noquote() << path << t_lastProblem;
    return false;
}

bool ParseXmlText(const QByteArray& ansiText, TiXmlDocument& document)
{
    t_lastProblem.clear();
    // The same depth guard as file loading, applied to the bytes in memory.
    if (!RefuseDeepNesting(ansiText, document))
        document.Parse(ansiText.constData(), nullptr, TIXML_ENCODING_LEGACY);
    return KeepProblemOf(document);
}

QString XmlErrorText(const TiXmlDocument& document)
{
    // TinyXML knows no position for an error at the end of the text (a truncated file).
    if (document.ErrorId() == TiXmlBase::TIXML_ERROR_OPENING_FILE || document.ErrorRow() < 1)
        return QString::fromLatin1(document.ErrorDesc());
    return QString::asprintf("line %d, column %d: %s", document.ErrorRow(), document.ErrorCol(),
                             document.ErrorDesc());
}

bool RejectXml(const QString& path, const TiXmlNode& node, const char* reason)
{
    // Replaces any reason left by the load, so LastXmlProblem reports the refusal with the node's
    // row.
    t_lastProblem = QStringLiteral("line %1: %2").arg(node.Row()).arg(QLatin1String(reason));
    qCWarning(lcConfigFiles).noquote() << path << t_lastProblem;
    return false;
}

QString LastXmlProblem()
{
    return t_lastProblem;
}

QString XmlValue(const char* ansiBytes)
{
    if (!ansiBytes)
        return QString();
    const size_t length = std::strlen(ansiBytes);
    // Pure ASCII reads the same in Latin-1 and in code page 936, so it skips the code page
    // conversion.
    if (IsAscii(ansiBytes, length))
        return QString::fromLatin1(ansiBytes, static_cast<qsizetype>(length));
    return FromAnsi(QByteArray(ansiBytes, static_cast<qsizetype>(length)));
}

QString XmlText(const TiXmlElement& element)
{
    return XmlValue(element.GetText());
}

QString XmlAttribute(const TiXmlElement& element, const char* name)
{
    return XmlValue(element.Attribute(name));
}

int XmlInt(const char* ansiBytes)
{
    return ConvertNumber(ansiBytes, [](QStringView text) { return CrtToLong(text); });
}

double XmlDouble(const char* ansiBytes)
{
    return ConvertNumber(ansiBytes, [](QStringView text) { return CrtToDouble(text); });
}

std::string ToXmlBytes(const QString& text)
{
    return ToAnsi(text).toStdString();
}

void AddXmlDeclaration(TiXmlDocument& document)
{
    document.LinkEndChild(new TiXmlDeclaration("1.0", "GB2312", ""));
}

TiXmlElement* AddTextElement(TiXmlNode& parent, const char* name, const QString& text)
{
    auto* element = new TiXmlElement(name);
    // Linking hands ownership to the parent: TinyXML deletes linked children together with their
    // parent.
    element->LinkEndChild(new TiXmlText(ToXmlBytes(text)));
    parent.LinkEndChild(element);
    return element;
}

QString TemporarySavePath(const QString& path)
{
    // Appending the process id gives each running instance its own temporary, e.g.
    // "a.xml.4120.tmp".
    return QStringLiteral("%1.%2.tmp").arg(path).arg(QCoreApplication::applicationPid());
}

bool SaveXmlFileAtomically(const TiXmlDocument& document, const QString& path)
{
    const QFileInfo target(path);
    // A missing target is allowed, so a first save creates the file.
    if (target.exists() && !target.isWritable()) {
        qCWarning(lcConfigFiles) << "not saved, the file is read-only:" << path;
        return false;
    }
    const QString temporary = TemporarySavePath(path);
    if (!WriteDocument(document, temporary)) {
        qCWarning(lcConfigFiles) << "not saved, cannot write" << temporary;
        // The partial temporary is removed, so a failed save leaves nothing beside the target.
        QFile::remove(temporary);
        return false;
    }
    std::error_code error;
    // Until this rename succeeds, the old target is untouched.
    std::filesystem::rename(FileSystemPath(temporary), FileSystemPath(path), error);
    if (error) {
        qCWarning(lcConfigFiles) << "not saved, cannot replace" << path << QString::fromStdString(error.message());
        QFile::remove(temporary);
        return false;
    }
    return true;
}
