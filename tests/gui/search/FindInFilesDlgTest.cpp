#include "search/FindInFilesDlg.h"
#include "core/search/FindInFiles.h"
#include "search/FileResultList.h"
#include "search/FindInFilesDone.h"
#include "search/IndicatorDlg.h"
#include "search/PathLabel.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FindInFilesDlgTest : public ::testing::Test {
protected:
    ScriptedDialogsScope dialogs;
    QWidget window;
    TSROptions options;
    QTemporaryDir dir;
    QTabBar tabs;
    QDockWidget dock;
    TFileResultList vtFindInFiles{false};
    TFileResultList vtReplaceInFiles{true};
    TResultPanel panel;

    FindInFilesDlgTest() {
        for (const char* tab : {"Отладка", "Поиск в файлах", "Замена в файлах"})
            tabs.addTab(QString::fromUtf8(tab));
        dock.hide();
        panel = {nullptr, &dock, &tabs, &vtFindInFiles, &vtReplaceInFiles};
    }
    // Runs the dialog's OK with the given boxes and hands the run to FindInFilesDone.
    void Run(const QString& find, const QString& masks, bool subDirs,
             const QString& replace = QString(), bool replaceMode = false) {
        TFindInFilesDlg dialog(&window, options, [this](const TFindInFiles& run) {
            FindInFilesDone(run, panel, &window);
        });
        dialog.cbFind->setEditText(find);
        dialog.cbFileType->setEditText(masks);
        dialog.cbFolder->setEditText(dir.path());
        dialog.cbxSubDir->setChecked(subDirs);
        if (replaceMode)
            dialog.cbReplace->setEditText(replace);
        EXPECT_EQ(dialog.cbxReplace->isChecked(), replaceMode);
        dialog.btnOKClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
};

TEST_F(FindInFilesDlgTest, EmptyBoxesAreRefusedInOrder) {
    dialogs->buttons.assign(3, QMessageBox::Ok);
    TFindInFilesDlg dialog(&window, options, {});
    dialog.btnOKClick();
    dialog.cbFind->setEditText("x");
    dialog.cbFileType->setEditText("");
    dialog.btnOKClick();
    dialog.cbFileType->setEditText("*.php");
    dialog.btnOKClick();
    EXPECT_EQ(dialogs->messages,
              (QStringList{"Введите текст для поиска\t", "Введите маску поиска\t",
                           "Укажите каталог для поиска\t"}));
    EXPECT_TRUE(options.FindList.isEmpty());
}

TEST_F(FindInFilesDlgTest, OpensWithTheHistoriesAndEmptyBoxes) {
    options.FindList = {"a", "b"};
    options.FileTypeList = {"*.php", "*.*"};
    options.SubDir = true;
    TFindInFilesDlg dialog(&window, options, {});
    EXPECT_EQ(dialog.cbFind->count(), 2);
    EXPECT_TRUE(dialog.cbFind->currentText().isEmpty());
    EXPECT_TRUE(dialog.cbFileType->currentText().isEmpty());
    EXPECT_TRUE(dialog.cbxSubDir->isChecked());
    EXPECT_FALSE(dialog.cbxReplace->isChecked());
    EXPECT_FALSE(dialog.cbxRegExp->isVisibleTo(&dialog));

    dialogs->folders = {dir.path() + "/", ""};
    dialog.btnFolderClick();
    EXPECT_EQ(dialog.cbFolder->currentText(), dir.path());
    dialog.btnFolderClick(); // cancelled: the text stays
    EXPECT_EQ(dialog.cbFolder->currentText(), dir.path());
}

TEST_F(FindInFilesDlgTest, FindFillsTheFindListOnItsTab) {
    Write(dir.filePath("a.php"), "cat cat\ncat");
    Write(dir.filePath("b.php"), "dog");
    Write(dir.filePath("sub/c.php"), "cat");
    Run("cat", "*.php", true);
    EXPECT_EQ(options.SearchText, "cat");
    EXPECT_EQ(options.FolderList, QStringList{dir.path()});
    EXPECT_EQ(options.ReplaceList, QStringList{""});
    EXPECT_TRUE(options.SubDir);
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_FALSE(dock.isHidden());
    ASSERT_EQ(vtFindInFiles.topLevelItemCount(), 2);
    QTreeWidgetItem* file = vtFindInFiles.topLevelItem(0);
    EXPECT_EQ(file->text(0), dir.filePath("a.php"));
    EXPECT_EQ(file->text(1), "3");
    EXPECT_FALSE(file->isExpanded());
    ASSERT_EQ(file->childCount(), 3);
    EXPECT_EQ(file->child(1)->text(2), "1");
    EXPECT_EQ(file->child(1)->text(3), "5");
    EXPECT_EQ(file->child(1)->toolTip(0), dir.filePath("a.php"));
    EXPECT_EQ(file->child(1)->background(0).color(), QColor(0xF7, 0xF7, 0xF7));
    EXPECT_EQ(file->child(0)->background(0).style(), Qt::NoBrush);
    EXPECT_EQ(vtFindInFiles.topLevelItem(1)->text(0), dir.filePath("sub/c.php"));
    EXPECT_EQ(vtFindInFiles.headerItem()->text(2), "Строка");

    QSignalSpy opened(&vtFindInFiles, &TFileResultList::HitActivated);
    emit vtFindInFiles.itemDoubleClicked(file, 0);
    EXPECT_EQ(opened.count(), 0); // file rows do nothing
    emit vtFindInFiles.itemDoubleClicked(file->child(2), 0);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.first(), (QVariantList{dir.filePath("a.php"), 2, 1}));
}

TEST_F(FindInFilesDlgTest, ReplaceFillsOnlyTheReplaceList) {
    Write(dir.filePath("a.txt"), "cat cat");
    Run("cat", "*.*", false);
    ASSERT_EQ(vtFindInFiles.topLevelItemCount(), 1);
    Run("cat", "*.*", false, "dog", true);
    EXPECT_EQ(tabs.currentIndex(), 2);
    ASSERT_EQ(vtReplaceInFiles.topLevelItemCount(), 1);
    EXPECT_EQ(vtReplaceInFiles.topLevelItem(0)->text(1), "2");
    EXPECT_EQ(vtReplaceInFiles.headerItem()->text(1), "Кол-во замен");
    EXPECT_EQ(vtFindInFiles.topLevelItemCount(), 1); // the other list keeps its rows
    QFile file(dir.filePath("a.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "dog dog\r\n");
    EXPECT_EQ(options.ReplaceList, (QStringList{"dog", ""}));
}

TEST(IndicatorDlg, ShowsFolderFileAndTotalAndAsksToStop) {
    QWidget owner;
    TIndicatorDlg indicator(&owner);
    EXPECT_EQ(indicator.windowTitle(), "Пожалуйста подождите");
    EXPECT_TRUE(indicator.lbFolder->text().isEmpty());
    EXPECT_EQ(indicator.lbFound->text(), "0");
    indicator.ShowProgress("/home/u/site/index.php", 7);
    EXPECT_EQ(indicator.lbFolder->text(), "/home/u/site/");
    EXPECT_EQ(indicator.lbFile->text(), "index.php");
    EXPECT_EQ(indicator.lbFound->text(), "7");
    indicator.ShowProgress("", 0);
    EXPECT_TRUE(indicator.lbFile->text().isEmpty());

    for (int frame : {1, 2, 3, 0}) {
        indicator.tmAnimateTimer();
        EXPECT_EQ(indicator.Frame(), frame);
    }
    indicator.show();
    QSignalSpy stop(&indicator, &TIndicatorDlg::StopRequested);
    indicator.reject(); // Escape
    QCloseEvent close;
    QApplication::sendEvent(&indicator, &close);
    EXPECT_EQ(stop.count(), 2);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(indicator.isVisible());
}

} // namespace
