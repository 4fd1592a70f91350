#include "core/text/CrLfText.h"

#include "core/MemoryPages.h"
#include "core/search/ByteScan.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// From this size on a file's buffer asks for huge pages: one fault per 2 MB instead of per 4 KB,
// which in a virtual machine costs more than reading the file.
constexpr qint64 kHugeBuffer = qint64{4} << 20;
const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
// Files are read in pieces of this size.
constexpr qsizetype kPiece = qsizetype{64} << 10;

// The occurrences of c in data that pass lone.
template <typename Test> qsizetype Count(const char* data, qsizetype size, char c, Test lone) {
    qsizetype count = 0;
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, c, data + size - p)));
         ++p)
        count += lone(p - data) ? 1 : 0;
    return count;
}

bool HasByte(std::uint64_t word, char c) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return ((x - kOnes) & ~x & (kOnes << 7)) != 0;
}

// Every line end made CR LF, moving the bytes towards the back of the grown text so it grows
// where it is; the part before the first line end that needs a byte more stays in place.
void ExpandLineEnds(char* data, qsizetype size, qsizetype grownSize) {
    qsizetype to = grownSize;
    if (size > 0 && data[size - 1] != '\n' && data[size - 1] != '\r') { // last line unended
        data[--to] = '\n';
        data[--to] = '\r';
    }
    for (qsizetype i = size - 1; i >= 0 && to > i + 1; --i) {
        // Eight bytes a step while they hold no line end.
        std::uint64_t word;
        if (i >= 7) {
            std::memcpy(&word, data + i - 7, sizeof word);
            if (!HasByte(word, '\n') && !HasByte(word, '\r')) {
                to -= 8;
                std::memcpy(data + to, &word, sizeof word);
                i -= 7;
                continue;
            }
        }
        const char c = data[i];
        if (c == '\n' || c == '\r') {
            if (c == '\n' && i > 0 && data[i - 1] == '\r')
                --i;
            data[--to] = '\n';
            data[--to] = '\r';
        } else {
            data[--to] = c;
        }
    }
}

// The length of the part of a piece that can be taken before the next piece is read: without an
// unfinished UTF-8 sequence at its end, nor a CR that may be the first half of a CR LF.
qsizetype CompletePart(const char* data, qsizetype size) {
    qsizetype end = size;
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto c = static_cast<unsigned char>(data[size - back]);
        if (c < 0x80)
            break;
        if (c >= 0xC0) { // the lead byte of the last sequence
            const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (length > back)
                end = size - back;
            break;
        }
    }
    if (end > 0 && data[end - 1] == '\r')
        --end;
    return end;
}

// Appends [p, end) to text with every LF, CR LF and lone CR written as CR LF, and adds the line
// breaks it held to `counts`. *end must be readable: a CR there is not lone.
void AppendWithCrLf(QByteArray& text, const char* p, const char* end, LineBreakCounts& counts) {
    const qsizetype size = text.size();
    // At worst every byte is a line end that becomes two.
    const qsizetype most = size + 2 * (end - p);
    if (text.capacity() < most)
        text.reserve(std::max(most, text.capacity() + text.capacity() / 2));
    text.resize(most);
    text.resize(ByteScan::CopyWithCrLf(p, end, text.data() + size) - text.constData());
    // A lone LF or CR grew by a byte; the LFs counted alone include those of CR LF.
    const qsizetype grown = text.size() - size - (end - p);
    const qsizetype lfs = ByteScan::CountLineEnds(p, end, false);
    const qsizetype all = ByteScan::CountLineEnds(p, end, true);
    counts.CrLf += all - grown;
    counts.Cr += all - lfs;
    counts.Lf += lfs - (all - grown);
}

} // namespace

QByteArray EndLinesWithCrLf(QByteArray bytes) {
    const qsizetype size = bytes.size();
    const char* data = bytes.constData();
    // Every lone LF and lone CR gains one byte, an unended last line two.
    qsizetype added =
        Count(data, size, '\n', [&](qsizetype i) { return i == 0 || data[i - 1] != '\r'; }) +
        Count(data, size, '\r', [&](qsizetype i) { return i + 1 == size || data[i + 1] != '\n'; });
    if (size > 0 && data[size - 1] != '\n' && data[size - 1] != '\r')
        added += 2;
    bytes.reserve(size + added + 2);
    if (added > 0) {
        bytes.resize(size + added);
        ExpandLineEnds(bytes.data(), size, size + added);
    }
    return bytes;
}

TCrLfRead ReadUtf8WithCrLf(QIODevice& file, qint64 size) {
    TCrLfRead read;
    // Room for a CR before each LF of lines 16 bytes long on average, and for the parser's end
    // mark.
    const qint64 room = size + size / 16 + 4;
    const bool huge = room >= kHugeBuffer;
    if (huge)
        read.Text = HugePageStorage(room);
    else
        read.Text.reserve(room);
    // The pages are mapped in one call once the text is known to be UTF-8: a large file in
    // another encoding or a binary one is not given its whole buffer for one piece.
    bool mapped = !huge;
    // One byte more than a piece holds, for the byte after the last one counted.
    std::array<char, kPiece + 1> piece;
    qsizetype carried = 0; // the start of a character or of a CR LF left from the last piece
    bool first = true;
    for (;;) {
        const qint64 got = file.read(piece.data() + carried, qint64(kPiece) - carried);
        if (got < 0) {
            read.Result = TCrLfRead::Outcome::Failed;
            return read;
        }
        const qsizetype held = carried + qsizetype(got);
        const bool atEnd = got == 0;
        qsizetype from = 0;
        if (first && (held >= kUtf8Bom.size() || atEnd)) {
            first = false;
            read.Bom =
                std::string_view(piece.data(), size_t(held)).starts_with(kUtf8Bom.constData());
            from = read.Bom ? kUtf8Bom.size() : 0;
        }
        const qsizetype to = atEnd ? held : CompletePart(piece.data(), held);
        if (!IsValidUtf8(QByteArray::fromRawData(piece.data() + from, to - from))) {
            read.Result = TCrLfRead::Outcome::NotUtf8;
            read.Text.clear();
            return read;
        }
        if (!mapped) {
            MapPagesNow(read.Text.data(), size_t(room));
            mapped = true;
        }
        if (to == held)
            piece[size_t(to)] = '\0';
        AppendWithCrLf(read.Text, piece.data() + from, piece.data() + to, read.LineBreaks);
        carried = held - to;
        std::memmove(piece.data(), piece.data() + to, size_t(carried));
        if (atEnd)
            break;
    }
    read.Result = TCrLfRead::Outcome::Read;
    return read;
}

TEditorText EditorTextOf(const DecodedText& decoded) {
    TEditorText text;
    text.Encoding = decoded.encoding;
    text.Binary = decoded.binary;
    text.LineBreaks = CountLineBreaks(decoded.text);
    text.Utf8 = decoded.text.toUtf8();
    if (text.Binary)
        return text;
    text.Utf8 = EndLinesWithCrLf(std::move(text.Utf8));
    // The last line break ends the last line; it starts no empty one.
    if (text.Utf8.endsWith("\r\n"))
        text.Utf8.chop(2);
    return text;
}

TEditorText ReadEditorText(const QString& path, const QString& ansiCodePage) {
    QFile file(path);
    // Only a regular file is opened here: opening a pipe would wait for a writer.
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        TCrLfRead read = ReadUtf8WithCrLf(file, file.size());
        if (read.Result == TCrLfRead::Outcome::Read) {
            TEditorText text;
            text.Utf8 = std::move(read.Text);
            text.Encoding = {TextEncoding::Kind::Utf8, read.Bom, {}};
            text.LineBreaks = read.LineBreaks;
            if (text.Utf8.endsWith("\r\n"))
                text.Utf8.chop(2);
            return text;
        }
    }
    // Another encoding, or a failure, which ReadTextFile names as it throws.
    return EditorTextOf(ReadTextFile(path, ansiCodePage));
}
