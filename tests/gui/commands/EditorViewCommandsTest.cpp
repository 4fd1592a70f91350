// Converting indents between tabs and spaces in an editor.
#include "app/EditorViewCommands.h"

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

namespace {

class ConvertIndentsTest : public ::testing::Test {
protected:
    QsciScintilla editor;

    void SetUp() override {
        editor.setEolMode(QsciScintilla::EolWindows);
        editor.setTabWidth(4);
        editor.setText("a\r\n\tb\r\n  \tc\r\n\t\td\r\n\te\t\"\t\"");
    }
    std::string Text() const { return editor.text().toStdString(); }
};

TEST_F(ConvertIndentsTest, WithoutASelectionEveryLineChangesAndTextAfterTheIndentStays) {
    editor.setCursorPosition(4, 3);
    ConvertIndents(&editor, false);
    EXPECT_EQ(Text(), "a\r\n    b\r\n    c\r\n        d\r\n    e\t\"\t\"");
    int line, index;
    editor.getCursorPosition(&line, &index);
    EXPECT_EQ(line, 4);
    EXPECT_EQ(index, 6); // still after "e\t"
}

TEST_F(ConvertIndentsTest, OnlyTheSelectedLinesChangeAndOneUndoTakesItBack) {
    const std::string before = Text();
    // From the middle of line 1 to the start of line 3: lines 1 and 2.
    editor.setSelection(1, 1, 3, 0);
    ConvertIndents(&editor, false);
    EXPECT_EQ(Text(), "a\r\n    b\r\n    c\r\n\t\td\r\n\te\t\"\t\"");
    int fromLine, fromIndex, toLine, toIndex;
    editor.getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
    EXPECT_EQ(fromLine, 1);
    EXPECT_EQ(fromIndex, 0);
    EXPECT_EQ(toLine, 2);
    EXPECT_EQ(toIndex, 5); // the end of "    c", not past its line break
    editor.undo();
    EXPECT_EQ(Text(), before);
}

TEST_F(ConvertIndentsTest, SpacesGoBackToTabsByTheTabWidth) {
    editor.setText("      x\r\n    y\r\n z");
    ConvertIndents(&editor, true);
    EXPECT_EQ(Text(), "\t  x\r\n\ty\r\n z");
}

} // namespace
