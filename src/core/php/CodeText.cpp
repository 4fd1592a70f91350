#include "core/php/CodeText.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Larger files are not read: their CR LF text must still fit the parser's int positions.
constexpr qint64 kMaxFileSize = qint64{1} << 30;
const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

} // namespace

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
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() > kMaxFileSize)
        return std::nullopt;
    TCrLfRead read = ReadUtf8WithCrLf(file, file.size());
    switch (read.Result) {
    case TCrLfRead::Outcome::Failed:
        return std::nullopt;
    case TCrLfRead::Outcome::NotUtf8:
        // Another code page: decoded whole, as the editor does.
        if (!file.seek(0))
            return std::nullopt;
        return CodeText(file.readAll(), ansiCodePage);
    case TCrLfRead::Outcome::Read:
        break;
    }
    if (!read.Text.isEmpty() && !read.Text.endsWith('\n'))
        read.Text.append("\r\n", 2);
    if (read.Text.capacity() < read.Text.size() + 2)
        read.Text.reserve(read.Text.size() + 2);
    return std::move(read.Text);
}
