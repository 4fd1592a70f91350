#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// Thrown when a file cannot be written; the old file is left as it was.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const QString& path, const QString& reason);
    QString path() const { return m_path; }

private:
    QString m_path;
};

// Replaces the file at `path` with `bytes` in one step: a temporary file in the same folder is
// written, flushed and renamed over the old one, keeping the old file's permissions. A crash or
// a full disk never leaves a half-written file.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);
