/*
 * Connects the recent-files history to the documents and to the "smiHistory" menu. Documents
 * report files through addToHistory. The menu's file entries are rebuilt by FillHistoryMenu, and
 * "miClearHistory" empties the history, showing any settings-file error in a dialog.
 */
#include "workspace/HistoryWiring.h"

#include "core/settings/IniFile.h"
#include "core/workspace/History.h"
#include "documents/Documents.h"
#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/Dialogs.h"

#include <QMainWindow>
#include <QMenu>

namespace {

// giHistory: one entry per recent file, captioned with its path, before the separator that
// leads to "Очистить историю".
void FillHistoryMenu(QMenu* menu, const THistory& history, TDocuments& documents) {
    // Removes and deletes the entries of the previous fill, which all sit before the first
    // separator. The separator and the items after it stay.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            break;
        menu->removeAction(action);
        delete action;
    }
    // After the removal the first action is the separator. If the menu has none, value(0) is null
    // and the entries are appended at the end.
    QAction* separator = menu->actions().value(0);
    for (const QString& path : history.Files()) {
        // An "&" in a path is shown, not taken for a mnemonic.
        auto* item = new QAction(QString(path).replace(u'&', QStringLiteral("&&")), menu);
        // The path is captured by value, so each entry keeps its own file.
        QObject::connect(item, &QAction::triggered, menu,
                         [&documents, path] { documents.OpenFile(path); });
        menu->insertAction(separator, item);
    }
}

} // namespace

void WireHistory(TApp& app) {
    THistory& history = *app.History;
    TDocuments& documents = *app.Documents;
    QMainWindow* window = app.Workbench.Window;
    documents.addToHistory = [&history](const QString& path) { history.AddFile(path); };
    app.Commands->Fill("smiHistory", window, [&history, &documents](QMenu* menu) {
        FillHistoryMenu(menu, history, documents);
    });
    app.Commands->Handle("miClearHistory", window, [&history, window] {
        try {
            // Clearing writes the settings file and can throw IniFileError, which is shown as an
            // error instead of leaving the handler.
            history.Clear();
        } catch (const IniFileError& error) {
            CurrentDialogs().Error(window, QString::fromStdString(error.what()));
        }
    });
}
