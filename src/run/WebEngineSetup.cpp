#include "run/WebEngineSetup.h"

#include <QByteArray>
#include <QtGlobal>
#include <unistd.h>

// The sandbox is switched off only when the effective user is root and the variable is not already
// set, so any value set beforehand, even "0", is kept.
void PrepareWebEngine() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
