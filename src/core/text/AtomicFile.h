#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// Thrown when a file cannot be written; the old file is left as it was. The message names the
// file and says why in Russian.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const QString& path, const QString& reason);
    // `error` is the system's error code (errno).
    FileWriteError(const QString& path, int error);
    QString path() const { return m_path; }
    QString reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

// Replaces the file at `path` with `bytes`, keeping its mode, owner and group as far as the
// process may set them; through a symbolic link the file it points to is written. A file with one
// name is replaced in one step: a temporary file beside it is written, flushed and renamed over
// it, so a crash or a full disk never leaves a half-written file. A file with several hard links
// is rewritten in place, so that every name sees the new text; its space is reserved first, so a
// full disk refuses the write before it begins.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);
