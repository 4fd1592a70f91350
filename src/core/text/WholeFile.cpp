#include "core/text/WholeFile.h"

#include "core/MemoryPages.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The least storage for a read; it grows to the largest file read.
constexpr qsizetype kFirstRead = 64 * 1024;
// From this storage size on, the storage starts on a huge page boundary and gets its pages at
// once: a fresh page costs more to fault in than to fill (in a virtual machine many times more),
// and one huge page takes the place of 512 faults.
constexpr qsizetype kLargeStorage = 512 * 1024;

// The bytes `bytes` can hold from where it starts (its capacity counts any room before that).
qsizetype Room(QByteArray& bytes) {
    return bytes.capacity() - bytes.data_ptr().freeSpaceAtBegin();
}

// New storage for at least `size` bytes, at least twice what `bytes` held, so that a walk over
// ever larger files grows it a few times only; it holds the first `keep` bytes of `bytes`.
QByteArray Storage(QByteArray& bytes, qsizetype size, qsizetype keep) {
    const qsizetype capacity = std::max(size, 2 * Room(bytes));
    QByteArray storage;
    if (capacity < kLargeStorage) {
        storage.reserve(capacity);
    } else {
        storage = HugePageStorage(capacity);
        // The pages about to be filled; the rest come when a larger file needs them.
        MapPagesNow(storage.data(), size_t(size));
    }
    storage.append(bytes.constData(), keep);
    return storage;
}

// Sizes `bytes` to `size`, keeping its first `keep` bytes.
void Resize(QByteArray& bytes, qsizetype size, qsizetype keep) {
    if (Room(bytes) < size)
        bytes = Storage(bytes, size, keep);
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
    Resize(bytes, std::max({Room(bytes), kFirstRead, qsizetype(info.st_size) + 1}), 0);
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
