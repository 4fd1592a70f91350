#include "core/text/TextPosition.h"

#include "core/text/ByteCount.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Whether text[i] is the second half of a surrogate pair, no character of its own.
bool SecondOfPair(QStringView text, qsizetype i) {
    return i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate();
}

// UTF-16 units of the first `characters` characters of `text`.
qsizetype Utf16Length(QStringView text, qsizetype characters) {
    qsizetype i = 0;
    for (; characters > 0 && i < text.size(); --characters) {
        ++i;
        if (i < text.size() && SecondOfPair(text, i))
            ++i;
    }
    return i;
}

// The offset of the first byte of `text` beyond ASCII, or its size.
qsizetype FirstNonAscii(std::string_view text) {
    size_t i = 0;
    for (std::uint64_t word; i + sizeof word <= text.size(); i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & 0x8080808080808080ull)
            break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return qsizetype(i);
}

// Continuation bytes in [p, p + n), eight a step: the high bit of a byte set and the next lower
// one clear.
qsizetype ContinuationBytes(const char* p, size_t n) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    qsizetype count = 0;
    size_t i = 0;
    for (std::uint64_t word; i + sizeof word <= n; i += sizeof word) {
        std::memcpy(&word, p + i, sizeof word);
        // One bit per continuation byte, at the bottom of its byte; the product adds them up.
        const std::uint64_t ones = (word & ~(word << 1) & kHighBits) >> 7;
        count += qsizetype((ones * 0x0101010101010101ull) >> 56);
    }
    return count + qsizetype(CountBytes(p + i, n - i, IsUtf8Continuation));
}

} // namespace

qsizetype CharacterCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        count += SecondOfPair(text, i) ? 0 : 1;
    return count;
}

TTextPositions::TTextPositions(const QString& text) : m_text(text) {
    qsizetype start = 0;
    qsizetype modelStart = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0;; ++i) {
        const bool end = i == n;
        if (!end && text[i] != u'\r' && text[i] != u'\n')
            continue;
        Line line{start, i - start, modelStart, 0};
        line.Length = int(CharacterCount(Text(line)));
        m_lines.push_back(line);
        if (end)
            break;
        modelStart += line.Length + 2;
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
}

QStringView TTextPositions::Text(const Line& line) const {
    return QStringView(m_text).mid(line.Utf16Start, line.Utf16Length);
}

int TTextPositions::LineLength(int line) const {
    return line >= 0 && line < LineCount() ? m_lines[size_t(line)].Length : 0;
}

TTextPosition TTextPositions::Clamped(TTextPosition at) const {
    const int line = std::clamp(at.Line, 0, LineCount() - 1);
    return {line, std::clamp(at.Column, 0, LineLength(line))};
}

TTextPosition TTextPositions::FromUtf16(qsizetype offset) const {
    offset = std::clamp<qsizetype>(offset, 0, m_text.size());
    const auto next =
        std::upper_bound(m_lines.begin(), m_lines.end(), offset,
                         [](qsizetype value, const Line& line) { return value < line.Utf16Start; });
    const int index = int(next - m_lines.begin()) - 1;
    const Line& line = m_lines[size_t(index)];
    if (offset > line.Utf16Start + line.Utf16Length)
        return {index + 1, 0};
    return {index, int(CharacterCount(Text(line).left(offset - line.Utf16Start)))};
}

qsizetype TTextPositions::ToUtf16(TTextPosition at) const {
    at = Clamped(at);
    const Line& line = m_lines[size_t(at.Line)];
    return line.Utf16Start + Utf16Length(Text(line), at.Column);
}

TTextPosition TTextPositions::FromModel(qsizetype position) const {
    const qsizetype offset = std::max<qsizetype>(position - 1, 0);
    const auto next =
        std::upper_bound(m_lines.begin(), m_lines.end(), offset,
                         [](qsizetype value, const Line& line) { return value < line.ModelStart; });
    const int index = int(next - m_lines.begin()) - 1;
    const Line& line = m_lines[size_t(index)];
    return {index, int(std::min<qsizetype>(offset - line.ModelStart, line.Length))};
}

qsizetype TTextPositions::ToModel(TTextPosition at) const {
    at = Clamped(at);
    return m_lines[size_t(at.Line)].ModelStart + at.Column + 1;
}

qsizetype TTextPositions::ModelLength() const {
    return m_lines.back().ModelStart + m_lines.back().Length + 2;
}

qsizetype Utf8CharacterCount(std::string_view bytes) {
    return qsizetype(bytes.size() - CountBytes(bytes.data(), bytes.size(), IsUtf8Continuation));
}

TUtf8Characters::TUtf8Characters(std::string_view text) : m_text(text) {
    // The table starts with the block of the first byte beyond ASCII: a text without one, as
    // most code is, needs none, and the blocks before it count no continuation bytes.
    const qsizetype size = qsizetype(text.size());
    const qsizetype first = FirstNonAscii(text);
    if (first == size)
        return;
    const qsizetype firstBlock = first / kBlock;
    m_continuationsBefore.reserve(size_t(size / kBlock + 1));
    m_continuationsBefore.assign(size_t(firstBlock), 0);
    std::uint32_t count = 0;
    for (qsizetype from = firstBlock * kBlock; from <= size; from += kBlock) {
        m_continuationsBefore.push_back(count);
        count += std::uint32_t(CountBytes(
            text.data() + from, size_t(std::min(size, from + kBlock) - from), IsUtf8Continuation));
    }
}

qsizetype TUtf8Characters::Before(qsizetype offset) const {
    if (m_continuationsBefore.empty())
        return offset;
    const qsizetype inText = std::clamp<qsizetype>(offset, 0, qsizetype(m_text.size()));
    const auto block = size_t(inText / kBlock);
    const std::uint32_t before = m_continuationsBefore[block];
    // A block that holds no continuation byte, as most do, is not read: the text near a
    // position is seldom in the cache when its model is converted.
    if (block + 1 < m_continuationsBefore.size() && m_continuationsBefore[block + 1] == before)
        return offset - qsizetype(before);
    const qsizetype from = qsizetype(block) * kBlock;
    return offset - qsizetype(before) -
           ContinuationBytes(m_text.data() + from, size_t(inText - from));
}
