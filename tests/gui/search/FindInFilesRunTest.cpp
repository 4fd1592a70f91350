// Find and replace in files in the real application: the run goes on while the program stays
// responsive, its results land in the results panel, and what must not happen meanwhile (saving
// a file it may rewrite, a second run, leaving without asking) does not.
#include "core/LongWork.h"
#include "search/FileResultList.h"
#include "search/FindInFilesDlg.h"
#include "search/IndicatorDlg.h"
#include "search/SearchCommands.h"
#include "support/AppFixture.h"
#include "support/WaitFor.h"
#include "ui/ResultsPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

namespace {

// What the user types into the find in files dialog.
struct Request {
    QString find;
    QString masks;
    bool subDirs = false;
    std::optional<QString> replace{};
};

class FindInFilesRunTest : public AppFixture {
protected:
    QTemporaryDir tree;
    TSearchCommands* search = window.findChild<TSearchCommands*>();
    TResultsPanel* results = app->Workbench.dpResult;

    FindInFilesRunTest() { dialogs->messages.clear(); }

    QString Tree(const QString& name) const { return tree.filePath(name); }
    TFileResultList* List(TResultsPanel::Tab tab) const {
        return qobject_cast<TFileResultList*>(results->List(tab));
    }
    int Files(TResultsPanel::Tab tab) const { return List(tab)->model()->rowCount(); }
    // Runs actFindFiles as the user does: the dialog opens, gets the request in its boxes, and
    // OK starts the run. Returns with the run going on.
    void Start(const Request& request) {
        QTimer::singleShot(0, &window, [this, request] {
            auto* dialog = qobject_cast<TFindInFilesDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->cbFind->setEditText(request.find);
            dialog->cbFileType->setEditText(request.masks);
            dialog->cbFolder->setEditText(tree.path());
            dialog->cbxSubDir->setChecked(request.subDirs);
            if (request.replace)
                dialog->cbReplace->setEditText(*request.replace);
            dialog->btnOKClick();
        });
        Run("actFindFiles");
        ASSERT_TRUE(app->Work.Busy());
        EXPECT_TRUE(Command("actFindFiles")->isChecked());
        EXPECT_NE(search->Indicator(), nullptr);
    }
    void WaitForTheEnd() {
        ASSERT_TRUE(WaitForSignal(search, &TSearchCommands::FindInFilesFinished));
        EXPECT_FALSE(app->Work.Busy());
        EXPECT_FALSE(Command("actFindFiles")->isChecked());
        EXPECT_EQ(search->Indicator(), nullptr);
    }
};

TEST_F(FindInFilesRunTest, FindFillsTheFindListOnItsTab) {
    WriteBytes(Tree("a.php"), "cat cat\ncat");
    WriteBytes(Tree("b.php"), "dog");
    WriteBytes(Tree("sub/c.php"), "cat");
    results->hide();
    Start({"cat", "*.php", true});
    EXPECT_EQ(app->Work.Current(), TLongWork::Kind::FindInFiles);
    WaitForTheEnd();
    EXPECT_EQ(Options->Search.SearchText, "cat");
    EXPECT_EQ(Options->Search.FolderList, QStringList{tree.path()});
    EXPECT_EQ(Options->Search.ReplaceList, QStringList{""});
    EXPECT_TRUE(Options->Search.SubDir);
    EXPECT_EQ(results->JvTabResult->currentIndex(), 1);
    EXPECT_FALSE(results->isHidden());
    TFileResultList* found = List(TResultsPanel::FindInFiles);
    const QAbstractItemModel& rows = *found->model();
    ASSERT_EQ(rows.rowCount(), 2);
    const QModelIndex file = rows.index(0, 0);
    const auto text = [&rows](const QModelIndex& row, int column, int role = Qt::DisplayRole) {
        return rows.data(row.siblingAtColumn(column), role);
    };
    EXPECT_EQ(text(file, 0), Tree("a.php"));
    EXPECT_EQ(text(file, 1), "3");
    EXPECT_FALSE(found->isExpanded(file));
    ASSERT_EQ(rows.rowCount(file), 3);
    const QModelIndex hit = rows.index(1, 0, file);
    EXPECT_EQ(text(hit, 1), "");
    EXPECT_EQ(text(hit, 2), "1");
    EXPECT_EQ(text(hit, 3), "5");
    EXPECT_EQ(text(hit, 0, Qt::ToolTipRole), Tree("a.php"));
    EXPECT_EQ(text(hit, 0, Qt::BackgroundRole).value<QColor>(), QColor(0xF7, 0xF7, 0xF7));
    EXPECT_FALSE(text(rows.index(0, 0, file), 0, Qt::BackgroundRole).isValid());
    EXPECT_EQ(rows.parent(hit), file);
    EXPECT_EQ(text(rows.index(1, 0), 0), Tree("sub/c.php"));
    EXPECT_EQ(rows.headerData(2, Qt::Horizontal), "Строка");

    // A double click on a hit opens its file there; file rows do nothing.
    emit found->doubleClicked(file);
    EXPECT_EQ(Documents->Count(), 0);
    emit found->doubleClicked(rows.index(2, 0, file));
    ASSERT_EQ(Documents->Count(), 1);
    EXPECT_EQ(Documents->Current()->FileName, Tree("a.php"));
    int line = 0, index = 0;
    Editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(std::make_pair(line, index), std::make_pair(1, 0));
}

TEST_F(FindInFilesRunTest, ReplaceFillsOnlyTheReplaceList) {
    WriteBytes(Tree("a.txt"), "cat cat");
    Start({"cat", "*.*", false});
    WaitForTheEnd();
    ASSERT_EQ(Files(TResultsPanel::FindInFiles), 1);
    Start({"cat", "*.*", false, "dog"});
    EXPECT_EQ(app->Work.Current(), TLongWork::Kind::ReplaceInFiles);
    WaitForTheEnd();
    EXPECT_EQ(results->JvTabResult->currentIndex(), 2);
    const QAbstractItemModel& replaced = *List(TResultsPanel::ReplaceInFiles)->model();
    ASSERT_EQ(replaced.rowCount(), 1);
    EXPECT_EQ(replaced.data(replaced.index(0, 1)), "2");
    EXPECT_EQ(replaced.rowCount(replaced.index(0, 0)), 0);
    EXPECT_EQ(replaced.headerData(1, Qt::Horizontal), "Кол-во замен");
    // The other list keeps its rows.
    EXPECT_EQ(Files(TResultsPanel::FindInFiles), 1);
    EXPECT_EQ(ReadBytes(Tree("a.txt")), "dog dog\n");
    EXPECT_EQ(Options->Search.ReplaceList, (QStringList{"dog", ""}));
}

TEST_F(FindInFilesRunTest, SavingADocumentOfTheTreeIsRefusedUntilTheReplaceEnds) {
    const QString inTree = WriteBytes(Tree("sub/page.php"), "cat\r\n");
    const QString other = WriteBytes(Tree("sub/style.css"), "cat\r\n"); // no mask matches
    WriteBytes(Tree("index.php"), "cat cat\r\n");
    const QString held = HeldWriteMessage({inTree});
    for (const QString& path : {other, inTree}) {
        ASSERT_NE(Documents->OpenFile(path), nullptr);
        Editor()->setText("cat, edited\r\n");
    }
    TDocument* page = Documents->Current();
    ASSERT_EQ(page->FileName, inTree);

    Start({"cat", "*.php", true, "dog"});
    // Another run cannot start; the checked command stays available to stop this one.
    for (const char* name : {"actRun", "actRunExternal", "actRunDebug"})
        EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_TRUE(Enabled("actFindFiles"));
    EXPECT_TRUE(Enabled("actFileSave"));

    Run("actFileSave");
    EXPECT_EQ(dialogs->messages, QStringList{held});
    EXPECT_TRUE(page->Modified());
    Run("actFileSaveAll"); // saves the file out of reach, names the one held back
    EXPECT_EQ(dialogs->messages, QStringList({held, held}));
    EXPECT_EQ(ReadBytes(other), "cat, edited\r\n");
    // Saving under a name in the tree is refused as well, and the document keeps its name.
    dialogs->files = {{Tree("index.php")}};
    Run("actFileSaveAs");
    EXPECT_EQ(dialogs->messages.last(), HeldWriteMessage({Tree("index.php")}));
    EXPECT_EQ(page->FileName, inTree);
    // Closing with "Да" to the save question is refused too; the text stays open.
    dialogs->buttons = {QMessageBox::Yes};
    EXPECT_FALSE(Documents->CloseCurrent());
    EXPECT_EQ(Documents->Current(), page);
    EXPECT_EQ(dialogs->messages.size(), 5);
    EXPECT_EQ(dialogs->messages.last(), held);

    WaitForTheEnd();
    // The run did its whole work; nothing the user tried in between wrote over it. The
    // modified document took its replacements in the editor, its file left alone.
    EXPECT_EQ(ReadBytes(inTree), "cat\r\n");
    EXPECT_EQ(page->Editor->text(), "dog, edited\r\n");
    EXPECT_EQ(ReadBytes(Tree("index.php")), "dog dog\r\n");
    EXPECT_EQ(Files(TResultsPanel::ReplaceInFiles), 2);
    // Once it has ended the user's text can be saved.
    EXPECT_TRUE(page->Modified());
    Run("actFileSave");
    EXPECT_FALSE(page->Modified());
    EXPECT_EQ(ReadBytes(inTree), "dog, edited\r\n");
    EXPECT_EQ(dialogs->messages.size(), 5);
}

TEST_F(FindInFilesRunTest, ReplaceTellsTheOpenDocumentsOfItsFiles) {
    const QString clean = WriteBytes(Tree("clean.php"), "<?php\ncat();\ncat();\n");
    const QString edited = WriteBytes(Tree("edited.php"), "<?php\r\ncat();\r\n");
    const QString closed = WriteBytes(Tree("closed.php"), "cat\n");
    TDocument* cleanDocument = Documents->OpenFile(clean);
    Editor()->setCursorPosition(1, 2);
    cleanDocument->ToggleBookmarkN(3);
    Editor()->setCursorPosition(2, 1);
    TDocument* editedDocument = Documents->OpenFile(edited);
    editedDocument->InsertText("// mine\r\n");

    Start({"cat", "*.php", false, "dog"});
    WaitForTheEnd();
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('\n').toStdString();
    // The unmodified document followed its file at once, without a question.
    EXPECT_EQ(ReadBytes(clean), "<?php\ndog();\ndog();\n");
    EXPECT_EQ(cleanDocument->Editor->text(), "<?php\r\ndog();\r\ndog();");
    EXPECT_FALSE(cleanDocument->Modified());
    int line = 0, index = 0;
    cleanDocument->Editor->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    cleanDocument->GotoBookmarkN(3);
    cleanDocument->Editor->getCursorPosition(&line, &index);
    EXPECT_EQ(std::make_pair(line, index), std::make_pair(1, 2));
    // The modified one took the replacements in its editor, as one step, and stays modified;
    // its file is as it was.
    EXPECT_EQ(ReadBytes(edited), "<?php\r\ncat();\r\n");
    EXPECT_EQ(editedDocument->Editor->text(), "// mine\r\n<?php\r\ndog();");
    EXPECT_TRUE(editedDocument->Modified());
    editedDocument->Undo();
    EXPECT_EQ(editedDocument->Editor->text(), "// mine\r\n<?php\r\ncat();");
    editedDocument->Redo();
    EXPECT_EQ(ReadBytes(closed), "dog\n");
    const QAbstractItemModel& replaced = *List(TResultsPanel::ReplaceInFiles)->model();
    ASSERT_EQ(replaced.rowCount(), 3);
    EXPECT_EQ(replaced.data(replaced.index(2, 0)), edited);
    EXPECT_EQ(replaced.data(replaced.index(2, 1)), "1");
    // Saved, it keeps its file's line ends.
    ASSERT_TRUE(editedDocument->Save());
    EXPECT_EQ(ReadBytes(edited), "// mine\r\n<?php\r\ndog();\r\n");
}

TEST_F(FindInFilesRunTest, ReplaceNamesTheFilesItLeftOutsideTheFolder) {
    QTemporaryDir outside;
    const QString target = WriteBytes(outside.filePath("b.php"), "cat\n");
    WriteBytes(Tree("a.php"), "cat\n");
    ASSERT_TRUE(QFile::link(outside.path(), Tree("loop")));
    Start({"cat", "*.php", true, "dog"});
    WaitForTheEnd();
    EXPECT_EQ(ReadBytes(Tree("a.php")), "dog\n");
    EXPECT_EQ(ReadBytes(target), "cat\n");
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(
        dialogs->messages.first().startsWith("Пропущены файлы:\n" + Tree("loop/b.php") + ": "))
        << dialogs->messages.first().toStdString();
}

TEST_F(FindInFilesRunTest, UncheckingTheCommandOrEscapeInTheProgressWindowStopsTheRun) {
    for (int file = 0; file < 50; ++file)
        WriteBytes(Tree(QString("f%1.txt").arg(file)), "cat");
    for (const bool escape : {false, true}) {
        Start({"cat", "*.txt", false});
        if (escape)
            search->Indicator()->reject();
        else
            Command("actFindFiles")->trigger();
        WaitForTheEnd();
        // However far it got, what it found is shown.
        EXPECT_LE(Files(TResultsPanel::FindInFiles), 50);
        EXPECT_EQ(results->JvTabResult->currentIndex(), 1);
    }
}

TEST_F(FindInFilesRunTest, ExitDuringARunAsksAndStopsItOnlyWhenTheUserAgrees) {
    WriteBytes(Tree("a.php"), "cat\r\n");
    Start({"cat", "*.php", false, "dog"});
    dialogs->buttons = {QMessageBox::No};
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs->messages, QStringList{app->Work.ExitQuestion()});
    EXPECT_TRUE(app->Work.Busy());

    dialogs->buttons = {QMessageBox::Yes};
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(app->Work.Busy());
    // Stopped after the file in progress, and its results shown as for any stop.
    EXPECT_FALSE(Command("actFindFiles")->isChecked());
    EXPECT_EQ(results->JvTabResult->currentIndex(), 2);
    EXPECT_EQ(ReadBytes(Tree("a.php")),
              Files(TResultsPanel::ReplaceInFiles) ? QByteArray("dog\r\n") : QByteArray("cat\r\n"));
}

} // namespace
