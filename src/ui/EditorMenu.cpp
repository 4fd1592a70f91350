/*
 * Builds the shared editor context menu from named commands and opens it on an editor's right
 * click. The constructor registers miGotoDefinition and the pmEditor submenu. Attach hooks each
 * editor. Prepare runs on every aboutToShow and decides whether go-to-definition is visible,
 * consulting the predicate given through SetGotoDefinitionShown.
 */
#include "ui/EditorMenu.h"

#include "ui/Commands.h"

#include <QMenu>
#include <QWidget>

// Parented to the commands object, so it is destroyed along with it.
TEditorMenu::TEditorMenu(TCommands& commands) : QObject(&commands), m_commands(commands) {
    commands.AddItem("miGotoDefinition", "Найти определение", TEnableRule::Document,
                     TCheckRule::None, "go-jump-definition");
    pmEditor = commands.AddMenu("pmEditor", {}, TEnableRule::Always,
                                {"miGotoDefinition", "-", "actEditUndo", "actEditRedo", "-",
                                 "actEditCut", "actEditCopy", "actEditPaste", "-", "miInsert", "-",
                                 "actEditSelAll", "miSelectionMode", "-", "actMoveLeft",
                                 "actMoveRight", "-", "miToggleBookmarks", "miGotoBookmarks"});
    connect(pmEditor, &QMenu::aboutToShow, this, &TEditorMenu::Prepare);
}

void TEditorMenu::Attach(QWidget* editor) {
    // The custom policy doubles as the "already attached" mark, so an editor that already had that
    // policy is also skipped.
    if (editor->contextMenuPolicy() == Qt::CustomContextMenu)
        return; // attached before
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    // With pmEditor as the context, the connection ends if the menu is destroyed; the widget-local
    // position is mapped to screen coordinates.
    connect(editor, &QWidget::customContextMenuRequested, pmEditor,
            [this, editor](const QPoint& pos) { pmEditor->popup(editor->mapToGlobal(pos)); });
}

void TEditorMenu::SetGotoDefinitionShown(std::function<bool()> shown) {
    m_gotoDefinitionShown = std::move(shown);
}

void TEditorMenu::Prepare() {
    // Hidden unless the item is handled, a predicate was set and it returns true; with no
    // predicate set the item stays hidden.
    m_commands.Command("miGotoDefinition")
        ->setVisible(m_commands.Operable("miGotoDefinition") && m_gotoDefinitionShown &&
                     m_gotoDefinitionShown());
}
