#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One document's text as it was when last copied for recovery.
struct TRecoveryCopy {
    QString Key;      // names the copy's file; one per document and session
    QString FileName; // the document's path, or its caption when it has no file
    bool Titled = false;
    QDateTime Saved;
    QString Text;
};

// The recovery copies of modified documents, one file each in a folder of the program home. A
// copy is written atomically, so a crash while writing leaves the previous copy whole; the
// user's own files are never touched. Files that are not readable copies are left out of the
// list and left alone.
class TRecoveryStore {
public:
    explicit TRecoveryStore(QString folder);

    // Writes `copy` (creating the folder); throws FileWriteError when it cannot be written.
    void Write(const TRecoveryCopy& copy) const;
    // Every readable copy, oldest first.
    QList<TRecoveryCopy> List() const;
    // Removes the copy with this key; nothing when there is none.
    void Remove(const QString& key) const;

    QString Folder() const { return m_folder; }

private:
    QString PathOf(const QString& key) const;

    QString m_folder;
};
