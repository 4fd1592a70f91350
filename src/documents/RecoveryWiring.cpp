/*
 * Creates the crash recovery now and returns its offer as a step for later.
 */
#include "documents/RecoveryWiring.h"

#include "documents/CrashRecovery.h"
#include "ui/App.h"

#include <QMainWindow>

std::function<void()> WireRecovery(TApp& app) {
    app.Recovery = std::make_unique<TCrashRecovery>(*app.Documents, *app.Options, app.Clock,
                                                    app.HomePath(QStringLiteral("Recovery")));
    // Captures app by reference, so app must outlive the step.
    return [&app] { app.Recovery->OfferEarlierCopies(app.Workbench.Window); };
}
