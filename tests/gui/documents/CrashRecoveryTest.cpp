// Recovery copies of modified documents, and the offer of a crashed session's copies.
#include "documents/CrashRecovery.h"
#include "documents/EditorText.h"
#include "documents/RecoveryDlg.h"
#include "support/AppFixture.h"

#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

using namespace std::chrono_literals;

namespace {

class CrashRecoveryTest : public AppFixture {
protected:
    // The recovery of the current app instance, which StartAgain replaces.
    TCrashRecovery& Recovery() { return *app->Recovery; }
    QList<TRecoveryCopy> Copies() { return Recovery().Store().List(); }
    // The typing has paused long enough: the copies are written.
    void AfterThePause() {
        // Advances by exactly the typing pause; the first test shows that 1 ms less makes nothing
        // due.
        clock.Advance(TAutoSaveSchedule::kTypingPause);
        Recovery().WriteDueCopies();
    }
    // A titled and an untitled document, both typed into.
    void TypeIntoTwoDocuments() {
        // The file on disk keeps "<?php\n" while the editor holds other text, so the copy and the
        // user's file can be told apart.
        Open("page.php", "<?php\n")->Editor->setText("<?php\r\necho 'Привет';");
        Documents->NewDocument()->Editor->setText("черновик");
    }
    // The program starts again over the same home.
    void StartAgain() {
        // Destroying the app with documents still open stands for the ended session. It is rebuilt
        // over the same home and clock, and Documents is refreshed because the old pointer
        // belonged to the destroyed app.
        app.reset();
        app = BuildApp({home.Path(), {}, &clock});
        Documents = app->Documents.get();
    }
};

TEST_F(CrashRecoveryTest, CopiesFollowTheTypingAndGoWhenSavedOrClosed) {
    TypeIntoTwoDocuments();
    clock.Advance(TAutoSaveSchedule::kTypingPause - 1ms);
    Recovery().WriteDueCopies();
    EXPECT_TRUE(Copies().isEmpty());
    clock.Advance(1ms);
    Recovery().WriteDueCopies();
    QList<TRecoveryCopy> copies = Copies();
    ASSERT_EQ(copies.size(), 2);
    // true sorts above false, so the titled copy comes first.
    std::sort(copies.begin(), copies.end(),
              [](const auto& a, const auto& b) { return a.Titled > b.Titled; });
    EXPECT_EQ(copies[0].FileName, home.File("page.php"));
    EXPECT_EQ(copies[0].Text, "<?php\r\necho 'Привет';");
    EXPECT_EQ(copies[1].FileName, "Документ 1");
    EXPECT_FALSE(copies[1].Titled);
    EXPECT_EQ(copies[1].Text, "черновик");
    EXPECT_EQ(TempHome::Read(home.File("page.php")), "<?php\n"); // the user's file untouched

    // Saving drops that document's copy; closing without saving drops the untitled one's copy.
    Documents->Items[0]->Save();
    ASSERT_EQ(Copies().size(), 1);
    EXPECT_FALSE(Copies()[0].Titled);
    dialogs->buttons.push_back(QMessageBox::No); // close without saving
    ASSERT_TRUE(Documents->CloseDocument(Documents->Items[1], true));
    EXPECT_TRUE(Copies().isEmpty());
}

TEST_F(CrashRecoveryTest, NothingIsCopiedWhileAutoSaveIsOff) {
    // With auto-save off, the pause passes and no copy is written.
    Options->AutoSave = false;
    TypeIntoTwoDocuments();
    AfterThePause();
    EXPECT_TRUE(Copies().isEmpty());
}

TEST_F(CrashRecoveryTest, CopiesOfAnEndedSessionAreOfferedAndRestored) {
    TypeIntoTwoDocuments();
    AfterThePause();
    Documents->Items[0]->Editor->append("\r\n// после копии");
    StartAgain(); // the documents were never closed: their copies are brought up to date

    QStringList rows;
    dialogs->answers.push_back([&rows](QDialog& dialog) {
        auto& recovery = static_cast<TRecoveryDlg&>(dialog);
        for (int row = 0; row < recovery.tvCopies->topLevelItemCount(); ++row)
            rows << recovery.tvCopies->topLevelItem(row)->text(0);
        recovery.btnRestore->click();
        return recovery.result();
    });
    Recovery().OfferEarlierCopies(app->MainForm.get());
    // Sorted because the dialog's row order is not what is tested.
    rows.sort();
    EXPECT_EQ(rows, QStringList({home.File("page.php"), "Документ 1"}));
    EXPECT_EQ(dialogs->dialogTitles, QStringList{"Восстановление документов"});

    ASSERT_EQ(Documents->Count(), 2);
    // The restore order is not fixed, so the two documents are told apart by HasFile.
    TDocument* titled = Documents->Items[0]->HasFile ? Documents->Items[0] : Documents->Items[1];
    TDocument* untitled = titled == Documents->Items[0] ? Documents->Items[1] : Documents->Items[0];
    EXPECT_EQ(titled->FileName, home.File("page.php"));
    EXPECT_TRUE(titled->Modified());
    EXPECT_EQ(titled->Editor->text(), "<?php\r\necho 'Привет';\r\n// после копии");
    EXPECT_FALSE(untitled->HasFile);
    EXPECT_TRUE(untitled->Modified());
    EXPECT_EQ(untitled->Editor->text(), "черновик");
    // The restored documents have copies of this session; the old ones are gone.
    EXPECT_EQ(Copies().size(), 2);

    // Closing the window saving nothing ends the session cleanly: no copy is left.
    dialogs->buttons.insert(dialogs->buttons.end(), {QMessageBox::No, QMessageBox::No});
    // The window is shown before closing. The two No answers meet the two save questions, one for
    // each restored document.
    app->MainForm->show();
    ASSERT_TRUE(app->MainForm->close());
    EXPECT_TRUE(Copies().isEmpty());
}

TEST_F(CrashRecoveryTest, ACopyKeepsZeroCharacters) {
    // The text holds a zero character and a CRLF, and both must survive the copy, the restart and
    // the restore.
    const QString text = QStringLiteral("a") + QChar(0) + QStringLiteral("b\r\nc");
    SetEditorText(*Documents->NewDocument()->Editor, text);
    AfterThePause();
    ASSERT_EQ(Copies().size(), 1);
    EXPECT_EQ(Copies()[0].Text, text);
    StartAgain();
    dialogs->answers.push_back([](QDialog& dialog) {
        static_cast<TRecoveryDlg&>(dialog).btnRestore->click();
        return dialog.result();
    });
    Recovery().OfferEarlierCopies(app->MainForm.get());
    ASSERT_EQ(Documents->Count(), 1);
    EXPECT_EQ(EditorText(*Documents->Items[0]->Editor), text);
}

TEST_F(CrashRecoveryTest, ARestoredDocumentWhoseFileIsGoneKeepsItsPath) {
    TDocument* titled = Open("gone.php", "<?php\n");
    titled->Editor->setText("<?php echo 1;");
    AfterThePause();
    QFile::remove(home.File("gone.php"));
    StartAgain();
    // Accepting without touching the list restores every copy. The restored document keeps its
    // path although the file is gone, and saving recreates the file and drops the copy.
    dialogs->answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    Recovery().OfferEarlierCopies(app->MainForm.get());
    ASSERT_EQ(Documents->Count(), 1);
    TDocument* restored = Documents->Current();
    EXPECT_TRUE(restored->HasFile);
    EXPECT_EQ(restored->FileName, home.File("gone.php"));
    EXPECT_TRUE(restored->Modified());
    EXPECT_TRUE(restored->Save());
    EXPECT_TRUE(TempHome::Read(home.File("gone.php")).startsWith("<?php echo 1;"));
    EXPECT_TRUE(Copies().isEmpty());
}

TEST_F(CrashRecoveryTest, DiscardingRemovesTheCopiesAndClosingTheDialogKeepsThem) {
    TypeIntoTwoDocuments();
    AfterThePause();
    StartAgain();
    // Rejecting restores nothing and keeps both copies for the next start; the Discard button
    // below removes them.
    dialogs->answers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    Recovery().OfferEarlierCopies(app->MainForm.get());
    EXPECT_EQ(Documents->Count(), 0);
    EXPECT_EQ(Copies().size(), 2);

    StartAgain();
    dialogs->answers.push_back([](QDialog& dialog) {
        auto& recovery = static_cast<TRecoveryDlg&>(dialog);
        recovery.btnDiscard->click();
        return recovery.result();
    });
    Recovery().OfferEarlierCopies(app->MainForm.get());
    EXPECT_EQ(Documents->Count(), 0);
    EXPECT_TRUE(Copies().isEmpty());
}

TEST_F(CrashRecoveryTest, UncheckedCopiesAreNotRestored) {
    TypeIntoTwoDocuments();
    AfterThePause();
    StartAgain();
    // Only untitled rows, named "Документ N", are unchecked, so only the titled copy is restored.
    // The unchecked copy is not kept either, which leaves one copy.
    dialogs->answers.push_back([](QDialog& dialog) {
        auto& recovery = static_cast<TRecoveryDlg&>(dialog);
        for (int row = 0; row < recovery.tvCopies->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = recovery.tvCopies->topLevelItem(row);
            if (item->text(0).startsWith("Документ"))
                item->setCheckState(0, Qt::Unchecked);
        }
        return int(QDialog::Accepted);
    });
    Recovery().OfferEarlierCopies(app->MainForm.get());
    ASSERT_EQ(Documents->Count(), 1);
    EXPECT_TRUE(Documents->Current()->HasFile);
    EXPECT_EQ(Copies().size(), 1); // the restored one's own
}

} // namespace
