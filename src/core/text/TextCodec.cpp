#include "text/TextCodec.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <stdexcept>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

// Bytes a code page leaves undefined decode to the private-use area and back, so nothing is lost.
constexpr char16_t kPrivateBase = 0xF700;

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

bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: the bytes are only decoded when the result becomes a QString.
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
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
