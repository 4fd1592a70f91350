/*
 * Gathers the computer facts for the error report: the distribution name from the first existing
 * os-release file, the kernel release and the physical memory size. PrettyName finds the
 * PRETTY_NAME line and Unquote strips its shell quoting.
 */
#include "core/diagnostics/SystemFacts.h"

#include "core/text/TextCodec.h"

#include <QFileInfo>
#include <QSysInfo>
#include <stdexcept>
#include <unistd.h>

namespace {

// Undoes the quoting os-release allows: double or single quotes, and inside double quotes a
// backslash before $, ", \ or `.
QString Unquote(const QString& value) {
    // An unquoted value, or one whose first and last characters differ, is returned unchanged:
    // "Ubuntu" stays "Ubuntu", and so does "Ubuntu'.
    if (value.size() < 2 || value.front() != value.back() ||
        (value.front() != u'"' && value.front() != u'\''))
        return value;
    const QString inner = value.mid(1, value.size() - 2);
    // Single quotes allow no escapes, so their content is returned as it is.
    if (value.front() == u'\'')
        return inner;
    QString text;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        // A backslash before any other character is kept: "a\nb" keeps its backslash, "a\"b"
        // becomes a"b.
        if (inner[i] == u'\\' && i + 1 < inner.size() &&
            QStringLiteral("$\"\\`").contains(inner[i + 1]))
            ++i;
        text += inner[i];
    }
    return text;
}

qint64 PhysicalMemoryMb() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // When sysconf fails or reports nothing, the result is 1, the same as zero megabytes plus 1.
    if (pages <= 0 || pageSize <= 0)
        return 1;
    // 8 GiB, for example 2097152 pages of 4096 bytes, shifts down to 8192 MB, plus 1 gives 8193.
    return (qint64(pages) * pageSize >> 20) + 1;
}

} // namespace

QString PrettyName(const QString& osRelease) {
    const QString key = QStringLiteral("PRETTY_NAME=");
    for (const QString& line : SplitLines(osRelease)) {
        const QString trimmed = line.trimmed();
        // The first PRETTY_NAME line wins, and lines are trimmed before the key is matched.
        if (trimmed.startsWith(key))
            return Unquote(trimmed.mid(key.size()));
    }
    return {};
}

TSystemFacts ReadSystemFacts(const QStringList& osReleaseFiles) {
    TSystemFacts facts;
    for (const QString& path : osReleaseFiles) {
        if (!QFileInfo::exists(path))
            continue;
        try {
            facts.SystemName = PrettyName(ReadTextFile(path).text);
        } catch (const std::runtime_error&) {
            // unreadable: the system stays unnamed
        }
        // Only the first existing file is read: if it is unreadable or has no PRETTY_NAME, the
        // system stays unnamed and later files are not tried.
        break;
    }
    facts.ServicePack = QSysInfo::kernelVersion();
    facts.MemoryMb = PhysicalMemoryMb();
    return facts;
}
