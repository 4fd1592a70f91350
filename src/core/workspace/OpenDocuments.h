#pragma once

#include <QList>
#include <QString>

// A document open at the end of a session: its file and the line (from 0) of its caret.
struct TOpenDocument {
    QString FileName;
    int Line = 0;
    bool operator==(const TOpenDocument&) const = default;
};

// The documents open at the end of the last session, in tab order, with the current one, kept in
// [OpenDocuments] of the settings file ("File0", "Line0", ..., "Current"). Only documents with a
// file are kept.
class TOpenDocuments {
public:
    // Reads the list of `iniPath`; entries without a file name are skipped.
    explicit TOpenDocuments(QString iniPath);

    const QList<TOpenDocument>& Documents() const { return m_documents; }
    // Index into Documents(), -1 when none is current.
    int Current() const { return m_current; }

    // The documents open now, as the session ends.
    void Remember(QList<TOpenDocument> documents, int current);
    // Writes the remembered list as the whole section; nothing when none was remembered in this
    // session. Throws IniFileError when the write is refused.
    void SaveOnExit() const;

private:
    QString m_iniPath;
    QList<TOpenDocument> m_documents;
    int m_current = -1;
    bool m_remembered = false;
};
