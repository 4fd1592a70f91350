#pragma once

#include "core/text/FileIdentity.h"

#include <QString>
#include <QStringList>

// The entries of one folder that find in files looks at: names not starting with ".", regular
// files and folders (symbolic links count as what they point to; broken ones are dropped),
// sorted by name without regard to case so that every run takes them in the same order.
struct FolderListing {
    QStringList Files;
    QStringList Folders;
};

// A folder held open while its files wait to be searched: they are opened relative to it, which
// spares the kernel looking up the whole path again for every file.
class OpenFolder {
public:
    // `path` ends with "/".
    explicit OpenFolder(const QString& path);
    // The subfolder `name` of `parent`.
    OpenFolder(const OpenFolder& parent, const QString& name);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    // False when the folder could not be opened, or was closed.
    bool IsOpen() const { return m_descriptor >= 0; }
    const QString& Path() const { return m_path; }
    // Valid once opened.
    const FileIdentity& Identity() const { return m_identity; }

    // Lists an open folder; one that cannot be read lists nothing.
    FolderListing List() const;
    // Opens an entry for reading: relative to the folder while it is open, else by its path.
    int OpenEntry(const QString& name, int flags) const;

    // Gives the descriptor back, so that a deep walk holds few; Reopen takes a new one.
    void Close();
    void Reopen();

private:
    void Open(int at, const QByteArray& name);

    QString m_path;
    int m_descriptor = -1;
    FileIdentity m_identity;
};
