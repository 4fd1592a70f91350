#pragma once

#include <QString>
#include <QStringList>

// A preview output file is named kPreviewFilePrefix, six random letters or digits, ".htm". Only
// the program makes such names, so a file that has one is the program's own.
inline const QString kPreviewFilePrefix = QStringLiteral("Untitled0~tps~");
bool IsPreviewFileName(const QString& fileName);

// Creates a new, empty preview output file with a name of its own in `folder` and returns its
// path; a file already there (the user's own, or another preview's) is never replaced. Returns
// an empty path and sets `error` when the folder refuses the file.
QString CreatePreviewFile(const QString& folder, QString* error = nullptr);

// The preview output files made and not yet removed, listed in a file of the program's home so
// that those a crash left behind go at the next start.
class TPreviewFiles {
public:
    explicit TPreviewFiles(QString listPath);

    // Removes what an earlier run of the program left: each listed file that still has a
    // preview file's name and is a plain file (a link or a folder of that name stays), then
    // empties the list.
    void RemoveLeftovers();
    // CreatePreviewFile, listed.
    QString Create(const QString& folder, QString* error = nullptr);
    // Deletes a file made by Create and takes it off the list.
    void Remove(const QString& file);
    // Deletes every file still listed.
    void RemoveAll();

private:
    // The list is a safety net: a home that refuses it does not stop a preview.
    void Store() const;

    QString m_listPath;
    QStringList m_files;
};

// The text encoding the browser should assume for output that names none in its markup: the
// charset the interpreter announced, else UTF-8 when the start of the file (a few megabytes) is
// valid UTF-8, else the ANSI code page.
QString PreviewEncoding(const QString& outputFile, const QString& announcedCharset,
                        const QString& ansiCodePage);
