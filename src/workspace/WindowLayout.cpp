/*
 * Writes and reads the window's layout in an IniFile. Each QMainWindow gets a section holding its
 * base64 saveState, and each directly owned dock widget gets a section holding its docked size.
 * Sections are keyed by objectName, so those names must be stable and distinct. LayoutKeeperFor
 * wraps the two as closures that capture the window by reference, so the window must outlive the
 * keeper.
 */
#include "workspace/WindowLayout.h"

#include "core/settings/IniFile.h"

#include <QDockWidget>
#include <QMainWindow>

namespace {

// Raised when the state of the window's layout changes shape, so older layouts are ignored.
constexpr int kLayoutVersion = 1;
const QString kState = QStringLiteral("State");
const QString kDockedWidth = QStringLiteral("DPDockedWidth");
const QString kDockedHeight = QStringLiteral("DPDockedHeight");

QList<QMainWindow*> MainWindows(QMainWindow& window) {
    // The window comes first, then any nested main windows at any depth.
    return QList<QMainWindow*>{&window} + window.findChildren<QMainWindow*>();
}

void WriteLayout(QMainWindow& window, IniFile& ini) {
    for (QMainWindow* host : MainWindows(window)) {
        // The section is erased before writing, so no stale keys remain.
        ini.EraseSection(host->objectName());
        ini.WriteString(host->objectName(), kState,
                        QString::fromLatin1(host->saveState(kLayoutVersion).toBase64()));
    }
    // Only the window's own docks are sized; the docks of nested main windows get only their
    // host's state.
    for (QDockWidget* panel : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        ini.EraseSection(panel->objectName());
        // The erased section of a floating panel later reads back as size 0, so ReadLayout skips
        // it.
        if (panel->isFloating())
            continue; // the window's state holds a floating panel's geometry
        ini.WriteInteger(panel->objectName(), kDockedWidth, panel->width());
        ini.WriteInteger(panel->objectName(), kDockedHeight, panel->height());
    }
}

void ReadLayout(QMainWindow& window, const IniFile& ini) {
    for (QMainWindow* host : MainWindows(window)) {
        const QString state = ini.ReadString(host->objectName(), kState, QString());
        // A missing state leaves the host as it is; restoreState refuses a state saved with
        // another version number.
        if (!state.isEmpty())
            host->restoreState(QByteArray::fromBase64(state.toLatin1()), kLayoutVersion);
    }
    QList<QDockWidget*> panels;
    QList<int> widths, heights;
    for (QDockWidget* panel : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        const int width = ini.ReadInteger(panel->objectName(), kDockedWidth, 0);
        const int height = ini.ReadInteger(panel->objectName(), kDockedHeight, 0);
        // The sizes are applied after the states, so a panel that the state left floating or
        // hidden is skipped, as is one with a missing size.
        if (width <= 0 || height <= 0 || panel->isFloating() || panel->isHidden())
            continue;
        panels << panel;
        widths << width;
        heights << height;
    }
    // Each call applies sizes along one orientation, from the parallel lists: index i of widths
    // and heights belongs to panel i.
    window.resizeDocks(panels, widths, Qt::Horizontal);
    window.resizeDocks(panels, heights, Qt::Vertical);
}

} // namespace

TLayoutKeeper LayoutKeeperFor(QMainWindow& window) {
    return {[&window](IniFile& ini) { WriteLayout(window, ini); },
            [&window](const IniFile& ini) { ReadLayout(window, ini); }};
}
