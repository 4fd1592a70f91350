#pragma once

#include <QString>
#include <QStringList>

// The entries of a store that keeps one file per entry in a folder: the names of the files in
// `folder` ending with `extension` (".dst", matched with its case), without it, sorted by name.
// Names beginning with "." are left out.
QStringList FolderStoreNames(const QString& folder, const QString& extension);
