// A file changed, replaced or deleted by another program while its document is open: an
// unmodified document follows it, a modified one asks, and nothing is overwritten unasked.
#include "documents/DiskWatch.h"
#include "support/AppFixture.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QTabBar>

namespace {

const char* const kReloadQuestion = "Файл \"%1\" изменен другой программой. Перечитать его? "
                                    "Несохраненные изменения будут потеряны.";
const char* const kOverwriteQuestion =
    "Файл \"%1\" изменен другой программой. Записать текст поверх него?";

class DiskChangeTest : public AppFixture {
protected:
    DiskChangeTest() { dialogs->messages.clear(); }

    static QString Lines(int count, const QString& word) {
        QString text;
        for (int line = 0; line < count; ++line)
            text += QString("%1 %2\n").arg(word).arg(line);
        return text;
    }
    // Another program writes the file, by a new file renamed over it as editors do.
    static void WriteElsewhere(const QString& path, const QByteArray& bytes) {
        const QString temporary = path + ".other";
        WriteBytes(temporary, bytes);
        QFile::remove(path);
        QFile::rename(temporary, path);
    }
    int CaretLine() const {
        int line = 0, index = 0;
        Editor()->getCursorPosition(&line, &index);
        return line;
    }
};

TEST_F(DiskChangeTest, AnUnmodifiedDocumentReloadsKeepingCaretLineAndBookmarks) {
    TDocument* document = Open("a.php", Lines(10, "old").toUtf8());
    Editor()->setCursorPosition(2, 0);
    document->ToggleBookmarkN(1);
    Editor()->setCursorPosition(8, 0);
    document->ToggleBookmarkN(2);
    Editor()->setCursorPosition(5, 3);

    // In place, as a simple program writes.
    WriteBytes(document->FileName, Lines(7, "new").toUtf8());
    Documents->CheckDiskFiles();
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(Editor()->text(0), "new 0\r\n");
    EXPECT_EQ(Editor()->lines(), 7);
    EXPECT_FALSE(document->Modified());
    EXPECT_EQ(CaretLine(), 5);
    // The bookmark of a line that still exists stays on it; the other one goes.
    EXPECT_TRUE(document->IsBookmarkSet(1));
    EXPECT_FALSE(document->IsBookmarkSet(2));
    document->GotoBookmarkN(1);
    EXPECT_EQ(CaretLine(), 2);
    // Undo does not bring the old text back.
    document->Undo();
    EXPECT_EQ(Editor()->text(0), "new 0\r\n");

    // Replaced by another file, and with fewer lines than the caret line.
    Editor()->setCursorPosition(6, 0);
    WriteElsewhere(document->FileName, "short\n");
    Documents->CheckDiskFiles();
    EXPECT_EQ(Editor()->text(), "short");
    EXPECT_EQ(CaretLine(), 0);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(DiskChangeTest, TheFileWatchNoticesByItself) {
    TDocument* document = Open("a.php", "old\n");
    WriteElsewhere(document->FileName, "changed outside\n");
    ASSERT_TRUE(WaitForSignal(&Documents->DiskWatch(), &TDiskWatch::Changed));
    EXPECT_EQ(Editor()->text(), "changed outside");
    // The replaced file is watched again.
    EXPECT_TRUE(Documents->DiskWatch().Watched().contains(document->FileName));
    WriteBytes(document->FileName, "changed again\n");
    ASSERT_TRUE(WaitForSignal(&Documents->DiskWatch(), &TDiskWatch::Changed));
    EXPECT_EQ(Editor()->text(), "changed again");
}

TEST_F(DiskChangeTest, AModifiedDocumentAsksAndNoKeepsTheTextUntilASaveAsksAgain) {
    TDocument* document = Open("a.php", "old\n");
    const QString path = document->FileName;
    document->InsertText("mine ");
    WriteElsewhere(path, "theirs\n");

    dialogs->buttons = {QMessageBox::No};
    Documents->CheckDiskFiles();
    EXPECT_EQ(dialogs->messages, QStringList{QString(kReloadQuestion).arg(path)});
    EXPECT_EQ(Editor()->text(), "mine old");
    EXPECT_TRUE(document->Modified());
    // Asked once for this change.
    Documents->CheckDiskFiles();
    EXPECT_EQ(dialogs->messages.size(), 1);

    // The save asks once more; No writes nothing.
    dialogs->buttons = {QMessageBox::No};
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(dialogs->messages.last(), QString(kOverwriteQuestion).arg(path));
    EXPECT_EQ(ReadBytes(path), "theirs\n");
    EXPECT_TRUE(document->Modified());
    dialogs->buttons = {QMessageBox::Yes};
    EXPECT_TRUE(document->Save());
    EXPECT_EQ(ReadBytes(path), "mine old\n");
    EXPECT_EQ(dialogs->messages.size(), 3);

    // Yes reloads.
    document->InsertText("more ");
    WriteElsewhere(path, "theirs again\n");
    dialogs->buttons = {QMessageBox::Yes};
    Documents->CheckDiskFiles();
    EXPECT_EQ(dialogs->messages.size(), 4);
    EXPECT_EQ(Editor()->text(), "theirs again");
    EXPECT_FALSE(document->Modified());
}

TEST_F(DiskChangeTest, ASaveAsksBeforeWritingOverAChangeNotYetNoticed) {
    TDocument* document = Open("a.php", "old\n");
    document->InsertText("mine ");
    WriteBytes(document->FileName, "theirs, longer\n");
    dialogs->buttons = {QMessageBox::No};
    Run("actFileSave");
    EXPECT_EQ(dialogs->messages, QStringList{QString(kOverwriteQuestion).arg(document->FileName)});
    EXPECT_EQ(ReadBytes(document->FileName), "theirs, longer\n");
}

TEST_F(DiskChangeTest, ADeletedFileMarksTheDocumentModifiedOnce) {
    TDocument* document = Open("a.php", "text\n");
    const QString path = document->FileName;
    QFile::remove(path);
    Documents->CheckDiskFiles();
    Documents->CheckDiskFiles();
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages.first().startsWith(
        QString("Файл \"%1\" удален другой программой.").arg(path)));
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(window.JvTabDoc->tabText(0), "a.php *");
    EXPECT_EQ(Editor()->text(), "text");
    // Saving brings the file back.
    EXPECT_TRUE(document->Save());
    EXPECT_EQ(ReadBytes(path), "text\n");
    EXPECT_FALSE(document->Modified());
    EXPECT_EQ(window.JvTabDoc->tabText(0), "a.php");
    EXPECT_EQ(dialogs->messages.size(), 1);
}

TEST_F(DiskChangeTest, OwnSavesAreNoChange) {
    TDocument* document = Open("a.php", "text\n");
    document->InsertText("more ");
    ASSERT_TRUE(document->Save());
    Documents->CheckDiskFiles();
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(Editor()->text(), "more text");
}

} // namespace
