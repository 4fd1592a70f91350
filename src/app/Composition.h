#pragma once

#include <QString>
#include <memory>

class TApp;
class TClock;

struct TAppSetup {
    // The program home: Settings.ini and the data folders.
    QString Home{};
    // Opened when the window is first shown; empty for none.
    QString CommandLineFile{};
    // The clock of the timed rules; the system's monotonic clock when null.
    const TClock* Clock = nullptr;
    // The folder the file explorer starts in; where the settings say when empty.
    QString ExplorerFolder{};
};

// The composition root: creates the stores in their order, the main window, and wires every
// subsystem into it. The program and the widget tests build the application this one way.
std::unique_ptr<TApp> BuildApp(const TAppSetup& setup);
