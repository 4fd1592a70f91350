#include "php/CodeText.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace {

// Larger files are not read: their CR LF text must still fit the parser's int positions.
constexpr qint64 kMaxFileSize = qint64{1} << 30;
const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

// Lone LF line ends only: the common case of files written on Linux.
QByteArray ExpandLineFeeds(const QByteArray& bytes) {
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype lineFeeds = 0;
    for (const char* p = data;
         (p = static_cast<const char*>(std::memchr(p, '\n', data + size - p))) != nullptr; ++p)
        ++lineFeeds;
    QByteArray out;
    out.reserve(size + lineFeeds + 4);
    qsizetype from = 0;
    while (from < size) {
        const void* found = std::memchr(data + from, '\n', size - from);
        const qsizetype to = found ? static_cast<const char*>(found) - data : size;
        out.append(data + from, to - from);
        out.append("\r\n", 2);
        from = to + 1;
    }
    return out;
}

} // namespace

QByteArray EndLinesWithCrLf(QByteArray bytes) {
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    if (!std::memchr(data, '\r', size))
        return ExpandLineFeeds(bytes);
    qsizetype added = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if ((data[i] == '\n' && (i == 0 || data[i - 1] != '\r')) ||
            (data[i] == '\r' && (i + 1 == size || data[i + 1] != '\n')))
            ++added;
    }
    const bool openEnd = size > 0 && data[size - 1] != '\n' && data[size - 1] != '\r';
    if (added == 0 && !openEnd) {
        bytes.reserve(size + 2);
        return bytes;
    }
    QByteArray out;
    out.reserve(size + added + 4);
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            out.append("\r\n", 2);
            if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
                ++i;
        } else {
            out.append(c);
        }
    }
    if (openEnd)
        out.append("\r\n", 2);
    return out;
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
    QByteArray bytes;
    bytes.reserve(file.size() + 4);
    bytes.resize(file.size());
    const qint64 read = file.read(bytes.data(), bytes.size());
    if (read < 0)
        return std::nullopt;
    bytes.resize(read);
    return CodeText(std::move(bytes), ansiCodePage);
}
