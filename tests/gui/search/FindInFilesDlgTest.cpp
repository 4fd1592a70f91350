/*
 * Tests the find-in-files dialog and the progress indicator by calling their handlers directly,
 * with message boxes and folder pickers answered by ScriptedDialogsScope. The dialog tests fill
 * the boxes, press OK and read back what it wrote into TSROptions and the TFindInFilesParams it
 * hands out. The indicator test steps its animation, feeds it progress and checks that stop
 * requests leave it open.
 */
#include "search/FindInFilesDlg.h"
#include "search/IndicatorDlg.h"
#include "search/PathLabel.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FindInFilesDlgTest : public ::testing::Test {
protected:
    ScriptedDialogsScope dialogs;
    QWidget window;
    TSROptions options;
    QTemporaryDir dir;
};

TEST_F(FindInFilesDlgTest, EmptyBoxesAreRefusedInOrder) {
    dialogs->buttons.assign(3, QMessageBox::Ok);
    TFindInFilesDlg dialog(&window, options);
    // OK checks the find text, then the mask, then the folder, and stops at the first empty one
    // with its message; the boxes are filled one at a time so each click raises the next message.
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
    TFindInFilesDlg dialog(&window, options);
    EXPECT_EQ(dialog.cbFind->count(), 2);
    EXPECT_TRUE(dialog.cbFind->currentText().isEmpty());
    EXPECT_TRUE(dialog.cbFileType->currentText().isEmpty());
    EXPECT_TRUE(dialog.cbxSubDir->isChecked());
    EXPECT_FALSE(dialog.cbxReplace->isChecked());
    EXPECT_FALSE(dialog.cbxRegExp->isVisibleTo(&dialog));

    // The first picked folder comes back with a trailing slash that the box drops; the empty
    // second answer stands for a cancelled picker.
    dialogs->folders = {dir.path() + "/", ""};
    dialog.btnFolderClick();
    EXPECT_EQ(dialog.cbFolder->currentText(), dir.path());
    dialog.btnFolderClick(); // cancelled: the text stays
    EXPECT_EQ(dialog.cbFolder->currentText(), dir.path());
}

TEST_F(FindInFilesDlgTest, OkKeepsTheHistoriesAndOptionsAndGivesTheRequest) {
    options.FindList = {"dog"};
    // The third argument is passed through unchanged as the request's AnsiCodePage.
    TFindInFilesDlg dialog(&window, options, "KOI8-R");
    dialog.cbFind->setEditText("cat");
    dialog.cbFileType->setEditText("*.php");
    dialog.cbFolder->setEditText(dir.path());
    dialog.cbxSubDir->setChecked(true);
    dialog.cbxWholeWords->setChecked(true);
    EXPECT_FALSE(dialog.cbxReplace->isChecked());
    dialog.cbReplace->setEditText("kitten"); // typing a replacement checks the box
    EXPECT_TRUE(dialog.cbxReplace->isChecked());
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(options.SearchText, "cat");
    // New entries go to the front of a history, so cat comes before the older dog.
    EXPECT_EQ(options.FindList, (QStringList{"cat", "dog"}));
    EXPECT_EQ(options.ReplaceList, QStringList{"kitten"});
    EXPECT_EQ(options.FileTypeList, (QStringList{"*.php", "*.*"}));
    EXPECT_EQ(options.FolderList, QStringList{dir.path()});
    EXPECT_TRUE(options.SubDir);
    EXPECT_TRUE(options.WholeWord);
    EXPECT_FALSE(options.MatchCase);

    const TFindInFilesParams params = dialog.Params();
    EXPECT_EQ(params.SearchText, "cat");
    EXPECT_EQ(params.ReplaceText, "kitten");
    EXPECT_EQ(params.Masks, "*.php");
    EXPECT_EQ(params.Folder, dir.path());
    EXPECT_TRUE(params.ReplaceMode);
    EXPECT_TRUE(params.SubDirs);
    EXPECT_TRUE(params.WholeWords);
    EXPECT_FALSE(params.MatchCase);
    EXPECT_EQ(params.AnsiCodePage, "KOI8-R");
}

TEST(IndicatorDlg, ShowsFolderFileAndTotalAndAsksToStop) {
    QWidget owner;
    TIndicatorDlg indicator(&owner);
    EXPECT_EQ(indicator.windowTitle(), "Пожалуйста подождите");
    EXPECT_TRUE(indicator.lbFolder->text().isEmpty());
    EXPECT_EQ(indicator.lbFound->text(), "0");
    // The path is split at its last slash: the folder keeps the slash, the name goes to its own
    // label, and the count is shown as text.
    indicator.ShowProgress("/home/u/site/index.php", 7);
    EXPECT_EQ(indicator.lbFolder->text(), "/home/u/site/");
    EXPECT_EQ(indicator.lbFile->text(), "index.php");
    EXPECT_EQ(indicator.lbFound->text(), "7");
    indicator.ShowProgress("", 0);
    EXPECT_TRUE(indicator.lbFile->text().isEmpty());

    // Each timer tick moves to the next of four frames, wrapping from 3 back to 0.
    for (int frame : {1, 2, 3, 0}) {
        indicator.tmAnimateTimer();
        EXPECT_EQ(indicator.Frame(), frame);
    }
    indicator.show();
    QSignalSpy stop(&indicator, &TIndicatorDlg::StopRequested);
    indicator.reject(); // Escape
    QCloseEvent close;
    QApplication::sendEvent(&indicator, &close);
    // Escape and a close request each emit StopRequested once; the close event is ignored, so the
    // indicator stays visible.
    EXPECT_EQ(stop.count(), 2);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(indicator.isVisible());
}

} // namespace
