/*
 * Detects and converts the encodings text files are read and written in: UTF-16 with a byte order
 * mark, strict UTF-8, or a single-byte ANSI code page. DecodeText tries them in that order and
 * records the choice in a TextEncoding that EncodeText and EncodeUtf8Text follow when saving.
 * Bytes a code page leaves undefined travel through private-use characters, so an ANSI file
 * survives the round trip. SplitLines and WithCrLfLineEnds bring text to CR LF form, and
 * ReadTextFile reads a whole file and decodes it, throwing on failure.
 */
#include "core/text/TextCodec.h"

#include "core/text/FileErrors.h"
#include "core/text/LineBreaks.h"
#include "core/text/WholeFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
const QByteArray kUtf16LeBom("\xFF\xFE", 2);
const QByteArray kUtf16BeBom("\xFE\xFF", 2);

// The text of UTF-16 bytes after their byte order mark; nothing unless every unit pairs up, so
// that the text goes into the editor and back unchanged.
std::optional<QString> DecodeUtf16(QByteArrayView body, bool bigEndian) {
    // An odd byte count cannot be whole UTF-16 units, so the caller moves on to the other
    // decodings.
    if (body.size() % 2 != 0)
        return std::nullopt;
    QString text(body.size() / 2, Qt::Uninitialized);
    if (bigEndian)
        qFromBigEndian<char16_t>(body.data(), text.size(), text.data());
    else
        qFromLittleEndian<char16_t>(body.data(), text.size(), text.data());
    // An unpaired surrogate fails this test, and such bytes are not taken as UTF-16.
    if (!QStringView(text).isValidUtf16())
        return std::nullopt;
    return text;
}

QByteArray EncodeUtf16(const QString& text, bool bigEndian) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if (bigEndian)
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return (bigEndian ? kUtf16BeBom : kUtf16LeBom) + bytes;
}

// Bytes a code page leaves undefined decode to the private-use area and back, so nothing is lost.
constexpr char16_t kPrivateBase = 0xF700;

QByteArray EncodeAnsi(const QString& text, const QString& codePage) {
    QStringEncoder encoder(codePage.toLatin1().constData());
    if (!encoder.isValid())
        encoder = QStringEncoder("windows-1251");
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const char16_t unit = ch.unicode();
        // A private-use character from DecodeAnsi becomes its byte again: U+F798 is written as
        // byte 0x98.
        if (unit >= kPrivateBase && unit < kPrivateBase + 256) {
            bytes.append(char(unit - kPrivateBase));
            continue;
        }
        bytes.append(encoder.encode(QStringView(&ch, 1)));
        // Each character is encoded on its own, and the state is cleared so nothing from one
        // character carries to the next.
        encoder.resetState();
    }
    return bytes;
}

} // namespace

QString DecodeAnsi(const QByteArray& bytes, const QString& codePage) {
    QStringDecoder decoder(codePage.toLatin1().constData());
    if (!decoder.isValid())
        decoder = QStringDecoder("windows-1251");
    // Single-byte code pages give one character a byte; fall back to byte-wise decoding only when
    // some byte is undefined.
    QString whole = decoder.decode(bytes);
    // A single-byte code page gives exactly one character per byte; an error or a size mismatch
    // means some byte is undefined, and the bytes are decoded again one at a time.
    if (!decoder.hasError() && whole.size() == bytes.size())
        return whole;
    decoder.resetState();
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const QString piece = decoder.decode(QByteArrayView(&byte, 1));
        // An undefined byte becomes the private-use character 0xF700 plus its value, which
        // EncodeAnsi turns back into the same byte; the reset keeps the failure from affecting the
        // next byte.
        if (decoder.hasError() || piece.size() != 1) {
            decoder.resetState();
            text.append(QChar(char16_t(kPrivateBase + static_cast<unsigned char>(byte))));
        } else {
            text.append(piece);
        }
    }
    return text;
}

bool IsValidUtf8(const QByteArray& bytes) {
    // Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        // Runs of ASCII, the bulk of most files, 32 bytes a step, then eight.
        if (end - p >= 32) {
            std::uint64_t words[4];
            std::memcpy(words, p, sizeof words);
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull) == 0) {
                p += 32;
                continue;
            }
        }
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and like a stray
        // continuation byte or anything from 0xF5 up they are rejected below.
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            // After E0 a second byte from A0 rules out overlong forms; after ED one up to 9F rules
            // out surrogates.
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            // After F0 a second byte from 90 rules out overlong forms; after F4 one up to 8F keeps
            // the value at most U+10FFFF.
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else
            return false;
        // A sequence cut off by the end of the bytes fails here, before any byte past the end is
        // read.
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += length;
    }
    return true;
}

bool StartsWithUtf16Bom(const QByteArray& bytes) {
    return bytes.startsWith(kUtf16LeBom) || bytes.startsWith(kUtf16BeBom);
}

DecodedText DecodeText(const QByteArray& bytes, const QString& ansiCodePage) {
    // Little endian is tried first; a BOM whose body fails DecodeUtf16 falls through to the UTF-8
    // and ANSI checks.
    for (const bool bigEndian : {false, true}) {
        if (!bytes.startsWith(bigEndian ? kUtf16BeBom : kUtf16LeBom))
            continue;
        if (std::optional<QString> text = DecodeUtf16(QByteArrayView(bytes).sliced(2), bigEndian))
            return {
                *text,
                {bigEndian ? TextEncoding::Kind::Utf16Be : TextEncoding::Kind::Utf16Le, true, {}}};
    }
    if (IsValidUtf8(bytes)) {
        const bool bom = bytes.startsWith(kUtf8Bom);
        const QByteArray body = bom ? bytes.mid(kUtf8Bom.size()) : bytes;
        return {QString::fromUtf8(body), {TextEncoding::Kind::Utf8, bom, {}}};
    }
    // Only ANSI-decoded text is marked binary; a zero byte inside valid UTF-8 leaves it text.
    const bool binary = std::memchr(bytes.constData(), 0, size_t(bytes.size())) != nullptr;
    return {DecodeAnsi(bytes, ansiCodePage), TextEncoding::ansi(ansiCodePage), binary};
}

QByteArray EncodeText(const QString& text, const TextEncoding& encoding) {
    switch (encoding.kind) {
    case TextEncoding::Kind::Ansi:
        return EncodeAnsi(text, encoding.ansiCodePage);
    case TextEncoding::Kind::Utf16Le:
    case TextEncoding::Kind::Utf16Be:
        return EncodeUtf16(text, encoding.kind == TextEncoding::Kind::Utf16Be);
    case TextEncoding::Kind::Utf8:
        break;
    }
    return EncodeUtf8Text(text.toUtf8(), encoding);
}

QByteArray EncodeTextReadingBack(const QString& text, const TextEncoding& encoding) {
    const QByteArray bytes = EncodeText(text, encoding);
    // A text that decodes back differently, for example ANSI bytes that also form valid UTF-8, is
    // saved as UTF-8 without a byte order mark.
    if (encoding.kind == TextEncoding::Kind::Ansi &&
        DecodeText(bytes, encoding.ansiCodePage).text != text)
        return EncodeText(text, TextEncoding::utf8());
    return bytes;
}

QByteArray EncodeUtf8Text(const QByteArray& utf8, const TextEncoding& encoding) {
    if (encoding.kind != TextEncoding::Kind::Utf8)
        return EncodeText(QString::fromUtf8(utf8), encoding);
    return encoding.bom ? kUtf8Bom + utf8 : utf8;
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // A CR LF is one break, so "a\r\nb\n" splits into "a" and "b", "a\n\nb" into "a", "" and
        // "b", and empty text into no lines.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString JoinLinesCrLf(const QStringList& lines) {
    return JoinLines(lines, LineBreak::CrLf);
}

QString WithCrLfLineEnds(const QString& text) {
    // A text with a lone LF or CR is rebuilt line by line; one with only CR LF or no breaks at all
    // is kept, gaining CR LF when it does not end in LF, so "abc" becomes "abc\r\n".
    if (!CountLineBreaks(text).OnlyOf(LineBreak::CrLf))
        return JoinLinesCrLf(SplitLines(text));
    // The editor's last line often has no line end of its own.
    return text.isEmpty() || text.endsWith(u'\n') ? text : text + QStringLiteral("\r\n");
}

DecodedText ReadTextFile(const QString& path, const QString& ansiCodePage) {
    QByteArray bytes;
    const int descriptor =
        open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A nonzero result of ReadWholeFile is taken as an errno value, like open's failure, so both
    // are named through FileErrorReason; the descriptor is closed before anything is thrown.
    const int error = descriptor < 0 ? errno : ReadWholeFile(descriptor, bytes);
    if (descriptor >= 0)
        close(descriptor);
    if (error != 0)
        throw std::runtime_error(QStringLiteral("Не удалось прочитать файл \"%1\": %2")
                                     .arg(path, FileErrorReason(error))
                                     .toStdString());
    return DecodeText(bytes, ansiCodePage);
}
