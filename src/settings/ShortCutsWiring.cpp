/*
 * At start-up, reads keys from Shortcuts/Standard.ini under the program home and applies them when
 * loading returns a result. The "actShortCut" handler opens the dialog, applies the accepted keys
 * to the actions, then saves the actions' current keys and reports an IniFileError in an error
 * box.
 */
#include "settings/ShortCutsWiring.h"

#include "core/settings/IniFile.h"
#include "core/shortcuts/ShortCutFile.h"
#include "settings/ActionShortCuts.h"
#include "settings/ShortCutsDlg.h"
#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/Dialogs.h"

#include <QAction>
#include <QMainWindow>

void WireShortCuts(TApp& app) {
    const QString path = app.HomePath(QStringLiteral("Shortcuts/Standard.ini"));
    const QList<QAction*> actions = app.Commands->TableActions();
    if (const auto loaded = LoadShortCuts(path, ActionNames(actions)))
        ApplyShortCuts(actions, *loaded);

    QMainWindow* window = app.Workbench.Window;
    // The handler captures its own copies of the window pointer, the action list and the path, and
    // uses no other state from app.
    app.Commands->Handle("actShortCut", window, [window, actions, path] {
        TShortCutsDlg dialog(window, actions);
        if (CurrentDialogs().Exec(dialog) != QDialog::Accepted)
            return;
        // The new keys work even when the file refuses them.
        ApplyShortCuts(actions, dialog.ShortCuts());
        try {
            // The keys are saved from the actions after ApplyShortCuts, not read from the dialog.
            SaveShortCuts(path, ActionShortCuts(actions));
        } catch (const IniFileError& error) {
            CurrentDialogs().Error(window, QString::fromStdString(error.what()));
        }
    });
}
