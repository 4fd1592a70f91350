#pragma once

#include <QString>
#include <sys/types.h>

// Identity of a file or folder on disk, the same through every link that reaches it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

// False when the path does not exist or cannot be examined.
bool IdentityOf(const QString& path, FileIdentity& identity);

// What a document remembers of its file at load and save, to notice when another program has
// changed, replaced or deleted it since.
struct FileStamp {
    bool Exists = false;
    FileIdentity Identity;
    qint64 Size = 0;
    qint64 ModifiedNs = 0; // modification time, nanoseconds since the epoch

    // The file at `path` now (through links); a path that cannot be examined does not exist.
    static FileStamp Of(const QString& path);
    bool operator==(const FileStamp&) const = default;
};
