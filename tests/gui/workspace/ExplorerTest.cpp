// The file explorer under the editors, in the real window: listing, the way up, opening,
// renaming, deleting, new folders, the filter, the context menu and the properties.
#include "app/MainLayout.h"
#include "core/workspace/ExplorerListing.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "ui/ExplorerPanel.h"
#include "workspace/ExplorerModel.h"
#include "workspace/ExplorerPropertiesDlg.h"
#include "workspace/ExplorerView.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeDatabase>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

namespace {

// Works the explorer panel of the real window on a temporary folder. The fixture lists that
// folder, moves the focus through the tree view and reads the model row by row, with scripted
// answers for the dialogs the panel raises.
class ExplorerTest : public AppFixture {
protected:
    QTemporaryDir disk;
    // These references are initialised in order: the panel, then its view, then the view's model,
    // each taken from the one before.
    TExplorerPanel& panel = *app->Workbench.pnlExplorer;
    TExplorerView& explorer = *qobject_cast<TExplorerView*>(panel.Content());
    TExplorerModel& model = *explorer.Model();

    // Folder paths carry a trailing slash, as the panel reports them.
    QString Folder() const { return disk.path() + "/"; }
    // Writes a file holding size copies of 'x' into the temporary folder and returns its path.
    QString Put(const QString& name, qsizetype size = 0) {
        return WriteBytes(disk.filePath(name), QByteArray(size, 'x'));
    }
    QStringList Names() const {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.Item(row).Name;
        return names;
    }
    // Gives -1 when the name is not listed.
    int Row(const QString& name) const { return int(Names().indexOf(name)); }
    void Focus(const QString& name) {
        ASSERT_GE(Row(name), 0) << name.toStdString();
        // Sets the view's current index, which is the row that the focused-row commands act on.
        explorer.vtExplorerFile->setCurrentIndex(model.index(Row(name), 0));
    }
    void Key(Qt::Key key) { QTest::keyClick(explorer.vtExplorerFile, key); }
    QString Cell(const QString& name, int column) const {
        return model.data(model.index(Row(name), column), Qt::DisplayRole).toString();
    }
};

TEST_F(ExplorerTest, ThePanelStartsCollapsedOnTheStartFolderWithFourColumns) {
    EXPECT_FALSE(panel.Expanded());
    EXPECT_EQ(explorer.Folder(), home.Path() + "/");
    EXPECT_EQ(explorer.pnExplorer->text(), home.Path() + "/");
    // The filter list has ten entries and starts on "*.*".
    EXPECT_EQ(explorer.cbExplorerFilter->count(), 10);
    EXPECT_EQ(explorer.cbExplorerFilter->currentText(), "*.*");
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headers, QStringList({"Имя", "Размер", "Тип", "Изменен"}));
}

TEST_F(ExplorerTest, RowsShowSizeTypeAndTimeAskingTheDesktopOnlyWhenDrawn) {
    Put("small.php", 1023);
    Put("page.html", 1024);
    QDir(disk.path()).mkdir("css");
    QDir(disk.path()).mkdir(".git");
    Put(".htaccess", 10);
    explorer.ListExplorerFolder(Folder());
    // Names that start with a dot are left out, files and folders alike, and folders come before
    // files.
    EXPECT_EQ(Names(), QStringList({"css", "page.html", "small.php"}));
    // Right after listing, every row still waits for its type and icon.
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_TRUE(model.Item(row).NeedsInfo);

    // Sizes are whole kilobytes rounded down, so 1023 bytes show as 0 KB and 1024 as 1 KB.
    EXPECT_EQ(Cell("small.php", TExplorerModel::ColSize), "0 KB");
    EXPECT_EQ(Cell("page.html", TExplorerModel::ColSize), "1 KB");
    // A folder shows no size. Reading its cell fills in its desktop information, so NeedsInfo is
    // cleared and it gains a type name.
    EXPECT_EQ(Cell("css", TExplorerModel::ColSize), "");
    EXPECT_FALSE(model.Item(Row("css")).NeedsInfo);
    EXPECT_TRUE(model.Item(Row("css")).TypeName.size() > 0);
    EXPECT_FALSE(Cell("page.html", TExplorerModel::ColType).isEmpty());
    EXPECT_EQ(Cell("page.html", TExplorerModel::ColTime),
              ExplorerTimeText(QFileInfo(disk.filePath("page.html")).lastModified()));
    // Folders get an icon too.
    EXPECT_FALSE(
        model.data(model.index(Row("css"), 0), Qt::DecorationRole).value<QIcon>().isNull());
}

TEST_F(ExplorerTest, BackspaceGoesUpOneLevelAndDoesNothingAtTheRoot) {
    QDir(disk.path()).mkpath("a/b");
    explorer.ListExplorerFolder(Folder() + "a/b/");
    // Backspace and the up button both list the parent folder, with the trailing slash kept.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(explorer.Folder(), Folder() + "a/");
    EXPECT_EQ(Names(), QStringList({"b"}));
    explorer.btnUp->trigger();
    EXPECT_EQ(explorer.Folder(), Folder());

    explorer.ListExplorerFolder("/");
    // The root has no parent, so the folder and the path box stay on "/".
    Key(Qt::Key_Backspace);
    EXPECT_EQ(explorer.Folder(), "/");
    EXPECT_EQ(explorer.pnExplorer->text(), "/");
}

TEST_F(ExplorerTest, OpeningAFolderListsItAndOpeningAFileCollapsesThePanel) {
    QDir(disk.path()).mkdir("site");
    const QString path = WriteBytes(disk.filePath("site/index.php"), "<?php\r\n");
    explorer.ListExplorerFolder(Folder());
    panel.SetExpanded(true);
    Focus("site");
    // Return on a folder lists that folder and leaves the panel expanded.
    Key(Qt::Key_Return);
    EXPECT_EQ(explorer.Folder(), Folder() + "site/");
    EXPECT_TRUE(panel.Expanded());

    Focus("index.php");
    // A double-click on a file opens it in an editor and collapses the panel.
    emit explorer.vtExplorerFile->doubleClicked(explorer.vtExplorerFile->currentIndex());
    EXPECT_FALSE(panel.Expanded());
    ASSERT_TRUE(Documents->HasDocuments());
    EXPECT_EQ(Documents->Current()->FileName, path);
    // Opening it again goes to the same document.
    Focus("index.php");
    // The open command on a file that is already open switches to its document instead of adding
    // another.
    explorer.miExplorerOpen->trigger();
    EXPECT_EQ(Documents->Count(), 1);
}

TEST_F(ExplorerTest, TheSplitterSetsTheCollapsedOrExpandedPicture) {
    QSplitter& splitter = *window.Layout->Splitter1;
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The sum of the two sizes stays fixed, so moving the handle only shifts space between the
    // editors and the panel.
    const int total = splitter.sizes().at(0) + splitter.sizes().at(1);
    // A panel 29 pixels high counts as expanded and one 28 pixels high as collapsed, and the
    // button's icon follows.
    for (const auto& [height, expanded] : {std::pair{29, true}, std::pair{28, false}}) {
        splitter.setSizes({total - height, height});
        emit splitter.splitterMoved(total - height, 1);
        EXPECT_EQ(panel.Expanded(), expanded) << height;
        EXPECT_EQ(panel.sbExplorer->icon().name(), expanded ? "go-down" : "go-up") << height;
    }
    // The last setting left the panel collapsed, so the button opens it to its fixed expanded
    // height.
    panel.sbExplorer->click();
    EXPECT_EQ(panel.height(), TExplorerPanel::kExpandedHeight);
}

TEST_F(ExplorerTest, RenamingInPlaceRenamesOnDiskAndARefusedNameKeepsTheRow) {
    Put("old.php");
    Put("taken.php");
    explorer.ListExplorerFolder(Folder());
    // Starts the in-place editor on the focused row, types the new name and presses Return.
    const auto rename = [&](const QString& from, const QString& to) {
        Focus(from);
        explorer.RenameFocused();
        auto* edit = explorer.vtExplorerFile->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText(to);
        QTest::keyClick(edit, Qt::Key_Return);
        // The editor commits once control is back in the event loop, and then goes.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // A name that is already taken is refused, and both the row and the file keep the old name.
    rename("old.php", "taken.php");
    EXPECT_EQ(Names(), QStringList({"old.php", "taken.php"}));
    EXPECT_TRUE(QFile::exists(disk.filePath("old.php")));

    // Kept to show that the type column changes after the rename.
    const QString phpType = Cell("old.php", TExplorerModel::ColType);
    rename("old.php", "new.html");
    EXPECT_EQ(Names(), QStringList({"new.html", "taken.php"}));
    EXPECT_TRUE(QFile::exists(disk.filePath("new.html")));
    EXPECT_FALSE(QFile::exists(disk.filePath("old.php")));
    // The type is asked again for the new name.
    EXPECT_EQ(Cell("new.html", TExplorerModel::ColType),
              QMimeDatabase().mimeTypeForFile(disk.filePath("new.html")).comment());
    EXPECT_NE(Cell("new.html", TExplorerModel::ColType), phpType);

    // A folder name is refused as well when taken, even by an empty folder.
    QDir(disk.path()).mkdir("empty");
    QDir(disk.path()).mkdir("docs");
    // Refreshes so the two new folders are in the model before Row looks them up.
    explorer.Refresh();
    // An empty name, a name with a slash and ".." are refused too.
    for (const char* name : {"empty", "", "a/b", ".."})
        EXPECT_FALSE(model.Rename(Row("docs"), name)) << name;
    EXPECT_TRUE(QDir(disk.filePath("docs")).exists());
    EXPECT_TRUE(QDir(disk.filePath("empty")).exists());
}

TEST_F(ExplorerTest, DeletingAsksFirstAndMovesTheFileToTheTrash) {
    // The trash of a temporary desktop, never the user's own.
    QTemporaryDir desktop;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // The old value is kept to put back at the end, because the variable is changed for the whole
    // process.
    qputenv("XDG_DATA_HOME", desktop.path().toLocal8Bit());
    const QString path = Put("draft.php", 10);
    QDir(disk.path()).mkdir("folder");
    explorer.ListExplorerFolder(Folder());

    Focus("draft.php");
    // The scripted message box answers Cancel, so the question is asked and nothing changes.
    dialogs->buttons = {QMessageBox::Cancel};
    explorer.DeleteFocused();
    // The question quotes the full path and ends with a tab.
    EXPECT_EQ(dialogs->messages, QStringList({"Удалить файл \"" + path + "\" ?\t"}));
    EXPECT_TRUE(QFile::exists(path));
    // The listing puts the folder before the file.
    EXPECT_EQ(Names(), QStringList({"folder", "draft.php"}));

    dialogs->buttons = {QMessageBox::Ok};
    explorer.DeleteFocused();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(Names(), QStringList({"folder"}));
    // The file is moved into the trash of the temporary desktop rather than removed outright.
    EXPECT_TRUE(QFile::exists(desktop.filePath("Trash/files/draft.php")));

    // Folders are never deleted from the panel, and nothing is asked.
    Focus("folder");
    explorer.DeleteFocused();
    // There are still two messages, because nothing is asked for the folder.
    EXPECT_EQ(dialogs->messages.size(), 2);
    EXPECT_TRUE(QDir(disk.filePath("folder")).exists());
    qputenv("XDG_DATA_HOME", oldData);
}

TEST_F(ExplorerTest, ANewFolderIsAddedAtTheEndAndSelected) {
    Put("a.php");
    explorer.ListExplorerFolder(Folder());
    // The answers come in order, one per NewFolder call below: a cancelled input, site, site again
    // and x/y.
    dialogs->inputs = {{false, "cancelled"}, {true, "site"}, {true, "site"}, {true, "x/y"}};
    explorer.NewFolder();
    EXPECT_FALSE(QDir(disk.filePath("cancelled")).exists());
    // The menu entry runs the same command as NewFolder.
    explorer.miExplorerNewFolder->trigger();
    EXPECT_TRUE(QDir(disk.filePath("site")).exists());
    // The new folder is appended after a.php instead of being sorted before the files. It is
    // focused, and its information is already filled in.
    EXPECT_EQ(Names(), QStringList({"a.php", "site"}));
    EXPECT_EQ(explorer.FocusedRow(), 1);
    EXPECT_FALSE(model.Item(1).NeedsInfo);
    EXPECT_TRUE(model.Item(1).IsFolder());
    // A name in use and a name with a path in it make nothing and say nothing.
    explorer.NewFolder();
    explorer.NewFolder();
    EXPECT_EQ(Names(), QStringList({"a.php", "site"}));
    EXPECT_FALSE(QDir(disk.filePath("x")).exists());
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(ExplorerTest, TheFilterListsTheFilesOfItsMasks) {
    Put("a.php");
    Put("b.css");
    Put("c.php3");
    QDir(disk.path()).mkdir("img");
    explorer.ListExplorerFolder(Folder());
    // Index 3 keeps the .php and .php3 files, and the folder stays listed.
    explorer.cbExplorerFilter->setCurrentIndex(3);
    emit explorer.cbExplorerFilter->activated(3);
    EXPECT_EQ(Names(), QStringList({"img", "a.php", "c.php3"}));
    // This time the index is changed without the signal, and the refresh command applies it. Index
    // 8 keeps only the .css file besides the folder.
    explorer.cbExplorerFilter->setCurrentIndex(8);
    explorer.miExplorerRefresh->trigger();
    EXPECT_EQ(Names(), QStringList({"img", "b.css"}));
}

TEST_F(ExplorerTest, AChosenFolderIsListedAndACancelledChoiceChangesNothing) {
    QDir(disk.path()).mkdir("www");
    explorer.ListExplorerFolder(Folder());
    // The second answer, an empty string, is a cancelled choice.
    dialogs->folders = {disk.filePath("www"), QString()};
    explorer.btnChooseFolder->trigger();
    EXPECT_EQ(explorer.Folder(), Folder() + "www/");
    explorer.ChooseFolder();
    EXPECT_EQ(explorer.Folder(), Folder() + "www/");
}

TEST_F(ExplorerTest, TheContextMenuFollowsTheFocusedRow) {
    Put("a.php");
    QDir(disk.path()).mkdir("dir");
    explorer.ListExplorerFolder(Folder());
    QList<QString> captions;
    for (QAction* action : explorer.pmExplorer->actions())
        captions << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(captions, QStringList({"Открыть", "-", "Переименовать", "Удалить", "-", "Новая папка",
                                     "-", "Обновить", "-", "Своиства"}));
    const auto enabled = [&] {
        explorer.UpdateMenu();
        QString states;
        // One mark per command, in this order: open, rename, delete, new folder, refresh,
        // properties.
        for (QAction* action : {explorer.miExplorerOpen, explorer.miExplorerRename,
                                explorer.miExplorerDelete, explorer.miExplorerNewFolder,
                                explorer.miExplorerRefresh, explorer.miExplorerProperty})
            states += action->isEnabled() ? '+' : '-';
        return states;
    };
    // With no row focused, only the new folder command is enabled.
    EXPECT_EQ(enabled(), "---+--");
    Focus("dir");
    // A focused folder enables everything but delete.
    EXPECT_EQ(enabled(), "++-+++");
    Focus("a.php");
    EXPECT_EQ(enabled(), "++++++");
}

TEST_F(ExplorerTest, TheFolderThatCannotBeReadListsNothingButShowsItsPath) {
    // A folder that does not exist gives an empty list, yet the path box still shows its path.
    explorer.ListExplorerFolder(Folder() + "vanished/");
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(explorer.pnExplorer->text(), Folder() + "vanished/");
}

TEST(ExplorerProperties, ShowNameFolderTypeSizeTimeAndPermissions) {
    QTemporaryDir disk;
    const QString path = WriteBytes(disk.filePath("report.html"), QByteArray(2048, 'x'));
    // Owner read and write plus group read, which reads as rw-r-----.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    TExplorerPropertiesDlg dialog(nullptr, path);
    EXPECT_EQ(dialog.Value("Имя:"), "report.html");
    EXPECT_EQ(dialog.Value("Папка:"), disk.path());
    EXPECT_FALSE(dialog.Value("Тип:").isEmpty());
    // 2048 bytes are shown as whole kilobytes followed by the exact byte count.
    EXPECT_EQ(dialog.Value("Размер:"), "2 KB (2048 байт)");
    EXPECT_EQ(dialog.Value("Изменен:"), ExplorerTimeText(QFileInfo(path).lastModified()));
    EXPECT_TRUE(dialog.Value("Права:").startsWith("rw-r-----"));
    EXPECT_EQ(PermissionText(path), "rw-r-----");
}

} // namespace
