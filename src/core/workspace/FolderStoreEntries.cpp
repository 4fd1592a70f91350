/*
 * Lists the files matching "*" plus the extension, sorted ignoring case, drops dot names and cuts
 * each name at its last dot, so "a.b.ss" gives "a.b".
 */
#include "core/workspace/FolderStoreEntries.h"

#include <QDir>

QStringList FolderStoreEntries(const QString& folder, const QString& extension) {
    QStringList names;
    const QStringList files =
        QDir(folder).entryList({u'*' + extension}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files)
        if (!file.startsWith(u'.'))
            names << WithoutExtension(file);
    return names;
}

QString WithoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}
