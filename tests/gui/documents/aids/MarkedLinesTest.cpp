/*
 * Checks MarkedLines, which toggles a line's mark on a press near the gutter's left edge. A marked
 * line shows a red background with white text through an indicator, and the red stays even under
 * the caret line. The last line cannot be marked, and marks follow their lines when text is
 * inserted above them and grow over text typed into them.
 */
#include "documents/aids/MarkedLines.h"

#include "support/EditorFixture.h"

namespace {

class MarkedLinesTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        editor->setMarginLineNumbers(0, true);
        // With a 40-pixel margin, the toggling zone ends at x = 15.
        editor->setMarginWidth(0, 40);
        SetText("zero\r\none\r\ntwo\r\nthree");
        marks = new MarkedLines(editor.get());
    }
    // A point at horizontal offset x on the vertical position of the given line.
    QPoint Gutter(int x, int line) const { return {x, PointAt(line, 0).y()}; }
    // The white-text indicator covers the line's text.
    bool WhiteText(int line, int index = 1) const {
        const long position = editor->positionFromLineIndex(line, index);
        return editor->SendScintilla(Sci::SCI_INDICATORALLONFOR, position) != 0;
    }
    MarkedLines* marks = nullptr;
};

} // namespace

TEST_F(MarkedLinesTest, AClickNearTheGuttersLeftEdgeToggles) {
    struct Case {
        int x;
        bool toggles;
    } cases[] = {{0, true}, {15, true}, {16, false}, {30, false}};
    for (const auto& c : cases) {
        Press(Gutter(c.x, 1));
        Release(Gutter(c.x, 1));
        EXPECT_EQ(marks->IsMarked(1), c.toggles) << c.x;
        // Clears the mark so that the next case starts unmarked.
        if (marks->IsMarked(1))
            marks->ToggleMark(1);
    }
}

TEST_F(MarkedLinesTest, MarkedLinesAreWhiteOnRed) {
    // The press alone toggles the mark, with no release needed.
    Press(Gutter(5, 2));
    ASSERT_TRUE(marks->IsMarked(2));
    EXPECT_TRUE(WhiteText(2));
    EXPECT_FALSE(WhiteText(1));
    // Moves the caret away from the two lines whose pixels are read.
    editor->setCursorPosition(0, 0);
    const QImage shot = editor->viewport()->grab().toImage();
    // x = 400 lies past the end of the short line text, where only the line background shows.
    EXPECT_EQ(shot.pixelColor(400, Gutter(0, 2).y()), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(400, Gutter(0, 1).y()), QColor(Qt::red));
}

TEST_F(MarkedLinesTest, TheRedStaysUnderTheCaretLine) {
    editor->setCaretLineVisible(true);
    editor->setCaretLineBackgroundColor(QColor(0xF0, 0xF4, 0xF9));
    marks->ToggleMark(2);
    const auto colourAt = [&](int line) {
        return editor->viewport()->grab().toImage().pixelColor(400, Gutter(0, line).y());
    };
    editor->setCursorPosition(2, 1);
    EXPECT_EQ(colourAt(2), QColor(Qt::red));
    editor->setCursorPosition(1, 1); // an unmarked line shows the caret line as before
    EXPECT_EQ(colourAt(1), QColor(0xF0, 0xF4, 0xF9));
    EXPECT_EQ(colourAt(2), QColor(Qt::red));
    editor->setCursorPosition(2, 0);
    marks->ToggleMark(2); // unmarked under the caret: the caret line comes back
    EXPECT_EQ(colourAt(2), QColor(0xF0, 0xF4, 0xF9));
}

TEST_F(MarkedLinesTest, TheLastLineCannotBeMarked) {
    Press(Gutter(5, 3));
    EXPECT_FALSE(marks->IsMarked(3));
    // ToggleMark returns false when it refuses the last line and true when it marks a line.
    EXPECT_FALSE(marks->ToggleMark(3));
    EXPECT_TRUE(marks->ToggleMark(2));
}

TEST_F(MarkedLinesTest, MarksMoveWithTheirLines) {
    marks->ToggleMark(1);
    editor->insertAt("new\r\n", 0, 0);
    EXPECT_FALSE(marks->IsMarked(1));
    EXPECT_TRUE(marks->IsMarked(2));
    EXPECT_TRUE(WhiteText(2));
    // Text typed into the marked line is white as well.
    editor->insertAt("more ", 2, 0);
    EXPECT_TRUE(WhiteText(2, 0));
    EXPECT_TRUE(WhiteText(2, 7));
    marks->ToggleMark(2);
    EXPECT_FALSE(WhiteText(2));
}
