#include "core/text/TextCodec.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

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
        if (unit >= kPrivateBase && unit < kPrivateBase + 256) {
            bytes.append(char(unit - kPrivateBase));
            continue;
        }
        bytes.append(encoder.encode(QStringView(&ch, 1)));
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
    if (!decoder.hasError() && whole.size() == bytes.size())
        return whole;
    decoder.resetState();
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const QString piece = decoder.decode(QByteArrayView(&byte, 1));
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
        // Runs of ASCII, the bulk of most files, eight bytes a step.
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
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else
            return false;
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += length;
    }
    return true;
}

DecodedText DecodeText(const QByteArray& bytes, const QString& ansiCodePage) {
    if (IsValidUtf8(bytes)) {
        const bool bom = bytes.startsWith(kUtf8Bom);
        const QByteArray body = bom ? bytes.mid(kUtf8Bom.size()) : bytes;
        return {QString::fromUtf8(body), {TextEncoding::Kind::Utf8, bom, {}}};
    }
    return {DecodeAnsi(bytes, ansiCodePage), TextEncoding::ansi(ansiCodePage)};
}

QByteArray EncodeText(const QString& text, const TextEncoding& encoding) {
    if (encoding.kind == TextEncoding::Kind::Ansi)
        return EncodeAnsi(text, encoding.ansiCodePage);
    const QByteArray body = text.toUtf8();
    return encoding.bom ? kUtf8Bom + body : body;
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
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString JoinLinesCrLf(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

DecodedText ReadTextFile(const QString& path, const QString& ansiCodePage) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    return DecodeText(file.readAll(), ansiCodePage);
}
