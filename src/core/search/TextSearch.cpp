#include "core/search/TextSearch.h"

#include "core/text/ByteLineCursor.h"

#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

constexpr std::array<bool, 256> kWordDelimiters = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {9, 10, 13, 32, 33, 34, 58, 59, 61, 63, 123, 124, 125})
        table[c] = true;
    for (int c = 39; c <= 47; ++c)
        table[c] = true;
    for (int c = 91; c <= 94; ++c)
        table[c] = true;
    return table;
}();

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool IsAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

// The bytes searched: the file's own bytes, or its text decoded, lines joined by CR LF and a CR
// LF after the last line, as UTF-8. `start` skips a UTF-8 byte order mark.
struct Haystack {
    const QByteArray* raw = nullptr;
    QByteArray converted;
    LineBreakCounts convertedLineBreaks; // of the decoded text, before its lines were joined
    bool zeroInText = false;             // the decoded text holds a zero character
    const char* data = nullptr;
    qsizetype size = 0;
    qsizetype start = 0;
    QString ansiCodePage;
    mutable std::optional<TextEncoding> encoding; // of the file, found when first needed

    const TextEncoding& Encoding() const {
        if (!encoding)
            encoding = IsValidUtf8(*raw)
                           ? TextEncoding{TextEncoding::Kind::Utf8, raw->startsWith(kUtf8Bom), {}}
                           : TextEncoding::ansi(ansiCodePage);
        return *encoding;
    }
    bool BytesAreUtf8() const {
        return !converted.isNull() || Encoding().kind == TextEncoding::Kind::Utf8;
    }
    bool EndsWithLineBreak() const {
        return size > 0 && (data[size - 1] == '\n' || data[size - 1] == '\r');
    }
};

Haystack Prepare(const QByteArray& fileBytes, bool rawBytes, const QString& ansiCodePage) {
    Haystack h;
    h.raw = &fileBytes;
    h.ansiCodePage = ansiCodePage;
    if (rawBytes) {
        h.data = fileBytes.constData();
        h.size = fileBytes.size();
        if (fileBytes.startsWith(kUtf8Bom) && h.Encoding().bom)
            h.start = kUtf8Bom.size();
        return h;
    }
    const DecodedText decoded = DecodeText(fileBytes, ansiCodePage);
    h.encoding = decoded.encoding;
    h.convertedLineBreaks = CountLineBreaks(decoded.text);
    h.zeroInText = decoded.text.contains(QChar(0));
    h.converted = JoinLinesCrLf(SplitLines(decoded.text)).toUtf8();
    h.data = h.converted.constData();
    h.size = h.converted.size();
    return h;
}

// The first hit at or after `from`, or -1.
qsizetype NextHit(const Haystack& h, const BytePattern& pattern, bool wholeWords, qsizetype from) {
    const qsizetype n = pattern.Size();
    for (qsizetype p = pattern.IndexIn(h.data, h.size, from); p >= 0;
         p = pattern.IndexIn(h.data, h.size, p + n)) {
        if (!wholeWords ||
            ((p == h.start || IsWordDelimiter(static_cast<unsigned char>(h.data[p - 1]))) &&
             (p + n == h.size || IsWordDelimiter(static_cast<unsigned char>(h.data[p + n])))))
            return p;
    }
    return -1;
}

} // namespace

bool IsWordDelimiter(unsigned char byte) {
    return kWordDelimiters[byte];
}

bool HasNullBytes(const QByteArray& bytes) {
    return std::memchr(bytes.constData(), 0, size_t(bytes.size())) != nullptr;
}

TextSearch::TextSearch(const QString& searchText, bool matchCase, bool wholeWords,
                       const QString& replaceText, const QString& ansiCodePage,
                       LineBreak newLineBreak)
    : m_pattern(searchText.toUtf8(), matchCase), m_wholeWords(wholeWords),
      m_rawBytes(IsAscii(searchText) && !searchText.contains(u'\r') && !searchText.contains(u'\n')),
      m_ansiCodePage(ansiCodePage), m_newLineBreak(newLineBreak),
      m_replaceUtf8(replaceText.toUtf8()) {
    if (replaceText.isEmpty())
        return; // nothing to convert: spares a search loading the code page's tables
    m_replaceAnsi = EncodeText(replaceText, TextEncoding::ansi(ansiCodePage));
    QStringEncoder encoder(ansiCodePage.toLatin1().constData());
    if (!encoder.isValid())
        encoder = QStringEncoder("windows-1251");
    const QByteArray encoded = encoder.encode(replaceText); // the conversion is lazy
    (void)encoded;
    m_replaceAnsiValid = !encoder.hasError();
}

bool TextSearch::SearchesRawBytes(const QByteArray& fileBytes) const {
    // UTF-16 text is looked for in its decoded text, its zero bytes being no binary sign.
    return m_rawBytes && !StartsWithUtf16Bom(fileBytes);
}

QList<TResultHit> TextSearch::FindInText(const QByteArray& fileBytes) const {
    // Raw bytes are searched before the zero-byte test, which a file without hits never needs.
    const bool raw = SearchesRawBytes(fileBytes);
    if (m_pattern.Size() == 0 ||
        (!raw && !StartsWithUtf16Bom(fileBytes) && HasNullBytes(fileBytes)))
        return {};
    const Haystack h = Prepare(fileBytes, raw, m_ansiCodePage);
    if (h.zeroInText)
        return {};
    qsizetype offset = NextHit(h, m_pattern, m_wholeWords, h.start);
    if (offset < 0 || (raw && HasNullBytes(fileBytes)))
        return {};
    QList<TResultHit> hits;
    TByteLineCursor cursor(h.data, h.size, h.start, [&h] { return h.BytesAreUtf8(); });
    for (; offset >= 0; offset = NextHit(h, m_pattern, m_wholeWords, offset + m_pattern.Size())) {
        const TTextPosition at = cursor.At(offset);
        hits << TResultHit{at.Line + 1, at.Column + 1};
    }
    return hits;
}

TextSearch::Replaced TextSearch::ReplaceInText(const QByteArray& fileBytes) const {
    if (m_pattern.Size() == 0 || (!StartsWithUtf16Bom(fileBytes) && HasNullBytes(fileBytes)))
        return {};
    const Haystack h = Prepare(fileBytes, SearchesRawBytes(fileBytes), m_ansiCodePage);
    if (h.zeroInText)
        return {};
    QList<qsizetype> offsets;
    for (qsizetype offset = NextHit(h, m_pattern, m_wholeWords, h.start); offset >= 0;
         offset = NextHit(h, m_pattern, m_wholeWords, offset + m_pattern.Size()))
        offsets << offset;
    if (offsets.isEmpty())
        return {};
    const TextEncoding& encoding = h.Encoding();
    if (encoding.kind == TextEncoding::Kind::Ansi && !m_replaceAnsiValid)
        throw UnencodableReplacement("the replacement text cannot be written in " +
                                     encoding.ansiCodePage.toStdString());
    const QByteArray& replacement = h.BytesAreUtf8() ? m_replaceUtf8 : m_replaceAnsi;
    QByteArray out;
    out.reserve(h.size +
                offsets.size() * std::max<qsizetype>(0, replacement.size() - m_pattern.Size()) + 2);
    qsizetype pos = 0;
    for (qsizetype offset : offsets) {
        out.append(h.data + pos, offset - pos);
        out.append(replacement);
        pos = offset + m_pattern.Size();
    }
    out.append(h.data + pos, h.size - pos);
    // The text was read as lines, each ended by a line break, the last one too; the file keeps
    // its own line break (in its code page or UTF-8 alike, CR and LF are those bytes).
    const LineBreakCounts lineBreaks =
        h.converted.isNull() ? CountLineBreaks(QByteArrayView(fileBytes)) : h.convertedLineBreaks;
    const LineBreak lineBreak = lineBreaks.MostFrequent(m_newLineBreak);
    if (h.size > h.start && !h.EndsWithLineBreak())
        out.append('\n');
    out = WithLineBreaks(out, lineBreak);
    if (h.converted.isNull())
        return {out, int(offsets.size())};
    return {EncodeText(QString::fromUtf8(out), encoding), int(offsets.size())};
}
