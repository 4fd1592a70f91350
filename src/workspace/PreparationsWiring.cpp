/*
 * Connects TPreparations to the prepared-files panel in both directions. Category and item changes
 * in the model refill the panel. A picked category selects it in the model. A chosen item is read
 * in the documents' ANSI code page and inserted into the current document.
 */
#include "workspace/PreparationsWiring.h"

#include "core/workspace/Preparations.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/DockPanel.h"
#include "workspace/PreparationsPanel.h"

#include <Qsci/qsciscintilla.h>

void WirePreparations(TApp& app) {
    TPreparations& preparations = *app.Preparations;
    auto* panel = new TPreparationsPanel;
    app.Workbench.dpMyComputer->SetContent(panel);
    preparations.OnCategoriesChanged = [panel](const QStringList& names) {
        panel->ShowCategories(names);
    };
    preparations.OnItemsChanged = [panel](const QStringList& names) { panel->ShowItems(names); };
    // The change handlers catch only later changes, so the panel is filled once here.
    panel->ShowCategories(preparations.Categories());

    panel->OnCategoryPicked = [&preparations](const QString& category) {
        preparations.SelectCategory(category);
    };
    panel->OnItemChosen = [&preparations, &documents = *app.Documents,
                           panel](const QString& category, const QString& item) {
        TDocument* document = documents.Current();
        // With no document open, choosing an item does nothing.
        if (!document)
            return;
        try {
            document->InsertText(preparations.ItemText(category, item, documents.AnsiCodePage()));
        } catch (const std::exception& error) {
            // Deleted since it was listed: nothing is inserted.
            CurrentDialogs().Error(panel, QString::fromStdString(error.what()));
            return;
        }
        // Focus goes back to the editor after the double-click only when the insert succeeded.
        document->Editor->setFocus();
    };
}
