/*
 * Checks TEditorPositions, which converts between TTextPosition line/column places, UTF-8 byte
 * offsets in a QScintilla editor and model positions. The first test walks the shared
 * TextPositionCases table and compares every conversion, the caret and the selection with the
 * editor's own APIs. The second covers places beyond the text being clamped into it. The editor
 * must be in UTF-8 mode for its byte positions to match the table's Utf8 offsets.
 */
#include "documents/EditorPositions.h"
#include "support/TextPositionCases.h"

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

// The editor's line and index count what TTextPosition counts, and its byte positions are the
// UTF-8 offsets of the same places.
TEST(EditorPositions, AgreeWithTheEditorsOwnPositions) {
    QsciScintilla editor;
    editor.setUtf8(true);
    // Built once and reused after every setText, so the test relies on it reading the editor's
    // current text on each call.
    TEditorPositions positions(editor);
    for (const TextPositionCase& c : TextPositionCases()) {
        editor.setText(c.Text);
        // A snapshot of the text's line layout that must agree line by line with the live counts.
        const TTextPositions text = positions.Positions();
        EXPECT_EQ(positions.LineCount(), text.LineCount());
        for (int line = 0; line < text.LineCount(); ++line)
            EXPECT_EQ(positions.LineLength(line), text.LineLength(line));
        for (const TextPositionCase::Place& place : c.Places) {
            SCOPED_TRACE(c.Where(place));
            EXPECT_EQ(positions.ByteOffset(place.At), place.Utf8);
            EXPECT_EQ(positions.At(place.Utf8), place.At);
            positions.SetCaret(place.At);
            EXPECT_EQ(positions.Caret(), place.At);
            EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), place.Utf8);
            TTextPosition qscintilla;
            editor.getCursorPosition(&qscintilla.Line, &qscintilla.Column);
            EXPECT_EQ(qscintilla, place.At);
            // The text from the start up to a place must equal the first place.Utf16 UTF-16 units
            // of the source text.
            EXPECT_EQ(positions.Text({{0, 0}, place.At}), c.Text.left(place.Utf16));

            const TTextPosition end = c.Places.back().At;
            // The start and length are in model units. The check below shows the last listed place
            // is the end of the text, so the selection is the remainder of the text.
            positions.SelectModelRange(place.Model, c.Places.back().Model - place.Model);
            EXPECT_EQ(positions.Selection(), (TTextRange{place.At, end}));
            EXPECT_EQ(editor.selectedText(), c.Text.mid(place.Utf16));
        }
    }
}

TEST(EditorPositions, PositionsOutsideTheTextAreBroughtIntoIt) {
    QsciScintilla editor;
    editor.setUtf8(true);
    editor.setText("x😀\r\nкот");
    TEditorPositions positions(editor);
    positions.SetCaret({0, 99});
    EXPECT_EQ(positions.Caret(), (TTextPosition{0, 2})); // not into the next line
    positions.SetCaret({9, -1});
    EXPECT_EQ(positions.Caret(), (TTextPosition{1, 0}));
    EXPECT_EQ(positions.Selection(), (TTextRange{{1, 0}, {1, 0}})); // nothing selected
    // The end {7,7} clamps to the end of the text, (1,3).
    positions.Select({{0, 1}, {7, 7}});
    EXPECT_EQ(editor.selectedText(), "😀\r\nкот");
    // Column 5 clamps to 2, which is 1 byte for x plus 4 for the emoji: offset 5.
    EXPECT_EQ(positions.ByteOffset({0, 5}), 5);
    // Past the model's end: the end of the text.
    positions.SelectModelRange(2, 100);
    EXPECT_EQ(positions.Selection(), (TTextRange{{0, 1}, {1, 3}}));
}
