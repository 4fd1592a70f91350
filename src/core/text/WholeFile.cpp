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

// Most files fit the storage and take a single read: a regular file that reads short has ended.
// The file's status is asked only when the storage fills up, which a device would do without end.
int ReadWholeFile(int fd, QByteArray& bytes) {
    Resize(bytes, std::max(bytes.capacity(), kFirstRead), 0);
    qsizetype filled = 0;
    bool regular = false;
    for (;;) {
        // pread: a read would lock the file position when other threads share the descriptors.
        const ssize_t got = pread(fd, bytes.data() + filled, size_t(bytes.size() - filled), filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        filled += got;
        if (got == 0 || filled < bytes.size())
            break;
        qsizetype size = 2 * filled;
        if (!regular) {
            struct stat info;
            const int error = fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : ENODEV;
            if (error != 0)
                return error;
            regular = true;
            size = std::max(size, qsizetype(info.st_size) + 1); // one more, to see it end
        }
        Resize(bytes, size, filled);
    }
    bytes.resize(filled);
    return 0;
}

bool IsNotAFile(int error) {
    return error == EISDIR || error == ESPIPE || error == ENODEV;
}
