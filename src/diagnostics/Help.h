#pragma once

#include <QString>

class QWidget;

// Shows the help topic `topic`, the page help/<topic>.htm of the program home `home`, in the
// help window of `mainWindow`. A missing page shows nothing.
void OpenHelpTopic(QWidget* mainWindow, const QString& home, const QString& topic);

// Opens `address` with the desktop's default application: a web or "mailto:" address, or a file
// (a relative path is taken from `folder`). An empty address does nothing, and the desktop says
// nothing we could report when it cannot open one.
void OpenAddress(const QString& address, const QString& folder = {});
