/*
 * Asks the MIME database for a file's type; the icon falls back from the type's own theme icon to
 * its generic theme icon, then to the platform's icon for the file.
 */
#include "workspace/DesktopFileInfo.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

TDesktopFileInfo DesktopFileInfo(const QFileInfo& entry) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(entry);
    return {type.comment(),
            QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(),
                                                               QFileIconProvider().icon(entry)))};
}
