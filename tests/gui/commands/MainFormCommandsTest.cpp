// The command table inside the real main window: the enabling rules follow real documents, the
// file and window commands run, the window's own view and indent commands work, and command
// shortcuts go before the editor's own keys.
#include "app/MainForm.h"
#include "app/MainLayout.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "gui/commands/CommandRows.h"
#include "support/AppFixture.h"
#include "ui/Commands.h"
#include "ui/EditorMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

namespace {

using MainFormCommandsTest = AppFixture;

TEST_F(MainFormCommandsTest, EveryCommandFollowsItsRuleWithRealDocuments) {
    // What later work will run: a no-op here, so every rule can be seen.
    for (QAction* action : app->Commands->TableActions())
        app->Commands->Handle(action->objectName(), &window, [] {});
    QApplication::clipboard()->setText("pasted");

    std::vector<QString> seen[4];
    auto record = [&](int state) {
        app->Commands->Update();
        for (QAction* action : app->Commands->TableActions())
            seen[state].push_back(action->isEnabled() ? "+" : "-");
    };
    record(0);
    TDocument* document = Open("a.php", "<?php\r\necho 1;\r\n");
    ASSERT_NE(document, nullptr);
    record(1);
    document->InsertText("x");
    document->InsertText("y");
    record(2);
    Editor()->undo(); // still modified, and now there is something to redo
    Editor()->selectAll();
    record(3);

    const QList<QAction*> actions = app->Commands->TableActions();
    ASSERT_EQ(actions.size(), qsizetype(std::size(kTable)));
    for (size_t i = 0; i < std::size(kTable); ++i) {
        SCOPED_TRACE(kTable[i].name);
        ExpectDeclared(actions[i], kTable[i]);
        const QString enabled = seen[0][i] + seen[1][i] + seen[2][i] + seen[3][i];
        EXPECT_EQ(enabled, QString(kTable[i].enabled));
    }
}

TEST_F(MainFormCommandsTest, OnlyCommandsThatCanRunAreEnabled) {
    Open("a.php", "<?php\r\n");
    app->Commands->Update();
    for (const char* name :
         {"actFileNew", "actFileOpen", "actFileSaveAs", "actExit", "actClose", "actCloseAll",
          "actDuplicate", "actPrevWindow", "actNextWindow", "actWordWrap", "miTabsToSpaces",
          "miSpacesToTabs", "miShowIndent", "miShowCode", "miShowStandard", "miOpenForms",
          "btnBold", "actOptions"})
        EXPECT_TRUE(Command(name)->isEnabled()) << name;
    // Not modified, or nothing runs them yet.
    for (const char* name : {"actFileSave", "actSavePattern"})
        EXPECT_FALSE(Command(name)->isEnabled()) << name;
}

TEST_F(MainFormCommandsTest, FileAndWindowCommandsRunThroughTheirActions) {
    Run("actFileNew");
    Run("actFileNew");
    EXPECT_EQ(Documents->Count(), 2);
    Run("actDuplicate");
    EXPECT_EQ(Documents->Count(), 3);
    Run("actClose");
    EXPECT_EQ(Documents->Count(), 2);
    Run("actCloseAll");
    EXPECT_EQ(Documents->Count(), 0);
}

TEST_F(MainFormCommandsTest, WordWrapAndIndentGuidesSwitchTheCurrentEditor) {
    Open("a.php", "<?php\r\n");
    app->Commands->Update();
    EXPECT_FALSE(Command("actWordWrap")->isChecked());
    Run("actWordWrap");
    EXPECT_EQ(Editor()->wrapMode(), QsciScintilla::WrapWord);
    app->Commands->Update();
    EXPECT_TRUE(Command("actWordWrap")->isChecked());

    const bool guides = Editor()->indentationGuides();
    app->Commands->Update();
    EXPECT_EQ(Command("miShowIndent")->isChecked(), guides);
    Run("miShowIndent");
    EXPECT_EQ(Editor()->indentationGuides(), !guides);

    // A second document has its own settings; the check marks follow the current one.
    Documents->NewDocument();
    app->Commands->Update();
    EXPECT_FALSE(Command("actWordWrap")->isChecked());
}

TEST_F(MainFormCommandsTest, IndentConversionRunsOnTheCurrentDocument) {
    Open("a.php", "<?php\r\n\tif (1) {\r\n\t\techo \"\t\";\r\n\t}\r\n");
    Editor()->setTabWidth(4);
    Run("miTabsToSpaces");
    EXPECT_EQ(Editor()->text().toStdString(),
              "<?php\r\n    if (1) {\r\n        echo \"\t\";\r\n    }");
    Run("miSpacesToTabs");
    EXPECT_EQ(Editor()->text().toStdString(), "<?php\r\n\tif (1) {\r\n\t\techo \"\t\";\r\n\t}");
}

TEST_F(MainFormCommandsTest, AnEnabledCommandsShortcutGoesBeforeTheEditorsKey) {
    Open("a.php", "line\r\n");
    ShowActive();
    Editor()->setFocus();
    // Ctrl+D duplicates the line in a bare editor; here it duplicates the window.
    QTest::keyClick(Editor(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Documents->Count(), 2);
    EXPECT_EQ(Documents->Items.first()->Editor->text().toStdString(), "line");
}

TEST_F(MainFormCommandsTest, AKeyWithoutAnEnabledCommandReachesTheEditor) {
    Open("a.php", "line\r\n");
    ShowActive();
    Editor()->setFocus();
    Editor()->setCursorPosition(0, 4);
    // Ctrl+L is no command: the editor cuts the line.
    QTest::keyClick(Editor(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Editor()->text().toStdString(), "");
}

TEST_F(MainFormCommandsTest, EveryEditorOpensTheEditorMenu) {
    Open("a.php", "<?php\r\n");
    Documents->NewDocument();
    ShowActive();
    for (TDocument* document : Documents->Items) {
        document->Activate();
        QMenu* menu = window.Layout->EditorMenu->pmEditor;
        emit document->Editor->customContextMenuRequested(QPoint(10, 10));
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
    }
}

} // namespace
