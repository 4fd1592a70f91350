#pragma once

#include <QIcon>
#include <QString>

class QFileInfo;

// What the desktop says of a file or folder: its type name and the icon theme's picture of the
// type, as the desktop's file manager shows them.
struct TDesktopFileInfo {
    QString TypeName;
    QIcon Icon;
};

TDesktopFileInfo DesktopFileInfo(const QFileInfo& entry);
