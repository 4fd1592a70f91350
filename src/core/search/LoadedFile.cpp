#include "search/LoadedFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads to the end; false with errno set on a read error.
bool ReadAll(int fd, qsizetype expectedSize, QByteArray& bytes) {
    // One byte more than the size, so that a file that grew is noticed.
    bytes.resize(expectedSize + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(filled * 2 + 4096);
        const ssize_t got = read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += got;
        if (filled == expectedSize)
            break; // the whole file in one short read: its end
    }
    bytes.resize(filled);
    return true;
}

} // namespace

LoadedFile LoadFile(const QString& path, QByteArray buffer) {
    LoadedFile file;
    file.Path = path;
    file.Bytes = std::move(buffer);
    file.Bytes.resize(0); // keeps the storage
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        file.Error = ErrorText(errno);
        return file;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        file.Error = ErrorText(errno);
    } else if (S_ISREG(info.st_mode)) {
        file.Identity = {info.st_dev, info.st_ino};
        file.Loaded = ReadAll(fd, qsizetype(info.st_size), file.Bytes);
        if (!file.Loaded)
            file.Error = ErrorText(errno);
    }
    close(fd);
    return file;
}
