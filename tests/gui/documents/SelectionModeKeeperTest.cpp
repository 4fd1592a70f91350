/*
 * Tests SelectionModeKeeper, which puts an editor into Normal, Lines or Columns selection and
 * keeps that mode while the user selects with keys or the mouse. The fixture loads four CRLF
 * lines, attaches a keeper and focuses the editor so the synthetic key and mouse events reach it.
 * Checks read the selected text together with Scintilla's selection mode and its count of
 * selections.
 */
#include "documents/SelectionModeKeeper.h"

#include "support/EditorFixture.h"

namespace {

class SelectionModes : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        SetText("line one\r\nline two\r\nline three\r\nline four\r\n");
        keeper = new SelectionModeKeeper(editor.get());
        // Without focus the Key events would not reach the editor.
        editor->setFocus();
    }
    long ScintillaMode() const { return editor->SendScintilla(Sci::SCI_GETSELECTIONMODE); }
    SelectionModeKeeper* keeper = nullptr;
};

} // namespace

TEST_F(SelectionModes, LinesModeSelectsWholeLines) {
    editor->setSelection(0, 2, 1, 3);
    keeper->SetMode(SelMode::Lines);
    EXPECT_EQ(keeper->Mode(), SelMode::Lines);
    EXPECT_EQ(Selection(), QString("line one\r\nline two"));
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), QString("line one\r\nline two\r\nline three"));
    // A plain caret move ends the selection instead of extending it.
    Key(Qt::Key_Down);
    EXPECT_FALSE(editor->hasSelectedText());
    // A new selection by the keyboard is whole lines again.
    CaretAt(1, 3);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), QString("line two"));
}

TEST_F(SelectionModes, LinesModeWithTheMouse) {
    keeper->SetMode(SelMode::Lines);
    Press(PointAt(1, 2));
    Move(PointAt(2, 4), Qt::NoModifier, Qt::LeftButton);
    Release(PointAt(2, 4));
    EXPECT_EQ(Selection(), QString("line two\r\nline three"));
}

TEST_F(SelectionModes, ColumnsModeSelectsARectangle) {
    keeper->SetMode(SelMode::Columns);
    CaretAt(0, 1);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(ScintillaMode(), Sci::SC_SEL_RECTANGLE);
    ASSERT_EQ(editor->SendScintilla(Sci::SCI_GETSELECTIONS), 2);
    EXPECT_EQ(Selection(), QString("in\r\nin\r\n"));
    // A mouse drag makes a rectangle as well.
    Press(PointAt(1, 5));
    Move(PointAt(3, 7), Qt::NoModifier, Qt::LeftButton);
    Release(PointAt(3, 7));
    EXPECT_EQ(ScintillaMode(), Sci::SC_SEL_RECTANGLE);
    EXPECT_EQ(editor->SendScintilla(Sci::SCI_GETSELECTIONS), 3);
}

TEST_F(SelectionModes, NormalModeGivesTheKeysBack) {
    keeper->SetMode(SelMode::Columns);
    keeper->SetMode(SelMode::Normal);
    // From (0,5), shift-down gives a stream selection to (1,5), showing Columns mode no longer
    // applies.
    CaretAt(0, 5);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(ScintillaMode(), Sci::SC_SEL_STREAM);
    EXPECT_EQ(Selection(), QString("one\r\nline "));
}
