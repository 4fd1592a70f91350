#include "run/PreviewFile.h"

#include "text/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QString PreviewEncoding(const QByteArray& output, const QString& announcedCharset,
                        const QString& ansiCodePage) {
    if (!announcedCharset.isEmpty())
        return announcedCharset;
    return IsValidUtf8(output) ? QStringLiteral("UTF-8") : ansiCodePage;
}
