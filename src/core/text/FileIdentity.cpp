/*
 * Reads a path's device, inode, size and modification time through stat, which follows symbolic
 * links.
 */
#include "core/text/FileIdentity.h"

#include <QFile>
#include <sys/stat.h>

bool IdentityOf(const QString& path, FileIdentity& identity) {
    struct stat info;
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    identity = {info.st_dev, info.st_ino};
    return true;
}

FileStamp FileStamp::Of(const QString& path) {
    struct stat info;
    if (path.isEmpty() || stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // The nanosecond stamp joins both parts of st_mtim: 2 s and 500 ns give 2'000'000'500.
    return {true,
            {info.st_dev, info.st_ino},
            qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}
