/*
 * Wraps a folder descriptor opened relative to its parent, so entries are opened and listed
 * without the kernel resolving the full path again; once the descriptor is closed, every call
 * falls back to the stored path. Open records the folder's device and inode as its identity. List
 * reads raw directory entries, resolving links and unknown types by stat, and sorts both lists the
 * same way on every run.
 */
#include "core/search/OpenFolder.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void SortNames(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Ties under case folding are broken case-sensitively, so "a.txt" and "A.txt" always come
        // out "A.txt" first ('A' < 'a').
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

} // namespace

OpenFolder::OpenFolder(const QString& path) : m_path(path) {
    Open(AT_FDCWD, QFile::encodeName(path));
}

OpenFolder::OpenFolder(const OpenFolder& parent, const QString& name)
    : m_path(parent.Path() + name + u'/') {
    // A closed parent cannot anchor openat, so the child is opened by its full path instead.
    if (parent.IsOpen())
        Open(parent.m_descriptor, QFile::encodeName(name));
    else
        Open(AT_FDCWD, QFile::encodeName(m_path));
}

OpenFolder::~OpenFolder() {
    Close();
}

void OpenFolder::Open(int at, const QByteArray& name) {
    m_descriptor = openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat info;
    // A folder whose stat fails counts as not opened, and its identity is left unset.
    if (m_descriptor >= 0 && fstat(m_descriptor, &info) != 0)
        Close();
    if (m_descriptor >= 0)
        m_identity = {info.st_dev, info.st_ino};
}

void OpenFolder::Close() {
    if (m_descriptor >= 0)
        close(m_descriptor);
    m_descriptor = -1;
}

void OpenFolder::Reopen() {
    if (!IsOpen())
        Open(AT_FDCWD, QFile::encodeName(m_path));
}

int OpenFolder::OpenEntry(const QString& name, int flags) const {
    if (IsOpen())
        return openat(m_descriptor, QFile::encodeName(name).constData(), flags);
    return open(QFile::encodeName(m_path + name).constData(), flags);
}

FolderListing OpenFolder::List() const {
    FolderListing listing;
    if (!IsOpen())
        return listing;
    // getdents64 packs variable-length records into this buffer; d_reclen steps from one to the
    // next.
    alignas(dirent64) char entries[32768];
    ssize_t filled;
    while ((filled = getdents64(m_descriptor, entries, sizeof entries)) > 0) {
        for (ssize_t offset = 0; offset < filled;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + offset);
            offset += entry->d_reclen;
            if (entry->d_name[0] == '.')
                continue;
            unsigned char type = entry->d_type;
            if (type == DT_LNK || type == DT_UNKNOWN) {
                struct stat info;
                // Flags 0 follow the link, so a broken link fails here and is dropped.
                if (fstatat(m_descriptor, entry->d_name, &info, 0) != 0)
                    continue;
                type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
            }
            if (type == DT_REG)
                listing.Files << QFile::decodeName(entry->d_name);
            else if (type == DT_DIR)
                listing.Folders << QFile::decodeName(entry->d_name);
        }
    }
    SortNames(listing.Files);
    SortNames(listing.Folders);
    return listing;
}
