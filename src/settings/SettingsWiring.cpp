#include "settings/SettingsWiring.h"

#include "core/settings/DesktopAssociations.h"
#include "core/settings/Options.h"
#include "core/text/LineBreaks.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "settings/EditorOptions.h"
#include "settings/OptionsDlg.h"
#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/Dialogs.h"

#include <QMainWindow>
#include <QStandardPaths>

// Gives the document collection three callbacks that read the options each time they are called,
// so later changes to the options reach documents without rewiring. It also registers the
// "actOptions" handler, which builds desktop associations and the options dialog on each run.
void WireSettings(TApp& app) {
    const TOptions& options = *app.Options;
    // options refers to *app.Options. It must stay alive as long as the documents may call these
    // callbacks.
    app.Documents->applyOptions = [&options](TDocument& document) {
        ApplyEditorOptions(*document.Editor, options);
        document.HighlightBrackets(options.Bracket);
    };
    app.Documents->ansiCodePage = [&options] { return options.AnsiCodePage; };
    app.Documents->newLineBreak = [&options] { return LineBreakFromSetting(options.LineBreak); };

    app.Commands->Handle("actOptions", app.Workbench.Window, [&app] {
        // The desktop is asked afresh at each opening: the user may have changed it meanwhile.
        TDesktopAssociations associations(
            RunXdgMime, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                            QStringLiteral("/mimeapps.list"));
        // associations lives only for this handler call, so the dialog must be done with it when
        // Exec returns.
        TOptionsDlg dialog(app, associations, app.Workbench.Window);
        CurrentDialogs().Exec(dialog);
    });
}
