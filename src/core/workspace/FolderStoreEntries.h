#pragma once

#include <QString>
#include <QStringList>

// How the stores that keep one file per entry in a folder list it: every file of `folder` whose
// name ends with `extension` (".ss", ".lbr" ...), names starting with "." skipped, each shown
// without its extension (the text before the last "."), in alphabetical order. A missing folder
// lists nothing.
QStringList FolderStoreEntries(const QString& folder, const QString& extension);

// The name without its extension: the text before the last ".", the whole name when it has none.
QString WithoutExtension(const QString& name);
