/*
 * Checks FillDocumentTypeMenu on bare editors and a bare menu, with no main window: the items and
 * their order, exclusive radio checking, the check refreshed on aboutToShow from whatever editor
 * the getter returns, and what triggering an item does to that editor. The third argument is a
 * callable returning the current editor, possibly null; the fourth is called after a change and
 * may be empty.
 */
#include "documents/DocumentTypeMenu.h"
#include "documents/EditorHighlighting.h"

#include "gui/documents/SyntaxFixture.h"

#include <QActionGroup>
#include <QMenu>

using DocumentTypeMenuTest = SyntaxFixture;

TEST_F(DocumentTypeMenuTest, ItemsAreOneRadioGroupInMenuOrder) {
    QsciScintilla editor;
    QMenu menu;
    FillDocumentTypeMenu(menu, *syntax, [&] { return &editor; }, {});
    QStringList captions;
    for (QAction* action : menu.actions())
        captions << (action->isSeparator() ? "-" : action->text());
    // The separator at index 1 shifts every type by two: type 0 is action 2, type 4 is action 6,
    // type 6 is action 8 and type 7 is action 9.
    EXPECT_EQ(captions,
              (QStringList{"Default Text", "-", "PHP Script", "HTML Source Code", "Perl/CGI Script",
                           "CSS Style", "Java Script", "VB Script", "XML Document", "SQL Script"}));
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            EXPECT_TRUE(action->isCheckable());
            EXPECT_TRUE(action->actionGroup() && action->actionGroup()->isExclusive());
        }
    }
}

TEST_F(DocumentTypeMenuTest, DefaultTextRemovesHighlightingAndIsThenChecked) {
    QsciScintilla editor;
    ApplyHighlighter(*syntax, editor, 0);
    int changes = 0;
    QMenu menu;
    FillDocumentTypeMenu(
        menu, *syntax, [&] { return &editor; }, [&] { ++changes; });
    // Checks are set only when the menu is about to show, so the signal is emitted before each
    // isChecked.
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.actions()[2]->isChecked());

    // Default Text removes the lexer and calls the change callback exactly once.
    menu.actions()[0]->trigger();
    EXPECT_EQ(editor.lexer(), nullptr);
    EXPECT_EQ(changes, 1);
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.actions()[0]->isChecked());
    EXPECT_FALSE(menu.actions()[2]->isChecked());

    // Action 9 selects type 7, and choosing it loads the SQL scheme.
    menu.actions()[9]->trigger();
    EXPECT_EQ(DocumentTypeOf(*syntax, editor), 7);
    EXPECT_TRUE(syntax->SchemeLoaded[7]);
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.actions()[9]->isChecked());
}

TEST_F(DocumentTypeMenuTest, OpeningChecksTheCurrentEditorsType) {
    QsciScintilla php;
    QsciScintilla xml;
    ApplyHighlighter(*syntax, php, 0);
    ApplyHighlighter(*syntax, xml, 6);
    QsciScintilla* current = &php;
    QMenu menu;
    FillDocumentTypeMenu(menu, *syntax, [&] { return current; }, {});
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.actions()[2]->isChecked());
    current = &xml;
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.actions()[8]->isChecked());

    current = nullptr;
    // With no current editor, triggering an item is expected to change neither editor.
    menu.actions()[5]->trigger();
    EXPECT_EQ(DocumentTypeOf(*syntax, php), 0);
    EXPECT_EQ(DocumentTypeOf(*syntax, xml), 6);
}
