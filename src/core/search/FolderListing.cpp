/*
 * Reads one folder's entries with opendir and readdir, keeping visible regular files and folders,
 * and sorts both lists. IdentityOf takes the device and inode pair from stat.
 */
#include "search/FolderListing.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

void SortNames(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Sorts by case-folded order, using an exact comparison only to break ties, so
        // equal-looking names always sort the same way. For example, "b", "a", "B" sorts to "a",
        // "B", "b".
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

} // namespace

FolderListing ListFolder(const QString& folder) {
    FolderListing listing;
    const QByteArray encodedFolder = QFile::encodeName(folder);
    // The unique_ptr deleter runs closedir on every return path.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(encodedFolder.constData()), closedir);
    if (!dir)
        return listing;
    while (const dirent* entry = readdir(dir.get())) {
        // Skips hidden names, and with them "." and "..".
        if (entry->d_name[0] == '.')
            continue;
        unsigned char type = entry->d_type;
        // Links, and entries whose d_type is left unknown, need stat, which follows links. An
        // entry stat cannot reach, such as a broken link, is dropped.
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat info;
            if (stat((encodedFolder + entry->d_name).constData(), &info) != 0)
                continue;
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_REG)
            listing.Files << QFile::decodeName(entry->d_name);
        else if (type == DT_DIR)
            listing.Folders << QFile::decodeName(entry->d_name);
    }
    SortNames(listing.Files);
    SortNames(listing.Folders);
    return listing;
}

bool IdentityOf(const QString& path, FileIdentity& identity) {
    struct stat info;
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    identity = {info.st_dev, info.st_ino};
    return true;
}
