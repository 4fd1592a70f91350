/*
 * Builds the document-type menu as one exclusive group of checkable items: a plain-text item, a
 * separator, then one item per document type. Choosing an item applies that type's highlighter to
 * the current editor. Opening the menu checks the item of the editor's lexer.
 */
#include "documents/DocumentTypeMenu.h"

#include "documents/EditorHighlighting.h"
#include "documents/Syntax.h"

#include <QActionGroup>
#include <QMenu>
#include <Qsci/qsciscintilla.h>

void FillDocumentTypeMenu(QMenu& menu, TSyntax& syntax,
                          std::function<QsciScintilla*()> currentEditor,
                          std::function<void()> changed) {
    auto* group = new QActionGroup(&menu);
    auto addItem = [&](const QString& caption, int typeIndex) {
        QAction* action = menu.addAction(caption);
        action->setCheckable(true);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &menu,
                         [&syntax, currentEditor, changed, typeIndex] {
                             if (QsciScintilla* editor = currentEditor()) {
                                 ApplyHighlighter(syntax, *editor, typeIndex);
                                 if (changed)
                                     changed();
                             }
                         });
    };
    addItem(DefaultTextCaption, PlainTextType);
    menu.addSeparator();
    for (int i = 0; i < DocumentTypeCount; ++i)
        addItem(DocumentTypeAt(i).MenuCaption, i);

    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, &syntax, currentEditor] {
        // The index counts the separator as an action, so plain text sits at 0 and type i at i +
        // 2; MenuIndexOf must follow that order.
        if (QsciScintilla* editor = currentEditor())
            menu.actions().at(syntax.MenuIndexOf(editor->lexer()))->setChecked(true);
    });
}
