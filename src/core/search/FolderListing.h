#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

// Identity of a file or folder on disk, the same through every link that reaches it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

// The entries of one folder that find in files looks at: names not starting with ".", regular
// files and folders (symbolic links count as what they point to; broken ones are dropped),
// sorted by name without regard to case so that every run takes them in the same order.
struct FolderListing {
    QStringList Files;
    QStringList Folders;
};

// `folder` ends with "/". A folder that cannot be read lists nothing.
FolderListing ListFolder(const QString& folder);

// False when the path does not exist or cannot be examined.
bool IdentityOf(const QString& path, FileIdentity& identity);
