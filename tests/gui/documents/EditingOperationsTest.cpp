/*
 * Tests the editing commands against a live editor from EditorFixture: case changes, line
 * comments, block indent, the special-characters switch and collapsing or expanding every fold.
 * Table-driven tests load CRLF text, place either a selection or a bare caret through Range, run
 * one command and compare the whole text. The comment test also undoes once, which shows the
 * command is a single undo step, and checks that the modified flag rises only when the text really
 * changed.
 */
#include "documents/EditingOperations.h"

#include "support/EditorFixture.h"

namespace {

class EditingOperations : public EditorFixture {};

// Line/index pairs in the order setSelection takes them; the selection runs from the first pair to
// the second.
struct Range {
    int fromLine, fromIndex, toLine, toIndex; // -1: no selection, caret at (toLine, toIndex)
};

} // namespace

// In these cases Cyrillic letters stay as they are while the ASCII letters in the same selection
// change. Capitalize makes "hELLO" into "Hello", and Invert works across the CRLF break.
TEST_F(EditingOperations, CaseChangesReplaceTheSelectionAndKeepIt) {
    struct Case {
        QString text;
        Range selection;
        CaseChange change;
        QString expected;
    } cases[] = {
        {"say hELLO there", {0, 4, 0, 9}, CaseChange::Capitalize, "say Hello there"},
        {"Привет hi", {0, 0, 0, 9}, CaseChange::Upper, "Привет HI"},
        {"ПРИВЕТ Hi", {0, 0, 0, 9}, CaseChange::Lower, "ПРИВЕТ hi"},
        {"aB\r\ncD", {0, 0, 1, 2}, CaseChange::Invert, "Ab\r\nCd"},
        {"abc", {-1, -1, 0, 1}, CaseChange::Upper, "abc"},
    };
    for (const auto& c : cases) {
        SetText(c.text);
        const Range& s = c.selection;
        // The bare-caret case ("abc", caret at index 1) expects no change, because nothing is
        // selected.
        if (s.fromLine < 0)
            editor->setCursorPosition(s.toLine, s.toIndex);
        else
            editor->setSelection(s.fromLine, s.fromIndex, s.toLine, s.toIndex);
        // Taken before the command so that the length of the selection can be compared afterwards.
        const QString before = Selection();
        ChangeSelectionCase(editor.get(), c.change);
        EXPECT_EQ(editor->text(), c.expected) << c.text.toStdString();
        // A case change keeps the length of the text, so a selection of the same length means the
        // command kept it in place.
        EXPECT_EQ(Selection().size(), before.size()) << c.text.toStdString();
    }
}

TEST_F(EditingOperations, CaseChangeOfAColumnSelection) {
    SetText("abcd\r\nefgh\r\n");
    editor->SendScintilla(Sci::SCI_SETRECTANGULARSELECTIONCARET,
                          editor->positionFromLineIndex(1, 3));
    editor->SendScintilla(Sci::SCI_SETRECTANGULARSELECTIONANCHOR,
                          editor->positionFromLineIndex(0, 1));
    ChangeSelectionCase(editor.get(), CaseChange::Upper);
    EXPECT_EQ(editor->text(), QString("aBCd\r\neFGh\r\n"));
    // The rectangle survives the command as two per-line selections.
    EXPECT_EQ(editor->SendScintilla(Sci::SCI_GETSELECTIONS), 2);
}

TEST_F(EditingOperations, LineCommentsAreOneUndoStep) {
    struct Case {
        QString text;
        Range selection;
        bool comment;
        QString expected;
    } cases[] = {
        {"a\r\nb\r\nc", {-1, -1, 1, 1}, true, "a\r\n//b\r\nc"},
        {"a\r\nb\r\nc", {0, 1, 1, 1}, true, "//a\r\n//b\r\nc"},
        // A selection ending at the start of a line still takes that line.
        {"a\r\nb\r\nc", {0, 0, 2, 0}, true, "//a\r\n//b\r\n//c"},
        {"//a\r\n  //b\r\n//c", {0, 0, 2, 1}, false, "a\r\n  //b\r\nc"},
        {"//Жук", {-1, -1, 0, 3}, false, "Жук"},
        {"x", {-1, -1, 0, 0}, false, "x"},
    };
    for (const auto& c : cases) {
        SetText(c.text);
        // Clearing undo history and the modified flag leaves the command as the only thing the
        // undo and isModified below can reflect.
        editor->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        editor->setModified(false);
        const Range& s = c.selection;
        if (s.fromLine < 0)
            editor->setCursorPosition(s.toLine, s.toIndex);
        else
            editor->setSelection(s.fromLine, s.fromIndex, s.toLine, s.toIndex);
        // Uncommenting removes only the markers at the start of a line. An indented "//b" stays,
        // and "x" has nothing to remove.
        c.comment ? CommentLines(editor.get()) : UncommentLines(editor.get());
        EXPECT_EQ(editor->text(), c.expected) << c.text.toStdString();
        EXPECT_EQ(editor->isModified(), c.text != c.expected) << c.text.toStdString();
        // One undo must restore the original text, so a change over several lines may not leave
        // several undo steps.
        editor->undo();
        EXPECT_EQ(editor->text(), c.text) << c.text.toStdString();
    }
}

// Unlike the comment commands, indenting ignores a line that the selection reaches only at column
// 0.
TEST_F(EditingOperations, BlockIndentLeavesALineTheSelectionOnlyTouchesAtItsStart) {
    SetText("a\r\nb\r\nc");
    // Four spaces per level and no tabs, so the expected text shows exactly one level of indent.
    editor->setIndentationWidth(4);
    editor->setIndentationsUseTabs(false);
    editor->setSelection(0, 0, 2, 0);
    IndentSelection(editor.get());
    EXPECT_EQ(editor->text(), QString("    a\r\n    b\r\nc"));
    UnindentSelection(editor.get());
    EXPECT_EQ(editor->text(), QString("a\r\nb\r\nc"));
    // A partial selection inside one line indents that whole line.
    editor->setSelection(1, 0, 1, 1);
    IndentSelection(editor.get());
    EXPECT_EQ(editor->text(), QString("a\r\n    b\r\nc"));
}

TEST_F(EditingOperations, SpecialCharactersSwitch) {
    // Turning special characters on and off also switches the visibility of end-of-line marks, and
    // SpecialCharsShown reports the same state.
    ShowSpecialChars(editor.get(), true);
    EXPECT_TRUE(SpecialCharsShown(editor.get()));
    EXPECT_TRUE(editor->eolVisibility());
    ShowSpecialChars(editor.get(), false);
    EXPECT_FALSE(SpecialCharsShown(editor.get()));
    EXPECT_FALSE(editor->eolVisibility());
}

TEST_F(EditingOperations, CollapseAndExpandEveryFoldLevel) {
    // Even with no fold margin shown the fold regions serve these commands.
    editor->setFolding(QsciScintilla::NoFoldStyle);
    // The PHP sample nests an if block inside a function, so at least two lines are fold headers.
    SetText("<?php\r\nfunction f() {\r\n  if (1) {\r\n    g();\r\n  }\r\n}\r\n?>\r\n");
    // Fold headers are found by the header flag in each line's fold level.
    const auto headers = [&] {
        std::vector<int> lines;
        for (int line = 0; line < editor->lines(); ++line)
            if (editor->SendScintilla(Sci::SCI_GETFOLDLEVEL, line) & Sci::SC_FOLDLEVELHEADERFLAG)
                lines.push_back(line);
        return lines;
    }();
    ASSERT_GE(headers.size(), 2u);
    SetAllFolds(editor.get(), false);
    for (int line : headers)
        EXPECT_FALSE(editor->SendScintilla(Sci::SCI_GETFOLDEXPANDED, line)) << line;
    EXPECT_FALSE(editor->SendScintilla(Sci::SCI_GETLINEVISIBLE, 3));
    SetAllFolds(editor.get(), true);
    for (int line : headers)
        EXPECT_TRUE(editor->SendScintilla(Sci::SCI_GETFOLDEXPANDED, line)) << line;
    // Expanding everything must make every line visible again, not only set the header flags.
    EXPECT_TRUE(editor->SendScintilla(Sci::SCI_GETALLLINESVISIBLE));
}
