/*
 * Exercises TSearchCommands against the live window, documents and options of AppFixture: stepping
 * through matches in the current document, opening the file of a hit reported by a
 * TFileResultList, and cancelling the find-in-files dialog. Each test drives the commands
 * directly, then checks selection, caret, scroll position, option flags or a checkable action.
 * Caret turns an editor's cursor into a (line, index) pair so that a position compares in one
 * expectation.
 */
#include "search/SearchCommands.h"
#include "app/MainForm.h"
#include "core/settings/Options.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "search/FileResultList.h"
#include "support/AppFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

namespace {

class SearchCommandsTest : public AppFixture {
protected:
    // Built over the same window, documents, options and work objects the tests read back, so
    // every effect of a command shows up there.
    TSearchCommands commands{&window, *Documents, *Options, app->Work};

    std::pair<int, int> Caret(QsciScintilla* editor) {
        int line, index;
        editor->getCursorPosition(&line, &index);
        return {line, index};
    }
};

TEST_F(SearchCommandsTest, FindNextAndPreviousSetTheDirectionAndNeedASearchText) {
    dialogs->messages.clear(); // the start-up warnings of a bare home
    commands.FindNext();       // nothing open, nothing searched: nothing happens
    TDocument* document = Documents->OpenFile(home.Write("a.php", "ab ab ab"));
    ASSERT_NE(document, nullptr);
    commands.FindNext(); // no search text yet
    EXPECT_TRUE(dialogs->messages.isEmpty());

    Options->Search.SearchText = "ab";
    // From index 5 of "ab ab ab" a backward search selects the match at 3..5, the one ending at
    // the caret.
    document->Editor->setCursorPosition(0, 5);
    commands.FindBack();
    EXPECT_TRUE(Options->Search.Backward);
    int lineFrom, indexFrom, lineTo, indexTo;
    document->Editor->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    EXPECT_EQ(indexFrom, 3);
    EXPECT_EQ(indexTo, 5);
    // Searching forward from the selection 3..5 reaches the last match 6..8 and leaves the caret
    // at its end, index 8.
    commands.FindNext();
    EXPECT_FALSE(Options->Search.Backward);
    EXPECT_EQ(Caret(document->Editor), std::make_pair(0, 8));
}

TEST_F(SearchCommandsTest, AHitOpensItsFileWithTheCaretOnIt) {
    QByteArray text;
    for (int line = 1; line <= 200; ++line)
        text += "line " + QByteArray::number(line) + "\r\n";
    const QString path = home.Write("long.php", text);
    TFileResultList list(false);
    commands.AttachResultList(&list);
    emit list.HitActivated(path, 150, 3);
    ASSERT_TRUE(Documents->HasDocuments());
    QsciScintilla* editor = Documents->Current()->Editor;
    EXPECT_EQ(Documents->Current()->FileName, path);
    EXPECT_EQ(Caret(editor), std::make_pair(149, 2));
    const int half = int(editor->SendScintilla(QsciScintilla::SCI_LINESONSCREEN)) / 2;
    EXPECT_EQ(editor->firstVisibleLine(), 150 - half - 1);
    emit list.HitActivated(path, 2, 1); // the same document again
    EXPECT_EQ(Documents->Count(), 1);
    EXPECT_EQ(Caret(editor), std::make_pair(1, 0));
}

TEST_F(SearchCommandsTest, CancelledFindInFilesUnchecksTheCommand) {
    QAction action;
    action.setCheckable(true);
    action.setChecked(true);
    commands.Panel.actFindFiles = &action;
    // Queued before FindFiles so that it runs inside that call's modal loop and rejects the dialog
    // it opened.
    QTimer::singleShot(0, &window, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
    });
    commands.FindFiles(true);
    EXPECT_FALSE(action.isChecked());
}

} // namespace
