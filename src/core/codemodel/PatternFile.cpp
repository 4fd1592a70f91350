#include "core/codemodel/PatternFile.h"

#include "core/text/AtomicFile.h"
#include "core/text/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>

QStringList ReadPatternLines(const QString& path, const QString& ansiCodePage) {
    if (!QFileInfo(path).isFile())
        return {};
    try {
        return SplitLines(ReadTextFile(path, ansiCodePage).text);
    } catch (const std::exception&) {
        return {};
    }
}

void WritePatternLines(const QString& path, const QStringList& lines, const QString& ansiCodePage) {
    const QString text = JoinLinesCrLf(lines);
    const TextEncoding ansi = TextEncoding::ansi(ansiCodePage);
    QByteArray bytes = EncodeText(text, ansi);
    if (DecodeAnsi(bytes, ansiCodePage) != text)
        bytes = EncodeText(text, TextEncoding::utf8());
    // A home without its Patterns folder gets one.
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteFileAtomically(path, bytes);
}

QStringList TextLines(const QString& text) {
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(kLineEnd);
}
