/*
 * Drives one new document inside a shown main window through its gutter, bookmarks, marks, HTML
 * formatting, folding and view settings, and checks the editor state after each call. SetUp sizes
 * and shows the window, creates the document, applies editor options read from the temporary
 * home's Settings.ini and processes pending events, so every test starts with a laid-out editor.
 * ClickGutter turns a line number into a viewport point and sends a synthetic left-button press
 * there.
 */
#include "app/MainForm.h"
#include "core/editing/HtmlFormatting.h"
#include "core/settings/Options.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "documents/Syntax.h"
#include "documents/aids/MarkedLines.h"
#include "settings/EditorOptions.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

namespace {

using Sci = QsciScintillaBase;

// The editing operations and aids as a document of the main window has them.
class DocumentEditingTest : public AppFixture {
protected:
    void SetUp() override {
        window.resize(900, 600);
        window.show();
        document = Documents->NewDocument();
        editor = document->Editor;
        ApplyEditorOptions(*editor, TOptions(home.File("Settings.ini")));
        // Lets the resize and show take effect before any test reads pixel positions from the
        // viewport.
        QApplication::processEvents();
    }
    void ClickGutter(int x, int line) {
        const long position = editor->positionFromLineIndex(line, 0);
        // SCI_POINTYFROMPOSITION gives the top of the line's first character in viewport pixels;
        // adding 3 puts the press inside that line rather than on its upper boundary.
        const int y = int(editor->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0L, position)) + 3;
        // Only a press is sent, with no release, and it carries both the local and the matching
        // global point.
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(x, y),
                          editor->viewport()->mapToGlobal(QPoint(x, y)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &press);
    }

    TDocument* document = nullptr;
    QsciScintilla* editor = nullptr;
};

} // namespace

TEST_F(DocumentEditingTest, GutterClickTogglesOnlyNearItsLeftEdge) {
    editor->setText("one\r\ntwo\r\nthree");
    // Guards the 16-pixel probe below: if the two margins together were narrower, a click at x=16
    // could miss the gutter for a different reason.
    ASSERT_GT(editor->marginWidth(kMarkMargin) + editor->marginWidth(kMarkerMargin), 16);
    ClickGutter(16, 0);
    EXPECT_FALSE(document->Marks().IsMarked(0));
    ClickGutter(15, 0);
    EXPECT_TRUE(document->Marks().IsMarked(0));
    ClickGutter(3, 2);
    EXPECT_FALSE(document->Marks().IsMarked(2));
}

TEST_F(DocumentEditingTest, MarkGlyphAndBookmarkDigitHaveMarginsOfTheirOwn) {
    editor->setText("one\r\ntwo\r\nthree");
    editor->setCursorPosition(1, 0);
    document->ToggleBookmarkN(3);
    document->Marks().ToggleMark(1);
    const int glyph = 1 << MarkedLines::kGlyphMarker;
    const int onLine = editor->markersAtLine(1);
    ASSERT_TRUE(onLine & glyph);
    const auto mask = [this](int margin) {
        return int(editor->SendScintilla(QsciScintillaBase::SCI_GETMARGINMASKN, margin));
    };
    // The mark margin shows exactly the glyph, while the marker margin shows every other marker on
    // the line and never the glyph, so each one appears in one margin only.
    EXPECT_EQ(onLine & mask(kMarkMargin), glyph);
    EXPECT_EQ(onLine & mask(kMarkerMargin) & ~glyph, onLine & ~glyph);
    EXPECT_NE(onLine & ~glyph, 0); // the bookmark's digit
    EXPECT_EQ(mask(kMarkerMargin) & glyph, 0);
}

TEST_F(DocumentEditingTest, BookmarksOfTheDocument) {
    editor->setText("a\r\nb\r\nc\r\nd");
    editor->setCursorPosition(2, 1);
    document->ToggleBookmarkN(3);
    EXPECT_TRUE(document->IsBookmarkSet(3));
    editor->setCursorPosition(0, 0);
    document->NextBookmark();
    int line, index;
    editor->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    document->ClearBookmarks();
    EXPECT_FALSE(document->IsBookmarkSet(3));
}

TEST_F(DocumentEditingTest, ListButtonAndUndo) {
    editor->setText("    x");
    editor->setSelection(0, 4, 0, 5);
    // The format at index 5 wraps the selected x in an ol with an li, keeps the original
    // four-space indent, indents the item two spaces further and joins the lines with CR LF.
    document->FormatSelection(kHtmlFormats[5]);
    EXPECT_EQ(editor->text(), QString("    <ol>\r\n      <li>x</li>\r\n    </ol>"));
    // A single Undo restores the original text, so the formatting counts as one undo step.
    document->Undo();
    EXPECT_EQ(editor->text(), QString("    x"));
}

TEST_F(DocumentEditingTest, CollapseAllAndExpandAll) {
    editor->setText("<?php\r\nfunction f() {\r\n  if (1) {\r\n    g();\r\n  }\r\n}\r\n?>\r\n");
    document->CollapseAll();
    EXPECT_FALSE(editor->SendScintilla(Sci::SCI_GETLINEVISIBLE, 3));
    document->ExpandAll();
    EXPECT_TRUE(editor->SendScintilla(Sci::SCI_GETALLLINESVISIBLE));
}

TEST_F(DocumentEditingTest, SelectionModeAndSpecialCharacters) {
    document->SetSelectionMode(SelMode::Columns);
    EXPECT_EQ(document->SelectionMode(), SelMode::Columns);
    document->ShowSpecialChars(true);
    // Only that whitespace is no longer invisible is checked, not which visible mode is chosen.
    EXPECT_NE(editor->whitespaceVisibility(), QsciScintilla::WsInvisible);
}
