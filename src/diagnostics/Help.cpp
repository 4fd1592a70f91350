/*
 * Opens help pages and addresses: a topic becomes home/help/<topic>.htm and is shown in one help
 * window, found again by name among the main window's direct children.
 */
#include "diagnostics/Help.h"

#include "diagnostics/HelpWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void OpenHelpTopic(QWidget* mainWindow, const QString& home, const QString& topic) {
    const QString file = home + QStringLiteral("/help/") + topic + QStringLiteral(".htm");
    if (!QFileInfo(file).isFile())
        return;
    auto* window = mainWindow->findChild<THelpWindow*>(QLatin1String(THelpWindow::kName),
                                                       Qt::FindDirectChildrenOnly);
    if (!window)
        window = new THelpWindow(mainWindow);
    window->ShowTopic(file);
}

void OpenAddress(const QString& address, const QString& folder) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return;
    // With AssumeLocalFile, a relative path resolves against folder: "readme.txt" with folder
    // "/home" opens /home/readme.txt.
    QDesktopServices::openUrl(QUrl::fromUserInput(trimmed, folder, QUrl::AssumeLocalFile));
}
