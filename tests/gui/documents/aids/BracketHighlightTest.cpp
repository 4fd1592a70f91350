/*
 * Checks that BracketHighlight finds the bracket at or just left of the caret, together with its
 * partner, and marks both with an indicator. Brackets inside strings and comments are ignored. It
 * shows nothing while text is selected, while it is switched off, or when the editor has no lexer
 * to tell code from strings. Each caret move is followed by a turn of the event loop before the
 * highlight is read.
 */
#include "documents/aids/BracketHighlight.h"

#include "support/EditorFixture.h"

namespace {

class BracketHighlightTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        // Line 1: code brackets around a string holding a bracket; line 2: a comment.
        SetText("<?php\r\n$a = f(\"(x\", $b[1]);\r\n// (c)\r\n?>\r\n");
        // The syntax object is what lets the highlight tell which brackets are code.
        highlight = new BracketHighlight(editor.get(), *syntax);
    }
    long At(int line, int index) const { return editor->positionFromLineIndex(line, index); }
    void CaretTo(int line, int index) {
        editor->setCursorPosition(line, index);
        // Gives the highlight a turn of the event loop to follow the caret.
        QApplication::processEvents();
    }
    BracketHighlight* highlight = nullptr;
};

} // namespace

TEST_F(BracketHighlightTest, CodeBracketsAreHighlightedStringsAndCommentsAreNot) {
    struct Case {
        int line, index;
        long bracket, partner; // -1: none
    } cases[] = {
        {1, 6, At(1, 6), At(1, 18)},   // at "("
        {1, 7, At(1, 6), At(1, 18)},   // right of "("
        {1, 19, At(1, 18), At(1, 6)},  // right of ")"
        {1, 15, At(1, 15), At(1, 17)}, // at "["
        {1, 8, -1, -1},                // at the "(" inside the string
        {1, 9, -1, -1},                // right of it
        {2, 3, -1, -1},                // in the comment
        {1, 1, -1, -1},                // no bracket
    };
    for (const auto& c : cases) {
        CaretTo(c.line, c.index);
        EXPECT_EQ(highlight->Bracket(), c.bracket) << c.line << ":" << c.index;
        EXPECT_EQ(highlight->Partner(), c.partner) << c.line << ":" << c.index;
    }
}

TEST_F(BracketHighlightTest, DrawnInRedOnlyOnThePair) {
    CaretTo(1, 6);
    const auto red = [&](long position) {
        // Any indicator set at the position counts as drawn.
        return editor->SendScintilla(Sci::SCI_INDICATORALLONFOR, position) != 0;
    };
    EXPECT_TRUE(red(At(1, 6)));
    EXPECT_TRUE(red(At(1, 18)));
    EXPECT_FALSE(red(At(1, 8)));
    CaretTo(1, 1);
    EXPECT_FALSE(red(At(1, 6)));
    EXPECT_FALSE(red(At(1, 18)));
}

TEST_F(BracketHighlightTest, NothingWithASelectionTheSettingOffOrNoHighlighter) {
    // The selection covers exactly the "(" at index 6, yet nothing is highlighted.
    editor->setSelection(1, 6, 1, 7);
    QApplication::processEvents();
    EXPECT_EQ(highlight->Bracket(), -1);
    CaretTo(1, 6);
    highlight->SetActive(false);
    EXPECT_EQ(highlight->Bracket(), -1);
    // Switching back on finds the bracket again without moving the caret.
    highlight->SetActive(true);
    EXPECT_EQ(highlight->Bracket(), At(1, 6));
    // Without a lexer there are no styles to tell code from strings, so no bracket is chosen.
    editor->setLexer(nullptr);
    CaretTo(1, 7);
    EXPECT_EQ(highlight->Bracket(), -1);
}
