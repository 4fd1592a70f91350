#include "search/LoadedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Sizes `bytes` to `size`. Growing drops the old contents instead of copying them, and at least
// doubles the storage, so that a walk over ever larger files grows it a few times only.
void Resize(QByteArray& bytes, qsizetype size) {
    if (bytes.capacity() < size) {
        const qsizetype capacity = std::max(size, 2 * bytes.capacity());
        bytes = QByteArray();
        bytes.reserve(capacity);
    }
    bytes.resize(size);
}

// Reads to the end; false with errno set on a read error.
bool ReadAll(int fd, qsizetype expectedSize, QByteArray& bytes) {
    // One byte more than the size, so that a file that grew is noticed.
    Resize(bytes, expectedSize + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(filled * 2 + 4096);
        // pread: a read would lock the file position when other threads share the descriptors.
        const ssize_t got = pread(fd, bytes.data() + filled, size_t(bytes.size() - filled), filled);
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

LoadedFile LoadFile(const OpenFolder& folder, const QString& name, QByteArray buffer) {
    LoadedFile file;
    file.Path = folder.Path() + name;
    file.Bytes = std::move(buffer);
    file.Bytes.resize(0); // keeps the storage
    const int fd = folder.OpenEntry(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
