/*
 * Reads and writes the line lists of the pattern files and splits text into lines. Reading turns a
 * missing file, or any exception, into an empty list. Writing encodes the whole text first, then
 * creates the folder and replaces the file atomically.
 */
#include "core/codemodel/PatternFile.h"

#include "core/text/AtomicFile.h"
#include "core/text/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>

QStringList ReadPatternLines(const QString& path, const QString& ansiCodePage) {
    // A path that names a folder or nothing at all reads the same as a missing file: as no lines.
    if (!QFileInfo(path).isFile())
        return {};
    try {
        return SplitLines(ReadTextFile(path, ansiCodePage).text);
    } catch (const std::exception&) {
        return {};
    }
}

void WritePatternLines(const QString& path, const QStringList& lines, const QString& ansiCodePage) {
    const QByteArray bytes =
        EncodeTextReadingBack(JoinLinesCrLf(lines), TextEncoding::ansi(ansiCodePage));
    // A home without its Patterns folder gets one.
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteFileAtomically(path, bytes);
}

QStringList TextLines(const QString& text) {
    // CR LF is listed first, so it is matched as one break and not as two: "a\r\nb" gives "a" and
    // "b", and "a\n" gives "a" and "".
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(kLineEnd);
}
