#include "core/run/PreviewFile.h"

#include "core/text/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryFile>

bool IsPreviewFileName(const QString& fileName) {
    static const QRegularExpression name(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kPreviewFilePrefix) + QStringLiteral("[A-Za-z0-9]{6}\\.htm")));
    return name.match(fileName).hasMatch();
}

QString CreatePreviewFile(const QString& folder, QString* error) {
    // The name is taken and the file made in one step, so nothing already there is replaced.
    QTemporaryFile unique(QDir(folder).filePath(kPreviewFilePrefix + QStringLiteral("XXXXXX.htm")));
    unique.setAutoRemove(false);
    if (unique.open())
        return unique.fileName();
    if (error)
        *error = unique.errorString();
    return {};
}

TPreviewFiles::TPreviewFiles(QString listPath) : m_listPath(std::move(listPath)) {}

void TPreviewFiles::RemoveLeftovers() {
    QFile list(m_listPath);
    if (list.open(QIODevice::ReadOnly)) {
        for (const QString& path : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
            const QFileInfo file(path);
            if (IsPreviewFileName(file.fileName()) && !file.isSymLink() && file.isFile())
                QFile::remove(path);
        }
    }
    m_files.clear();
    Store();
}

QString TPreviewFiles::Create(const QString& folder, QString* error) {
    const QString file = CreatePreviewFile(folder, error);
    if (!file.isEmpty()) {
        m_files << file;
        Store();
    }
    return file;
}

void TPreviewFiles::Remove(const QString& file) {
    QFile::remove(file);
    if (m_files.removeAll(file) > 0)
        Store();
}

void TPreviewFiles::RemoveAll() {
    for (const QString& file : std::as_const(m_files))
        QFile::remove(file);
    m_files.clear();
    Store();
}

void TPreviewFiles::Store() const {
    if (m_files.isEmpty()) {
        QFile::remove(m_listPath);
        return;
    }
    try {
        WriteFileAtomically(m_listPath, m_files.join(QLatin1Char('\n')).toUtf8());
    } catch (const FileWriteError&) {
        // Kept in memory: the files still go when their previews close and at exit.
    }
}

QString PreviewEncoding(const QString& outputFile, const QString& announcedCharset,
                        const QString& ansiCodePage) {
    if (!announcedCharset.isEmpty())
        return announcedCharset;
    // A runaway script can write gigabytes; its start tells the encoding as well. The decoder
    // keeps a sequence cut by a chunk's end for the next chunk.
    constexpr qint64 kChunk = 64 * 1024;
    constexpr qint64 kLooked = 4 * 1024 * 1024;
    QFile file(outputFile);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("UTF-8");
    QStringDecoder decoder(QStringDecoder::Utf8);
    for (qint64 read = 0; read < kLooked && !file.atEnd(); read += kChunk) {
        const QString decoded = decoder.decode(file.read(kChunk));
        if (decoder.hasError())
            return ansiCodePage;
    }
    return QStringLiteral("UTF-8");
}
