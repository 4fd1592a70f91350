#include "diagnostics/Help.h"

#include "diagnostics/HelpWindow.h"

#include <QFileInfo>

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
