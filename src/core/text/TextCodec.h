#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How a text file's bytes were decoded, so it can be written back the same way.
struct TextEncoding {
    enum class Kind { Utf8, Ansi, Utf16Le, Utf16Be };
    Kind kind = Kind::Utf8;
    bool bom = false;     // a byte order mark was present (always, for UTF-16)
    QString ansiCodePage; // the code page used when kind is Ansi

    static TextEncoding utf8() { return {}; }
    static TextEncoding ansi(const QString& codePage) { return {Kind::Ansi, false, codePage}; }
    bool operator==(const TextEncoding&) const = default;
};

struct DecodedText {
    QString text;
    TextEncoding encoding;
    // Zero bytes in what is neither UTF-8 nor UTF-16: decoded through the code page, byte for
    // byte, so that it is written back unchanged; its line breaks must be kept as they are.
    bool binary = false;
};

inline const QString kDefaultAnsiCodePage = QStringLiteral("windows-1251");

// UTF-16 with its byte order mark decodes as UTF-16 (little or big endian); valid UTF-8 (pure
// ASCII included, a BOM allowed) as UTF-8; anything else through the ANSI code page. Every byte
// of an ANSI text survives a round trip through EncodeText.
DecodedText DecodeText(const QByteArray& bytes, const QString& ansiCodePage = kDefaultAnsiCodePage);
QByteArray EncodeText(const QString& text, const TextEncoding& encoding);
// EncodeText of a text given in UTF-8; a UTF-8 encoding takes the bytes as they are.
QByteArray EncodeUtf8Text(const QByteArray& utf8, const TextEncoding& encoding);
// EncodeText, but UTF-8 in place of an ANSI code page whose bytes would not read back through
// DecodeText as `text`: a character the code page lacks, or bytes that pass for UTF-8 or start
// like UTF-16. No character the user typed is lost.
QByteArray EncodeTextReadingBack(const QString& text, const TextEncoding& encoding);
// The bytes through the ANSI code page alone, one character a byte.
QString DecodeAnsi(const QByteArray& bytes, const QString& codePage);
bool IsValidUtf8(const QByteArray& bytes);
// The bytes begin with a UTF-16 byte order mark, little or big endian.
bool StartsWithUtf16Bom(const QByteArray& bytes);

// CR LF, a lone LF and a lone CR each end a line; a final line break adds no empty last line.
QStringList SplitLines(const QString& text);
// Every line, the last one included, followed by CR LF: the form texts take inside the program.
QString JoinLinesCrLf(const QStringList& lines);
// JoinLinesCrLf(SplitLines(text)), without splitting a text whose lines end with CR LF already,
// as the editor's do: such a text is kept uncopied unless its last line needs its line end.
QString WithCrLfLineEnds(const QString& text);

// Reads a text file with DecodeText; throws std::runtime_error, naming the file and the reason in
// Russian, when it cannot be read.
DecodedText ReadTextFile(const QString& path, const QString& ansiCodePage = kDefaultAnsiCodePage);
