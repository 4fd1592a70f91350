#include "core/run/PreviewFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryFile>

QString CreatePreviewFile(const QString& folder, QString* error) {
    const QDir dir(folder);
    // NewOnly fails when the name is taken, so the check and the creation are one step.
    QFile fixed(dir.filePath(kPreviewFileName));
    if (fixed.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fixed.fileName();

    QTemporaryFile unique(dir.filePath(QFileInfo(kPreviewFileName).completeBaseName() +
                                       QStringLiteral("XXXXXX.htm")));
    unique.setAutoRemove(false);
    if (unique.open())
        return unique.fileName();
    if (error)
        *error = unique.errorString();
    return {};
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
