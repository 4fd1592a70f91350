#pragma once

#include <QString>

class QWidget;

// Shows the help topic `topic`, the page help/<topic>.htm of the program home `home`, in the
// help window of `mainWindow`. A missing page shows nothing.
void OpenHelpTopic(QWidget* mainWindow, const QString& home, const QString& topic);
