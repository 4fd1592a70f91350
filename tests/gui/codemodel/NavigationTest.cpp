/*
 * Drives code navigation in the editor through the GUI: Ctrl+click, the Goto Definition menu item
 * and Ctrl+Enter on an include. Each test checks which file and caret position a jump reaches and
 * what the back and forward history records. Every code-model test starts from main.php parsed
 * beside lib/a.php through OpenMain, so positions given as {line, column}, both counted from zero,
 * match the line numbers commented in kMain. History items and menu captions count lines from one.
 * Going back or forward lands at column 0 of the recorded line.
 */
#include "codemodel/CodeNavigation.h"
#include "gui/codemodel/CodeFixture.h"
#include "ui/EditorMenu.h"

#include <QDir>
#include <QMenu>

namespace {

const QByteArray kLib = "<?php\r\n"
                        "\r\n"
                        "function helper() { return 1; }\r\n";

// Both this file's class Shape and lib/a.php define helper, so which one a click reaches depends
// on where the click is.
const QByteArray kMain = "<?php\r\n"                                 // 0
                         "include 'lib/a.php';\r\n"                  // 1
                         "$s = 'text';\r\n"                          // 2
                         "\r\n"                                      // 3
                         "echo helper();\r\n"                        // 4
                         "class Shape extends Base {\r\n"            // 5
                         "  function helper() { return $this; }\r\n" // 6
                         "}\r\n"                                     // 7
                         "class Base {}\r\n";                        // 8

class NavigationTest : public CodeFixture {
protected:
    // main.php open and parsed, with lib/a.php beside it.
    void OpenMain() {
        home.Write("lib/a.php", kLib);
        Open("main.php", kMain);
        Reparse();
    }
    // Normalised with cleanPath, in the form compared with the current document's FileName and
    // with the history menu captions.
    QString Path(const QString& name) const { return QDir::cleanPath(home.File(name)); }
    QString CurrentFile() const { return Documents->Current()->FileName; }
    TTextPosition Caret() { return TEditorPositions(Editor()).Caret(); }

    // A left click with Ctrl held on the character at `at`.
    void CtrlClick(TTextPosition at) {
        QWidget* viewport = Editor().viewport();
        // The click goes 2 pixels right of the character's mapped point and half a line height
        // below it, so it falls within that line of text.
        const QPoint point = viewport->mapFromGlobal(TEditorPositions(Editor()).ScreenPoint(at)) +
                             QPoint(2, LineHeightOf() / 2);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, point);
        // Runs pending events so that the work the click starts has finished before the caller
        // checks the result.
        QCoreApplication::processEvents();
    }
    int LineHeightOf() { return int(Editor().SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 0UL)); }
    bool GotoDefinitionShown(TTextPosition at) {
        TEditorPositions(Editor()).SetCaret(at);
        // Emitting aboutToShow runs the editor menu's handler, which sets miGotoDefinition's
        // visibility from the caret; the menu itself is never shown.
        emit app->Workbench.EditorMenu->pmEditor->aboutToShow();
        return Command("miGotoDefinition")->isVisible();
    }
};

} // namespace

TEST_F(NavigationTest, CtrlClickOpensAFunctionOfAnIncludedFileAndAltLeftComesBack) {
    OpenMain();
    ShowActive();
    // Nothing has been visited yet, so there is no step back.
    EXPECT_FALSE(Enabled("actPrevNavItem"));
    CtrlClick({4, 7});
    EXPECT_EQ(CurrentFile(), Path("lib/a.php"));
    EXPECT_EQ(Caret(), TTextPosition({2, 9})); // on "helper"
    EXPECT_TRUE(Enabled("actPrevNavItem"));
    EXPECT_FALSE(Enabled("actNextNavItem"));

    Editor().setFocus();
    QTest::keyClick(&Editor(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(CurrentFile(), Path("main.php"));
    EXPECT_EQ(Caret(), TTextPosition({4, 0}));
    EXPECT_FALSE(Enabled("actPrevNavItem"));
    EXPECT_TRUE(Enabled("actNextNavItem"));

    Editor().setFocus();
    QTest::keyClick(&Editor(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(CurrentFile(), Path("lib/a.php"));
    EXPECT_EQ(Caret(), TTextPosition({2, 0}));
}

TEST_F(NavigationTest, InsideAClassItsOwnMethodAndThisAreFound) {
    OpenMain();
    CtrlClick({6, 30}); // $this
    EXPECT_EQ(CurrentFile(), Path("main.php"));
    EXPECT_EQ(Caret(), TTextPosition({5, 6}));
    CtrlClick({5, 22}); // Base, a class named after "extends"
    EXPECT_EQ(Caret(), TTextPosition({8, 6}));
    EXPECT_EQ(app->Navigator.BackCount(), 2);
    EXPECT_EQ(app->Navigator.BackItem(0).FromLine, 6);
    EXPECT_EQ(app->Navigator.BackItem(0).ToLine, 9);
}

TEST_F(NavigationTest, OnlyAFoundDeclarationIsRecorded) {
    OpenMain();
    // A string and a keyword have no declaration, so neither click moves the caret or adds to the
    // history.
    CtrlClick({2, 7});  // 'text', a string
    CtrlClick({8, 2});  // the keyword "class"
    // The method's own name resolves to itself at column 11, the start of "helper", rather than to
    // lib/a.php.
    CtrlClick({6, 13}); // helper(), the method's own name: found where it is
    EXPECT_EQ(CurrentFile(), Path("main.php"));
    EXPECT_EQ(Caret(), TTextPosition({6, 11}));
    // Only the third click found a declaration, so only it was recorded.
    EXPECT_EQ(app->Navigator.BackCount(), 1);
    EXPECT_FALSE(Enabled("actNextNavItem"));
}

TEST_F(NavigationTest, TheHistoryMenusGoSeveralSteps) {
    OpenMain();
    CtrlClick({6, 30}); // to line 6
    CtrlClick({5, 22}); // to line 9
    CtrlClick({4, 7});  // to lib/a.php
    QMenu* back = app->Commands->Menu("miPrevNavItem");
    emit back->aboutToShow();
    ASSERT_EQ(back->actions().size(), 3);
    EXPECT_EQ(back->actions()[0]->text(), Path("main.php") + " (5)");
    EXPECT_EQ(back->actions()[2]->text(), Path("main.php") + " (7)");
    back->actions()[1]->trigger();
    EXPECT_EQ(CurrentFile(), Path("main.php"));
    EXPECT_EQ(Caret(), TTextPosition({5, 0}));

    QMenu* forward = app->Commands->Menu("miNextNavItem");
    emit forward->aboutToShow();
    ASSERT_EQ(forward->actions().size(), 2);
    EXPECT_EQ(forward->actions()[0]->text(), Path("main.php") + " (9)");
    EXPECT_EQ(forward->actions()[1]->text(), Path("lib/a.php") + " (3)");
    forward->actions()[1]->trigger();
    EXPECT_EQ(CurrentFile(), Path("lib/a.php"));
    // The last forward entry was taken, so nothing is left ahead.
    EXPECT_FALSE(Enabled("actNextNavItem"));
}

TEST_F(NavigationTest, GotoDefinitionIsOfferedOnNamesOnly) {
    OpenMain();
    EXPECT_TRUE(GotoDefinitionShown({4, 7}));  // helper
    EXPECT_TRUE(GotoDefinitionShown({2, 1}));  // $s
    EXPECT_FALSE(GotoDefinitionShown({2, 7})); // 'text'
    EXPECT_FALSE(GotoDefinitionShown({4, 1})); // echo
    // The caret was last left on 'text', so it is put on helper again and the menu re-evaluated
    // before the item is triggered.
    GotoDefinitionShown({4, 7});
    Command("miGotoDefinition")->trigger();
    EXPECT_EQ(CurrentFile(), Path("lib/a.php"));
}

TEST_F(NavigationTest, CtrlEnterOpensTheIncludeUnderTheCaret) {
    OpenMain();
    ShowActive();
    Editor().setFocus();
    TEditorPositions(Editor()).SetCaret({1, 12});
    QTest::keyClick(&Editor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(CurrentFile(), Path("lib/a.php"));
    EXPECT_EQ(Documents->Count(), 2);
    // The start's own warnings may come meanwhile; none may be about the file.
    EXPECT_FALSE(dialogs->messages.join(u'\n').contains(QStringLiteral("a.php")));
}

TEST_F(NavigationTest, CtrlEnterOnAMissingIncludeSaysSo) {
    Open("main.php", "<?php\r\nrequire_once 'gone.php';\r\n");
    ShowActive();
    Editor().setFocus();
    // Column 3 is on the keyword require_once, not on the file name; the include is still taken
    // from this line.
    TEditorPositions(Editor()).SetCaret({1, 3});
    const QString text = Editor().text();
    QTest::keyClick(&Editor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(CurrentFile(), Path("main.php"));
    // Exactly one message, and it names the missing file.
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages[0].contains("gone.php"));
    EXPECT_EQ(Editor().text(), text); // no line break typed
}
