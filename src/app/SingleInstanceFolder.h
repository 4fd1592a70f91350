#pragma once

#include <QString>

// Why `folder` is no place for the single-instance lock and socket, empty when it is: it must be
// a folder (not a link to one) owned by this user that no one else may enter.
QString PrivateFolderRefusal(const QString& folder);

// The folder for the single-instance lock and socket: XDG_RUNTIME_DIR when it is a private
// folder, otherwise "kestrune-<uid>" in the temporary folder, made (mode 0700) when missing.
// Sets `refusal` and returns an empty path when that folder is not private either, as when
// another user made it first.
QString HandOffFolder(QString* refusal);

// Makes `folder` with mode 0700 when missing; returns PrivateFolderRefusal of it.
QString MakePrivateFolder(const QString& folder);
