/*
 * Unlike FolderStoreEntries, asks for hidden files and a case-sensitive match, then drops dot
 * names itself and cuts each name at its last dot.
 */
#include "core/workspace/FolderStoreNames.h"

#include <QDir>

QStringList FolderStoreNames(const QString& folder, const QString& extension) {
    QStringList names;
    const QDir dir(folder);
    for (const QString& file : dir.entryList(
             {u'*' + extension}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name)) {
        if (!file.startsWith(u'.'))
            names.append(file.left(file.lastIndexOf(u'.')));
    }
    return names;
}
