#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How a text file's bytes were decoded, so it can be written back the same way.
struct TextEncoding {
    enum class Kind { Utf8, Ansi };
    Kind kind = Kind::Utf8;
    bool bom = false;     // a UTF-8 byte order mark was present
    QString ansiCodePage; // the code page used when kind is Ansi

    static TextEncoding utf8() { return {}; }
    static TextEncoding ansi(const QString& codePage) { return {Kind::Ansi, false, codePage}; }
    bool operator==(const TextEncoding&) const = default;
};

struct DecodedText {
    QString text;
    TextEncoding encoding;
};

inline const QString kDefaultAnsiCodePage = QStringLiteral("windows-1251");

// Valid UTF-8 (pure ASCII included, a BOM allowed) decodes as UTF-8, anything else through the
// ANSI code page. Every byte of an ANSI text survives a round trip through EncodeText.
DecodedText DecodeText(const QByteArray& bytes, const QString& ansiCodePage = kDefaultAnsiCodePage);
QByteArray EncodeText(const QString& text, const TextEncoding& encoding);
// The bytes through the ANSI code page alone, one character a byte.
QString DecodeAnsi(const QByteArray& bytes, const QString& codePage);
bool IsValidUtf8(const QByteArray& bytes);

// CR LF, a lone LF and a lone CR each end a line; a final line break adds no empty last line.
QStringList SplitLines(const QString& text);
// Every line, the last one included, followed by CR LF.
QString JoinLinesCrLf(const QStringList& lines);

// Reads a text file with DecodeText; throws FileReadError when it cannot be read.
DecodedText ReadTextFile(const QString& path, const QString& ansiCodePage = kDefaultAnsiCodePage);
