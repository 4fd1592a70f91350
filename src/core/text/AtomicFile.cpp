#include "core/text/AtomicFile.h"

#include "core/text/FileErrors.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries for a free temporary name before giving up.
constexpr int kTemporaryNameTries = 100;
// The part of the file's name a temporary name takes, so that it stays within the system's
// limit of a name however long the file's is.
constexpr qsizetype kNameInTemporary = 64;
// The most one write call is asked to take.
constexpr qsizetype kWriteChunk = qsizetype(1) << 30;

[[noreturn]] void Fail(const QString& path, int error) {
    throw FileWriteError(path, error);
}

// Closes a descriptor, and removes a temporary file unless it was kept.
class OpenedFile {
public:
    OpenedFile(int descriptor, QByteArray removeOnFailure = {})
        : m_descriptor(descriptor), m_removeOnFailure(std::move(removeOnFailure)) {}
    ~OpenedFile() {
        if (m_descriptor >= 0)
            close(m_descriptor);
        if (!m_removeOnFailure.isEmpty())
            unlink(m_removeOnFailure.constData());
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    int Descriptor() const { return m_descriptor; }
    // Closes it; false, with errno set, when the close reports a failed write.
    bool Close() { return close(std::exchange(m_descriptor, -1)) == 0; }
    void Keep() { m_removeOnFailure.clear(); }

private:
    int m_descriptor;
    QByteArray m_removeOnFailure;
};

bool WriteAll(int descriptor, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    off_t offset = 0;
    while (left > 0) {
        const ssize_t written =
            pwrite(descriptor, data, size_t(std::min(left, kWriteChunk)), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        data += written;
        left -= written;
        offset += written;
    }
    return true;
}

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file a symbolic link leads to; the path itself when it is none or leads nowhere.
QByteArray Target(const QByteArray& path) {
    char* real = realpath(path.constData(), nullptr);
    if (!real)
        return path;
    QByteArray target(real);
    std::free(real);
    return target;
}

void RewriteInPlace(const QString& path, const QByteArray& target, const QByteArray& bytes,
                    const struct stat& old) {
    OpenedFile file(open(target.constData(), O_WRONLY | O_CLOEXEC));
    if (file.Descriptor() < 0)
        Fail(path, errno);
    if (bytes.size() > old.st_size) {
        // Other errors mean the file system cannot reserve; the write then finds out.
        const int reserved = posix_fallocate(file.Descriptor(), 0, off_t(bytes.size()));
        if (reserved == ENOSPC || reserved == EDQUOT || reserved == EFBIG)
            Fail(path, reserved);
    }
    if (!WriteAll(file.Descriptor(), bytes) || ftruncate(file.Descriptor(), off_t(bytes.size())) ||
        fsync(file.Descriptor()) || !file.Close()) {
        const int error = errno;
        throw FileWriteError(path,
                             FileErrorReason(error) +
                                 QStringLiteral("; файл мог остаться записанным не полностью"));
    }
}

// `mode` is the new file's before the umask.
OpenedFile CreateTemporaryBeside(const QString& path, const QByteArray& target, mode_t mode,
                                 QByteArray& temporary) {
    const QByteArray folder = FolderOf(target);
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1).left(kNameInTemporary);
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        // Starting with ".", it stays out of find in files and of most file lists.
        temporary = (folder.endsWith('/') ? folder : folder + '/') + '.' + name + ".kestrune-" +
                    QByteArray::number(QRandomGenerator::global()->generate(), 16);
        const int descriptor =
            open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0)
            return OpenedFile(descriptor, temporary);
        if (errno != EEXIST)
            Fail(path, errno);
    }
    Fail(path, EEXIST);
}

void ReplaceThroughTemporary(const QString& path, const QByteArray& target, const QByteArray& bytes,
                             const struct stat* old) {
    QByteArray temporary;
    // The text of an existing file stays the owner's alone until the file has its mode.
    OpenedFile file = CreateTemporaryBeside(path, target, old ? 0600 : 0666, temporary);
    if (!WriteAll(file.Descriptor(), bytes))
        Fail(path, errno);
    if (old) {
        // A user who may not give the file its owner may still give it one of their groups. The
        // mode comes after, since a change of owner clears the set-id bits.
        if (fchown(file.Descriptor(), old->st_uid, old->st_gid) != 0)
            (void)fchown(file.Descriptor(), uid_t(-1), old->st_gid);
        if (fchmod(file.Descriptor(), old->st_mode & 07777) != 0)
            Fail(path, errno);
    }
    if (fsync(file.Descriptor()) != 0 || !file.Close())
        Fail(path, errno);
    if (rename(temporary.constData(), target.constData()) != 0)
        Fail(path, errno);
    file.Keep();
    // The rename itself reaches the disk with its folder.
    const int folder = open(FolderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)fsync(folder);
        close(folder);
    }
}

} // namespace

FileWriteError::FileWriteError(const QString& path, const QString& reason)
    : std::runtime_error(
          QStringLiteral("Не удалось записать файл \"%1\": %2").arg(path, reason).toStdString()),
      m_path(path), m_reason(reason) {}

FileWriteError::FileWriteError(const QString& path, int error)
    : FileWriteError(path, FileErrorReason(error)) {}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QByteArray target = Target(QFile::encodeName(path));
    struct stat old;
    if (stat(target.constData(), &old) != 0) {
        if (errno != ENOENT)
            Fail(path, errno);
        ReplaceThroughTemporary(path, target, bytes, nullptr);
        return;
    }
    if (S_ISDIR(old.st_mode))
        Fail(path, EISDIR);
    if (!S_ISREG(old.st_mode))
        throw FileWriteError(path, QStringLiteral("это не обычный файл"));
    // The rename would replace a file the user may not write; root may.
    if (faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        Fail(path, errno);
    if (old.st_nlink > 1)
        RewriteInPlace(path, target, bytes, old);
    else
        ReplaceThroughTemporary(path, target, bytes, &old);
}
