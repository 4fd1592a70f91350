/*
 * Registers the code page command, which recodes the whole text of the current editor between two
 * code pages chosen in the dialog.
 */
#include "encoding/EncodingWiring.h"

#include "core/encoding/CodePages.h"
#include "core/encoding/RecodeText.h"
#include "core/settings/Options.h"
#include "documents/Documents.h"
#include "documents/EditorText.h"
#include "encoding/EncodingDlg.h"
#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/Dialogs.h"

#include <QMainWindow>
#include <Qsci/qsciscintilla.h>

void ReplaceWholeText(QsciScintilla& editor, const QString& text) {
    // Equal text skips the set, so a conversion that changes nothing adds no undo step.
    if (EditorText(editor) != text)
        SetEditorText(editor, text);
}

void WireEncoding(TApp& app) {
    // The handler captures app by reference, so app must outlive the registered command.
    app.Commands->Handle("miCodePage", app.Workbench.Window, [&app] {
        QsciScintilla* editor = app.Documents->CurrentEditor();
        if (!editor)
            return;
        const TCodePages& pages = *app.CodePages;
        TEncodingDlg dialog(app.Workbench.Window,
                            QStringList(pages.DefaultName()) + pages.PageNames);
        // A cancelled dialog leaves the text untouched, as does having no open editor.
        if (CurrentDialogs().Exec(dialog) != QDialog::Accepted)
            return;
        ReplaceWholeText(*editor, RecodeText(pages, EditorText(*editor), dialog.FromName(),
                                             dialog.ToName(), app.Options->AnsiCodePage));
    });
}
