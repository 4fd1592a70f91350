#include "core/php/CodeText.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>

namespace {

// Larger files are not read: their CR LF text must still fit the parser's int positions.
constexpr qint64 kMaxFileSize = qint64{1} << 30;
// From this size on a file's buffer asks for huge pages: one fault per 2 MB instead of per 4 KB,
// which in a virtual machine costs more than reading the file.
constexpr qint64 kHugeBuffer = qint64{4} << 20;
const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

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

void AskForHugePages(char* data, qsizetype size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHuge - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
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

QByteArray CodeText(QByteArray bytes, const QString& ansiCodePage) {
    if (!IsValidUtf8(bytes))
        return EndLinesWithCrLf(DecodeText(bytes, ansiCodePage).text.toUtf8());
    if (bytes.startsWith(kUtf8Bom))
        bytes.remove(0, kUtf8Bom.size());
    return EndLinesWithCrLf(std::move(bytes));
}

std::optional<QByteArray> ReadCodeText(const QString& path, const QString& ansiCodePage) {
    // Only regular files: a pipe or a device would block or never end.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return std::nullopt;
    // Room for a CR before each LF of lines 16 bytes long on average, and for the parser's end
    // mark.
    const qint64 room = file.size() + file.size() / 16 + 4;
    QByteArray bytes;
    bytes.reserve(room);
    if (room >= kHugeBuffer)
        AskForHugePages(bytes.data(), room);
    bytes.resize(file.size());
    const qint64 read = file.read(bytes.data(), bytes.size());
    if (read < 0)
        return std::nullopt;
    bytes.resize(read);
    return CodeText(std::move(bytes), ansiCodePage);
}
