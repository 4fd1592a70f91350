// The editing commands inside the real main window: each runs its operation on the current
// document, the bookmark commands follow the document's bookmarks, the selection-mode items
// follow its editor.
#include "app/MainForm.h"
#include "app/MainLayout.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "documents/Syntax.h"
#include "settings/EditorOptions.h"
#include "support/AppFixture.h"
#include "ui/Commands.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

namespace {

class EditingCommandsTest : public AppFixture {
protected:
    // Opens the bytes as the document's content, named a.php unless another name is given.
    TDocument* Open(const QByteArray& bytes, const QString& name = "a.php") {
        return AppFixture::Open(name, bytes);
    }
    void ShowActive() {
        AppFixture::ShowActive();
        // Focus on the editor lets QTest key clicks reach its shortcuts.
        Editor()->setFocus();
    }
    std::pair<int, int> Caret() const {
        // Line and index both count from zero, as QScintilla reports them.
        int line, index;
        Editor()->getCursorPosition(&line, &index);
        return {line, index};
    }
};

} // namespace

TEST_F(EditingCommandsTest, AltDigitTogglesABookmarkAndItsMenuEntryShowsTheCheck) {
    Open("one\r\ntwo\r\nthree\r\n");
    ShowActive();
    Editor()->setCursorPosition(1, 2);
    // No bookmark is set yet, so the go-to command has nothing to reach.
    EXPECT_FALSE(Enabled("actGotoBookmark3"));

    // Alt+3 toggles bookmark 3 on the caret's line.
    QTest::keyClick(Editor(), Qt::Key_3, Qt::AltModifier);
    EXPECT_TRUE(Documents->Current()->IsBookmarkSet(3));
    QMenu* toggles = app->Commands->Menu("miToggleBookmarks");
    // Opening the menu must list the toggle and show it checked.
    emit toggles->aboutToShow();
    EXPECT_TRUE(Command("actToggleBookMark3")->isChecked());
    EXPECT_TRUE(toggles->actions().contains(Command("actToggleBookMark3")));
    EXPECT_FALSE(Command("actToggleBookMark4")->isChecked());

    Editor()->setCursorPosition(0, 0);
    ASSERT_TRUE(Enabled("actGotoBookmark3"));
    QTest::keyClick(Editor(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(Caret(), std::make_pair(1, 2));

    // A second Alt+3 removes the bookmark, which disables its go-to command and clears its check.
    QTest::keyClick(Editor(), Qt::Key_3, Qt::AltModifier);
    EXPECT_FALSE(Documents->Current()->IsBookmarkSet(3));
    EXPECT_FALSE(Enabled("actGotoBookmark3"));
    EXPECT_FALSE(Command("actToggleBookMark3")->isChecked());
}

TEST_F(EditingCommandsTest, BookmarkCommandsOfTheMenus) {
    Open("a\r\nb\r\nc\r\nd\r\n");
    Editor()->setCursorPosition(2, 0);
    Run("actToggleBookMark");
    Editor()->setCursorPosition(0, 0);
    Run("actToggleBookmark1");
    Editor()->setCursorPosition(1, 0);
    Run("actNextBookMark");
    EXPECT_EQ(Caret(), std::make_pair(2, 0));
    Run("actPrevBookMark");
    EXPECT_EQ(Caret(), std::make_pair(0, 0));
    // Clearing removes numbered bookmarks too, so both go-to commands are disabled.
    Run("actClearBookMark");
    EXPECT_FALSE(Enabled("actGotoBookmark0"));
    EXPECT_FALSE(Enabled("actGotoBookmark1"));
}

TEST_F(EditingCommandsTest, SelectionModeItemsFollowTheCurrentEditor) {
    TDocument* first = Open("abc\r\n");
    QMenu* modes = app->Commands->Menu("miSelectionMode");
    // The mode belongs to the current document, here the first one.
    Run("miSelColumns");
    EXPECT_EQ(first->SelectionMode(), SelMode::Columns);
    emit modes->aboutToShow();
    EXPECT_TRUE(Command("miSelColumns")->isChecked());
    EXPECT_FALSE(Command("miSelNormal")->isChecked());

    // A newly opened document starts in normal mode.
    Open("other\r\n", "b.php");
    emit modes->aboutToShow();
    EXPECT_TRUE(Command("miSelNormal")->isChecked());
    Run("miSelLines");
    EXPECT_EQ(Documents->Current()->SelectionMode(), SelMode::Lines);
    // Switching back must show the first document's column mode again.
    first->Activate();
    emit modes->aboutToShow();
    EXPECT_TRUE(Command("miSelColumns")->isChecked());
}

TEST_F(EditingCommandsTest, PasteAsOutputStatements) {
    struct Case {
        const char* item;
        QString expected;
    } cases[] = {
        {"miPasteEcho", R"(echo "one<br />say \"hi\"";)"},
        {"miPastePrint", R"(print ("one<br />say \"hi\"");)"},
        {"miPasteDocumentWrite", R"(document.write ("one<br />say \"hi\"");)"},
        {"miPasteResponseWrite", R"(Response.Write ("one<br />say \"hi\""))"},
    };
    Open("");
    // Each item turns the CRLF into "<br />", escapes the inner quotes with backslashes and wraps
    // the text in its statement; Response.Write alone ends without a semicolon.
    for (const auto& c : cases) {
        QApplication::clipboard()->setText("one\r\nsay \"hi\"");
        Editor()->setText("");
        Run(c.item);
        EXPECT_EQ(Editor()->text(), c.expected) << c.item;
    }
    // With no text on the clipboard the paste leaves the editor unchanged.
    QApplication::clipboard()->setMimeData(new QMimeData);
    Editor()->setText("keep");
    Run("miPasteEcho");
    EXPECT_EQ(Editor()->text(), QString("keep"));
}

TEST_F(EditingCommandsTest, FormattingButtons) {
    Open("abcdxyz");
    Editor()->setCursorPosition(0, 3);
    // With no selection an empty pair is inserted at column 3 and the caret put between the tags:
    // 3 + length of "<b>" (3) = 6.
    Run("btnBold");
    EXPECT_EQ(Editor()->text(), QString("abc<b></b>dxyz"));
    EXPECT_EQ(Caret(), std::make_pair(0, 6));

    Editor()->setText("abcdxyz");
    // Anchor 5, caret 4: the selection is "x", given caret-first.
    Editor()->setSelection(0, 5, 0, 4);
    Run("btnNumbering");
    // The list tags go around the selected "x", with the li line indented 6 spaces and the closing
    // tag 4.
    EXPECT_EQ(Editor()->text(), QString("abcd<ol>\r\n      <li>x</li>\r\n    </ol>yz"));

    Editor()->setText("a x b");
    Editor()->setSelection(0, 2, 0, 3);
    Run("btnAlignCenter");
    EXPECT_EQ(Editor()->text(), QString("a <div align=\"center\">x</div> b"));
    // 23 = 2 columns before "x" + 20 characters of the opening div tag + 1 for "x": the caret ends
    // after the wrapped text, before the closing tag.
    EXPECT_EQ(Caret(), std::make_pair(0, 23));
}

TEST_F(EditingCommandsTest, CaseCommentAndIndentCommandsAndUndo) {
    Open("hELLO wORLD\r\nline\r\n");
    struct Case {
        const char* command;
        QString expected;
    } cases[] = {
        {"actUCase", "HELLO WORLD\r\nLINE\r\n"},
        {"actLCase", "hello world\r\nline\r\n"},
        {"actInvertCase", "Hello World\r\nLINE\r\n"},
        {"actCapitalize", "Hello world\r\nline\r\n"},
        {"miCommentLines", "//hELLO wORLD\r\n//line\r\n"},
        {"actMoveRight", "  hELLO wORLD\r\n  line\r\n"},
    };
    for (const auto& c : cases) {
        Editor()->setText("hELLO wORLD\r\nline\r\n");
        Editor()->setSelection(0, 0, 1, 4);
        // Invert flips each letter ("hELLO" to "Hello"); capitalize raises only the first letter
        // and lowers the rest ("wORLD" to "world"); the comment adds "//" at column 0; move right
        // indents by 2 spaces.
        Run(c.command);
        EXPECT_EQ(Editor()->text(), c.expected) << c.command;
        // One undo must restore the text, so each command is a single undo step.
        Run("actEditUndo");
        EXPECT_EQ(Editor()->text(), QString("hELLO wORLD\r\nline\r\n")) << c.command;
    }
    Editor()->setText("//a\r\n  //b\r\n");
    Editor()->setSelection(0, 0, 1, 1);
    Run("miUncommentLines");
    EXPECT_EQ(Editor()->text(), QString("a\r\n  //b\r\n"));
}

TEST_F(EditingCommandsTest, SpecialCharactersCheckFollowsTheCurrentDocument) {
    TDocument* first = Open("a\r\n");
    Run("actSpecChars");
    // Special characters show whitespace in the first document's editor.
    EXPECT_NE(first->Editor->whitespaceVisibility(), QsciScintilla::WsInvisible);
    Open("b\r\n", "b.php");
    // Update takes the check from the current editor; the new document has no special characters
    // shown.
    app->Commands->Update();
    EXPECT_FALSE(Command("actSpecChars")->isChecked());
    first->Activate();
    app->Commands->Update();
    EXPECT_TRUE(Command("actSpecChars")->isChecked());
}

TEST_F(EditingCommandsTest, AClickOnAFoldBoxOpensItsRegion) {
    Open("<?php\r\n/* one\r\n   two */\r\nfunction f() {\r\n  g();\r\n}\r\n?>\r\n");
    // Shown so the margins have their real geometry for the mouse click.
    window.show();
    QsciScintilla* editor = Editor();
    const auto visible = [editor](int line) {
        return editor->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, line) != 0;
    };
    Run("miCollapseAll1");
    ASSERT_FALSE(visible(1));
    // x is the widths of all margins left of kFoldMargin plus half its own width, the middle of
    // the fold margin.
    int x = editor->marginWidth(kFoldMargin) / 2;
    for (int margin = 0; margin < kFoldMargin; ++margin)
        x += editor->marginWidth(margin);
    const int y = int(editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0)) / 2;
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(x, y));
    // The "<?php" block opens; the comment and the function inside stay folded.
    EXPECT_TRUE(visible(1));
    EXPECT_FALSE(visible(2));
    EXPECT_TRUE(visible(3));
    EXPECT_FALSE(visible(4));
}

TEST_F(EditingCommandsTest, CollapseAndExpandAllFoldRegions) {
    Open("<?php\r\nfunction f() {\r\n  if (1) {\r\n    g();\r\n  }\r\n}\r\n?>\r\n");
    Run("miCollapseAll1");
    EXPECT_FALSE(Editor()->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 3));
    Run("miExpandAll1");
    // Expanding all regions makes every line visible again.
    EXPECT_TRUE(Editor()->SendScintilla(QsciScintillaBase::SCI_GETALLLINESVISIBLE));
}
