#pragma once

#include "core/search/OpenFolder.h"

#include <QByteArray>
#include <QString>

// One file read whole into memory.
struct LoadedFile {
    QString Path;
    QByteArray Bytes;
    QString Error;       // why it could not be read
    bool Loaded = false; // false: skip it (Error says why, or it is no regular file any more)
};

// Reads the regular file `name` of `folder` into `buffer`'s storage; never blocks on a pipe or a
// device that took a listed file's place.
LoadedFile LoadFile(const OpenFolder& folder, const QString& name, QByteArray buffer = {});
