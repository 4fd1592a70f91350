#include "core/text/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Storage for the first read of a file; it grows to the largest file read.
constexpr qsizetype kFirstRead = 1024 * 1024;

// Sizes `bytes` to `size`, keeping its first `keep` bytes. Growing at least doubles the storage,
// so that a walk over ever larger files grows it a few times only.
void Resize(QByteArray& bytes, qsizetype size, qsizetype keep) {
    if (bytes.capacity() < size) {
        QByteArray larger;
        larger.reserve(std::max(size, 2 * bytes.capacity()));
        larger.append(bytes.constData(), keep);
        bytes = std::move(larger);
    }
    bytes.resize(size);
}

} // namespace

// The file's kind is asked first: only a regular file has an end to read to.
int ReadWholeFile(int fd, QByteArray& bytes) {
    struct stat info;
    if (fstat(fd, &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode))
        return S_ISDIR(info.st_mode) ? EISDIR : S_ISFIFO(info.st_mode) ? ESPIPE : ENODEV;
    // One more than its size, to see the end in the first read when the size holds.
    Resize(bytes, std::max({bytes.capacity(), kFirstRead, qsizetype(info.st_size) + 1}), 0);
    qsizetype filled = 0;
    for (;;) {
        // pread: a read would lock the file position when other threads share the descriptors.
        const ssize_t got = pread(fd, bytes.data() + filled, size_t(bytes.size() - filled), filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        filled += got;
        // A file that grew while read: room for more. A read short of the room may still not be
        // the end on some file systems; only a read of nothing is.
        if (filled == bytes.size())
            Resize(bytes, 2 * filled, filled);
    }
    bytes.resize(filled);
    return 0;
}

bool IsNotAFile(int error) {
    return error == EISDIR || error == ESPIPE || error == ENODEV;
}
