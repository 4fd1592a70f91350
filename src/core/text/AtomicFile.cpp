#include "core/text/AtomicFile.h"

#include <QSaveFile>

FileWriteError::FileWriteError(const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString()), m_path(path) {}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes beside the target and renames on commit; it keeps the permissions of an
    // existing file.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw FileWriteError(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileWriteError(path, reason);
    }
    if (!file.commit())
        throw FileWriteError(path, file.errorString());
}
