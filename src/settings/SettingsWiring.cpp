#include "settings/SettingsWiring.h"

#include "core/settings/Options.h"
#include "core/text/LineBreaks.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "settings/EditorOptions.h"
#include "ui/App.h"

void WireSettings(TApp& app) {
    const TOptions& options = *app.Options;
    app.Documents->applyOptions = [&options](TDocument& document) {
        ApplyEditorOptions(*document.Editor, options);
        document.HighlightBrackets(options.Bracket);
    };
    app.Documents->ansiCodePage = [&options] { return options.AnsiCodePage; };
    app.Documents->newLineBreak = [&options] { return LineBreakFromSetting(options.LineBreak); };
}
