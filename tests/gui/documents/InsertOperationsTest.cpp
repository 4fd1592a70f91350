/*
 * Tests the insert commands. ApplyHtmlFormat wraps the selection or the caret in a kHtmlFormats
 * entry chosen by its hint. InsertIndented inserts multi-line text indented to the caret's display
 * column. PasteWrapped pastes clipboard text through an output-statement pattern with escapes.
 * Checks cover the text with its CRLF breaks, where the caret ends up, a one-step undo, and an
 * empty clipboard leaving the text untouched.
 */
#include "documents/InsertOperations.h"

#include "core/editing/OutputStatements.h"
#include "support/EditorFixture.h"

#include <QClipboard>
#include <QMimeData>
#include <algorithm>

namespace {

class InsertOperations : public EditorFixture {
protected:
    // Matches the hint exactly and dereferences the result, so only hints present in kHtmlFormats
    // may be asked for.
    const HtmlFormat& Format(const QString& hint) {
        return *std::find_if(kHtmlFormats.begin(), kHtmlFormats.end(),
                             [&](const HtmlFormat& f) { return f.hint == hint; });
    }
    // The caret as a line/index pair, so it can be compared with make_pair.
    std::pair<int, int> Caret() const {
        int line, index;
        editor->getCursorPosition(&line, &index);
        return {line, index};
    }
};

} // namespace

TEST_F(InsertOperations, BoldWithoutSelectionLeavesTheCaretBetweenTheTags) {
    SetText("ab");
    editor->setCursorPosition(0, 1);
    ApplyHtmlFormat(editor.get(), Format("Жирный"));
    EXPECT_EQ(editor->text(), QString("a<b></b>b"));
    // Index 4 is right after "a<b>", between the empty tags.
    EXPECT_EQ(Caret(), std::make_pair(0, 4));
    // One undo removes both tags, so the insertion is a single step.
    editor->undo();
    EXPECT_EQ(editor->text(), QString("ab"));
}

TEST_F(InsertOperations, CentreAroundTheSelectedWord) {
    SetText("a x b");
    editor->setSelection(0, 2, 0, 3);
    ApplyHtmlFormat(editor.get(), Format("Выравнивание по центру"));
    EXPECT_EQ(editor->text(), QString("a <div align=\"center\">x</div> b"));
    // The opening tag ends at index 22, so index 23 is just after "x", before "</div>".
    EXPECT_EQ(Caret(), std::make_pair(0, 23));
}

TEST_F(InsertOperations, NumberedListIndentsItsLinesToTheCaretColumn) {
    // Caret at column 5 (index 4), the letter right of it selected.
    SetText("abcdxyz");
    // The anchor is at 5 and the caret at 4. The list opens at index 4, its items are indented 4 +
    // 2 = 6 spaces and the closing tag 4, so the caret ends at (2, 9), after "    </ol>".
    editor->setSelection(0, 5, 0, 4);
    ApplyHtmlFormat(editor.get(), Format("Нумерация строк"));
    EXPECT_EQ(editor->text(), QString("abcd<ol>\r\n      <li>x</li>\r\n    </ol>yz"));
    EXPECT_EQ(Caret(), std::make_pair(2, 9));
    // Selected the other way round, the list still lines up under its first line.
    SetText("abcdxyz");
    // With the anchor first, the indent still comes from the start of the selection, column 4.
    editor->setSelection(0, 4, 0, 5);
    ApplyHtmlFormat(editor.get(), Format("Маркеры строк"));
    EXPECT_EQ(editor->text(), QString("abcd<ul>\r\n      <li>x</li>\r\n    </ul>yz"));
}

TEST_F(InsertOperations, ListItemKeepsTheLinesOfTheSelection) {
    SetText("  one\r\n  two");
    // The two selected lines become one item spread over two lines, not two items.
    editor->setSelection(0, 2, 1, 5);
    ApplyHtmlFormat(editor.get(), Format("Маркеры строк"));
    EXPECT_EQ(editor->text(), QString("  <ul>\r\n    <li>one\r\n    two</li>\r\n  </ul>"));
}

TEST_F(InsertOperations, IndentUsesTheDisplayColumnAfterTabs) {
    editor->setTabWidth(4);
    SetText("\tx");
    editor->setCursorPosition(0, 1);
    // The bare CR becomes CRLF, and the tab before the caret shows as 4 columns, so the second
    // line gets 4 spaces.
    InsertIndented(editor.get(), "a\rb");
    EXPECT_EQ(editor->text(), QString("\ta\r\n    bx"));
}

TEST_F(InsertOperations, PasteAsEchoStatement) {
    QGuiApplication::clipboard()->setText("first\r\nsay \"hi\"");
    SetText("");
    // The escapes turn the CRLF into "<br />" and the quotes into \" inside the echo statement.
    EXPECT_TRUE(PasteWrapped(editor.get(), kOutputStatements[0].pattern, kOutputStatementEscapes));
    EXPECT_EQ(editor->text(), QString(R"(echo "first<br />say \"hi\"";)"));
}

TEST_F(InsertOperations, PasteWithoutClipboardTextInsertsNothing) {
    // Empty MIME data leaves the clipboard without text, so the paste reports false and the
    // selected text stays.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    SetText("keep");
    editor->selectAll();
    EXPECT_FALSE(PasteWrapped(editor.get(), kOutputStatements[0].pattern, kOutputStatementEscapes));
    EXPECT_EQ(editor->text(), QString("keep"));
}
