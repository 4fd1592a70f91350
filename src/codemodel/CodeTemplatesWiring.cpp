/*
 * Connects the template and correction commands to their dialogs. Each run builds a fresh dialog,
 * parented to the main window, over the app's templates or corrections, runs it through
 * CurrentDialogs, and destroys it when the handler returns.
 */
#include "codemodel/CodeTemplatesWiring.h"

#include "codemodel/AutoCompleteDlg.h"
#include "codemodel/AutoCorrectDlg.h"
#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/Dialogs.h"

#include <QMainWindow>

void WireCodeTemplates(TApp& app) {
    QWidget* window = app.Workbench.Window;
    app.Commands->Handle(QStringLiteral("actCompleteCode"), window,
                         [&templates = *app.AutoComplete, window] {
                             TAutoCompleteDlg dialog(templates, window);
                             CurrentDialogs().Exec(dialog);
                         });
    app.Commands->Handle(QStringLiteral("actCorrectCode"), window,
                         [&corrections = *app.AutoCorrect, window] {
                             TAutoCorrectDlg dialog(corrections, window);
                             CurrentDialogs().Exec(dialog);
                         });
}
