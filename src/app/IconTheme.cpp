/*
 * Adds the system icon folder to Qt's search paths once and selects breeze.
 */
#include "app/IconTheme.h"

#include <QIcon>

void UseIconTheme() {
    const QString systemIcons = QStringLiteral("/usr/share/icons");
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(systemIcons))
        QIcon::setThemeSearchPaths(paths << systemIcons);
    QIcon::setThemeName(QStringLiteral("breeze"));
}
