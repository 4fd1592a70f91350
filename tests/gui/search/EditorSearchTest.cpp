/*
 * Drives the editor's find, replace and go-to dialogs against a real QsciScintilla, with message
 * boxes scripted by ScriptedDialogsScope so their texts land in dialogs->messages. Each test fills
 * the dialog's boxes, clicks a button or calls RunSearch itself, then checks the editor's text,
 * caret and selection as line and index pairs. One TSROptions is passed to every dialog and
 * RunSearch call in a test, so the direction, scope, origin and histories a dialog leaves behind
 * are what the next search uses. Several tests mix emoji, Cyrillic and CRLF to check that a
 * character outside the basic plane takes one index.
 */
#include "search/EditorSearch.h"
#include "search/GoToDlg.h"
#include "search/ReplaceDlg.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>
#include <tuple>

namespace {

class EditorSearchTest : public ::testing::Test {
protected:
    ScriptedDialogsScope dialogs;
    QWidget window;
    QsciScintilla editor{&window};
    TSROptions options;

    EditorSearchTest() {
        editor.setUtf8(true);
        // Queues four Ok answers so message boxes raised during a test return at once instead of
        // blocking.
        dialogs->buttons.assign(4, QMessageBox::Ok);
    }
    std::pair<int, int> Caret() {
        int line, index;
        editor.getCursorPosition(&line, &index);
        return {line, index};
    }
    std::tuple<int, int, int, int> Selection() {
        int lineFrom, indexFrom, lineTo, indexTo;
        editor.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        return {lineFrom, indexFrom, lineTo, indexTo};
    }
};

TEST_F(EditorSearchTest, ReplaceAllFromTheCaretReplacesOnlyForwardAndReportsTheCount) {
    editor.setText("cat\r\ncat cat\r\ncat");
    // The caret at (1,2) is inside the second line's first cat, which starts before it and so
    // stays; forward from there only the cats at (1,4) and (2,0) change, hence the count of 2 in
    // the report.
    editor.setCursorPosition(1, 2);
    TReplaceDlg dialog(&window, &editor, options);
    dialog.cbFind->setEditText("cat");
    dialog.cbReplace->setEditText("dog");
    dialog.rbFromCursor->setChecked(true);
    dialog.BtnReplaceAll->click();
    EXPECT_EQ(editor.text(), "cat\r\ncat dog\r\ndog");
    EXPECT_EQ(dialogs->messages, QStringList{"Готово. 2 cовпадений заменено\t"});
    editor.undo();
    EXPECT_EQ(editor.text(), "cat\r\ncat cat\r\ncat"); // one undo step

    editor.setCursorPosition(1, 2);
    options.Backward = true; // after "Предыдущее" the search runs backwards
    TReplaceDlg backward(&window, &editor, options);
    backward.cbFind->setEditText("cat");
    backward.cbReplace->setEditText("dog");
    backward.rbFromCursor->setChecked(true);
    // Backwards from (1,2) the cat that straddles the caret is again left alone, so only the one
    // at (0,0) is replaced.
    backward.BtnReplaceAll->click();
    EXPECT_EQ(editor.text(), "dog\r\ncat cat\r\ncat");
}

TEST_F(EditorSearchTest, DialogsSearchFromTheCaretUnlessTheWholeTextIsChosen) {
    editor.setText("cat cat cat");
    editor.setCursorPosition(0, 5);
    // A fresh replace dialog starts from the caret, forward, over the whole text; with the caret
    // at (0,5) inside the second cat only the third one is replaced.
    TReplaceDlg replace(&window, &editor, options);
    EXPECT_TRUE(replace.rbFromCursor->isChecked());
    EXPECT_TRUE(replace.rbForward->isChecked());
    EXPECT_TRUE(replace.rbEverywhere->isChecked());
    replace.cbFind->setEditText("cat");
    replace.cbReplace->setEditText("dog");
    replace.BtnReplaceAll->click();
    EXPECT_EQ(editor.text(), "cat cat dog");

    // "Полный поиск" starts this one search at the top; the next one goes on from the caret.
    editor.setText("cat cat cat");
    editor.setCursorPosition(0, 5);
    TFindDlg whole(&window, &editor, options);
    whole.cbFind->setEditText("cat");
    whole.rbWholeText->setChecked(true);
    whole.btnOK->click();
    EXPECT_EQ(Selection(), std::make_tuple(0, 0, 0, 3));
    // With no replacement RunSearch goes on from the end of the selected match at index 3, so it
    // selects the second cat at 4..7 and reports one hit.
    EXPECT_EQ(RunSearch(&editor, options, {}, false, false, &window), 1);
    EXPECT_EQ(Selection(), std::make_tuple(0, 4, 0, 7));

    // Backwards, the whole text is searched from its end.
    TFindDlg backward(&window, &editor, options);
    // The whole-text choice is read back from options, where the previous dialog left it.
    EXPECT_TRUE(backward.rbWholeText->isChecked());
    backward.cbFind->setEditText("cat");
    backward.rbBackward->setChecked(true);
    backward.btnOK->click();
    EXPECT_EQ(Selection(), std::make_tuple(0, 8, 0, 11));

    // The three groups keep the last choices made in a dialog.
    TFindDlg next(&window, &editor, options);
    EXPECT_TRUE(next.rbWholeText->isChecked());
    EXPECT_TRUE(next.rbBackward->isChecked());
    next.rbFromCursor->setChecked(true);
    next.rbSelectedText->setChecked(true);
    next.cbFind->setEditText("cat");
    // OK stores from-cursor, backward and selected-text in options, which the replace dialog built
    // next shows.
    next.btnOK->click();
    TReplaceDlg last(&window, &editor, options);
    EXPECT_TRUE(last.rbFromCursor->isChecked());
    EXPECT_TRUE(last.rbBackward->isChecked());
    EXPECT_TRUE(last.rbSelectedText->isChecked());
}

TEST_F(EditorSearchTest, SingleReplaceTakesTheNextOccurrenceSilently) {
    editor.setText("cat cat cat");
    editor.setCursorPosition(0, 1);
    TReplaceDlg dialog(&window, &editor, options);
    dialog.cbFind->setEditText("cat");
    dialog.cbReplace->setEditText("dog");
    dialog.rbFromCursor->setChecked(true);
    // OK replaces one occurrence: from the caret at (0,1) inside the first cat, the next whole
    // match is the one at 4..7; no message box is raised and the dialog is accepted.
    dialog.btnOK->click();
    EXPECT_EQ(editor.text(), "cat dog cat");
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(EditorSearchTest, EmptyReplacementDeletesAndEntersTheHistoryOnce) {
    // Running the same empty replacement twice checks that a history holds each entry once: both
    // runs add "" and "-", yet each list ends with a single item.
    for (int run = 0; run < 2; ++run) {
        editor.setText("a-b-c");
        TReplaceDlg dialog(&window, &editor, options);
        dialog.cbFind->setEditText("-");
        dialog.BtnReplaceAll->click();
        EXPECT_EQ(editor.text(), "abc");
    }
    EXPECT_EQ(options.ReplaceList, QStringList{""});
    EXPECT_EQ(options.FindList, QStringList{"-"});
    EXPECT_EQ(options.SearchText, "-");
}

TEST_F(EditorSearchTest, EmptySearchTextIsRefusedAndTheDialogStays) {
    TFindDlg dialog(&window, &editor, options);
    // With an empty find box OK only shows a message: the dialog is not accepted and nothing
    // enters the history.
    dialog.btnOK->click();
    EXPECT_EQ(dialogs->messages, QStringList{"Введите текст для поиска\t"});
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(options.FindList.isEmpty());
}

TEST_F(EditorSearchTest, FindShowsTheSelectionAndRepeatsInTheStickyDirection) {
    editor.setText("one two one two one");
    editor.setSelection(0, 4, 0, 7);
    TFindDlg dialog(&window, &editor, options);
    // The selected two becomes the initial find text.
    EXPECT_EQ(dialog.cbFind->currentText(), "two");
    dialog.cbFind->setEditText("one");
    dialog.rbFromCursor->setChecked(true);
    // From the caret at the selection's end (0,7) the next one lies at 8..11, leaving the caret at
    // 11.
    dialog.btnOK->click();
    EXPECT_EQ(editor.selectedText(), "one");
    EXPECT_EQ(Caret(), std::make_pair(0, 11));

    options.Backward = false;
    EXPECT_EQ(RunSearch(&editor, options, {}, false, false, &window), 1);
    EXPECT_EQ(Caret(), std::make_pair(0, 19));
    // After the last one at 16..19 forward finds nothing: the call returns 0 and a message is
    // raised.
    EXPECT_EQ(RunSearch(&editor, options, {}, false, false, &window), 0);
    EXPECT_EQ(dialogs->messages, QStringList{"По запросу ничего не найдено\t"});
    options.Backward = true;
    // Backwards the match still selected at 16..19 is passed over, so the previous one starting at
    // 8 is found.
    EXPECT_EQ(RunSearch(&editor, options, {}, false, false, &window), 1);
    int lineFrom, indexFrom, lineTo, indexTo;
    editor.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    EXPECT_EQ(indexFrom, 8);
}

TEST_F(EditorSearchTest, SelectedOnlyKeepsTheSearchInTheSelection) {
    editor.setText("cat cat cat");
    editor.setSelection(0, 2, 0, 9);
    options.SearchText = "cat";
    options.SelectedOnly = true;
    // Only the cat at 4..7 lies wholly inside the selection 2..9; the two it cuts into stay, so
    // one replacement is made.
    EXPECT_EQ(RunSearch(&editor, options, "dog", true, true, &window), 1);
    EXPECT_EQ(editor.text(), "cat dog cat");
}

TEST_F(EditorSearchTest, CharactersOutsideTheBasicPlaneCountOnce) {
    editor.setText("x😀 cat");
    TReplaceDlg dialog(&window, &editor, options);
    dialog.cbFind->setEditText("cat");
    dialog.cbReplace->setEditText("dog");
    options.SearchText = "cat";
    // The emoji takes one index, so the match after it is found and selected as exactly cat.
    EXPECT_EQ(RunSearch(&editor, options, {}, false, false, &window, true), 1);
    EXPECT_EQ(editor.selectedText(), "cat");
    editor.setCursorPosition(0, 0);
    dialog.rbFromCursor->setChecked(true);
    dialog.btnOK->click();
    EXPECT_EQ(editor.text(), "x😀 dog");

    editor.setText("😀 cat кот\r\nx😀😀 cat\ncat 😀");
    editor.setCursorPosition(1, 3); // after the emoji of the second line
    options.Backward = false;
    EXPECT_EQ(RunSearch(&editor, options, {}, false, false, &window), 1);
    EXPECT_EQ(editor.selectedText(), "cat");
    int lineFrom, indexFrom, lineTo, indexTo;
    editor.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    EXPECT_EQ(std::make_tuple(lineFrom, indexFrom, lineTo, indexTo), std::make_tuple(1, 4, 1, 7));
    options.Backward = true;
    EXPECT_EQ(RunSearch(&editor, options, {}, false, false, &window), 1);
    EXPECT_EQ(Caret(), std::make_pair(0, 5));
    // All three are replaced across CRLF and LF line ends, with the emoji and Cyrillic around them
    // left intact.
    EXPECT_EQ(RunSearch(&editor, options, "dog", true, true, &window, true), 3);
    EXPECT_EQ(editor.text(), "😀 dog кот\r\nx😀😀 dog\ndog 😀");
}

TEST_F(EditorSearchTest, RegularExpressionsReplaceWithGroups) {
    editor.setText("x = f(a);\r\ny = g(b);");
    TReplaceDlg dialog(&window, &editor, options);
    dialog.cbFind->setEditText("(\\w) = (\\w)");
    // The first action of the replace-expression menu puts $0 in the replace box and turns regular
    // expressions on.
    dialog.btnReplaceRegExp->menu()->actions().first()->trigger();
    EXPECT_EQ(dialog.cbReplace->currentText(), "$0");
    EXPECT_TRUE(dialog.cbxRegExp->isChecked());
    // $1 and $2 are the two captured word characters, so x = f becomes f := x on each line.
    dialog.cbReplace->setEditText("$2 := $1");
    dialog.BtnReplaceAll->click();
    EXPECT_EQ(editor.text(), "f := x(a);\r\ng := y(b);");
}

TEST_F(EditorSearchTest, FindMenuAppendsPiecesOfExpressions) {
    TFindDlg dialog(&window, &editor, options);
    dialog.cbFind->setEditText("a");
    QList<QAction*> items;
    for (QAction* action : dialog.btnRegExp->menu()->actions())
        if (!action->isSeparator())
            items << action;
    // Separators are left out here: 13 items, and 16 actions once the three separators are counted
    // below.
    ASSERT_EQ(items.size(), 13);
    EXPECT_EQ(items.at(0)->text(), ". Any Single Carester");
    // Each item appends its piece to the find text: item 12 adds \d, then item 6 adds [^], and the
    // regular expression box ends up checked.
    items.at(12)->trigger();
    items.at(6)->trigger();
    EXPECT_EQ(dialog.cbFind->currentText(), "a\\d[^]");
    EXPECT_TRUE(dialog.cbxRegExp->isChecked());
    EXPECT_EQ(dialog.btnRegExp->menu()->actions().size(), 16); // with three separators
}

TEST_F(EditorSearchTest, GoToCharacterCountsLineBreaksAsTwo) {
    editor.setText("first\r\nsecond\r\nthird");
    struct Case {
        int value;
        std::pair<int, int> caret;
    } cases[] = {{0, {0, 0}}, {5 + 2, {1, 0}}, {9, {1, 2}}, {21, {2, 5}}, {1000, {2, 0}}};
    for (const Case& c : cases) {
        TGoToDlg dialog(&window, &editor);
        dialog.rbByte->setChecked(true);
        dialog.edGoto->setValue(c.value);
        dialog.btnOKClick();
        EXPECT_EQ(Caret(), c.caret) << c.value;
    }
    TGoToDlg line(&window, &editor);
    // Without choosing a mode the dialog shows 1, and value 2 goes to line index 1, so line values
    // are 1-based.
    EXPECT_EQ(line.edGoto->value(), 1);
    line.edGoto->setValue(2);
    line.btnOKClick();
    EXPECT_EQ(Caret(), std::make_pair(1, 0));
    TGoToDlg column(&window, &editor);
    column.rbColumn->setChecked(true);
    column.edGoto->setValue(99);
    column.btnOKClick();
    EXPECT_EQ(Caret(), std::make_pair(1, 6)); // brought into the line
}

TEST_F(EditorSearchTest, GoToCountsCharactersOutsideTheBasicPlaneOnce) {
    editor.setText("😀b\r\n\r\nкот😀\nx");
    struct Case {
        bool column;
        int value;
        std::pair<int, int> caret;
    } cases[] = {
        {false, 1, {0, 1}},  {false, 2, {0, 2}}, {false, 3, {0, 2}}, // inside the line break
        {false, 4, {1, 0}},  {false, 6, {2, 0}}, {false, 10, {2, 4}},
        {false, 12, {3, 0}}, {true, 99, {3, 1}}, // the column brought into the line
    };
    for (const Case& c : cases) {
        TGoToDlg dialog(&window, &editor);
        (c.column ? dialog.rbColumn : dialog.rbByte)->setChecked(true);
        dialog.edGoto->setValue(c.value);
        dialog.btnOKClick();
        EXPECT_EQ(Caret(), c.caret) << c.value;
    }
    editor.setCursorPosition(2, 0);
    TGoToDlg column(&window, &editor);
    column.rbColumn->setChecked(true);
    column.edGoto->setValue(99);
    column.btnOKClick();
    EXPECT_EQ(Caret(), std::make_pair(2, 4)); // not into the next line
}

} // namespace
