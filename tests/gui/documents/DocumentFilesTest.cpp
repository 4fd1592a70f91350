// What a document reads and writes: zero bytes, UTF-16 and binary files come back byte for byte,
// every file keeps its own line ends, and a failed write says why and loses nothing.
#include "codemodel/EditorAccess.h"
#include "core/text/CrLfText.h"
#include "core/text/FileErrors.h"
#include "documents/EditorText.h"
#include "support/AppFixture.h"
#include "support/SmallFileSystem.h"

#include <QStringEncoder>
#include <QTabBar>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DocumentFilesTest : public AppFixture {
protected:
    // Clears messages shown before the test body, so the isEmpty checks below see only the dialogs
    // this test causes.
    DocumentFilesTest() { dialogs->messages.clear(); }

    // Opens the file, types "x" at its start when asked to, and saves it.
    QByteArray SavedAfter(TDocument* document, bool edit) {
        // A null document fails the test but still returns an empty array, so the caller's
        // comparison fails instead of crashing.
        EXPECT_NE(document, nullptr);
        if (!document)
            return {};
        if (edit)
            document->InsertText("x");
        // The returned bytes are read back from disk after the save, not taken from the editor.
        EXPECT_TRUE(document->Save());
        EXPECT_FALSE(document->Modified());
        return TempHome::Read(document->FileName);
    }
    static QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding) {
        // WriteBom puts the byte order mark first, which is how the tests expect UTF-16 files to
        // look on disk.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return encoder.encode(text);
    }
};

TEST_F(DocumentFilesTest, TextAfterAZeroByteIsKept) {
    static const char kNul[] = "<?php\necho \"a\";\0\0 hidden\nsecond line\n";
    // Subtracting one drops only the literal's closing terminator, so both inner zero bytes and
    // the text after them stay in the array.
    const QByteArray nul(kNul, sizeof kNul - 1);
    TDocument* document = Open("nul.php", nul);
    EXPECT_EQ(EditorText(*document->Editor).size(), nul.size() + 1); // lines joined by CR LF
    // The saved file must be x followed by every original byte, zeros and LF ends included.
    EXPECT_EQ(SavedAfter(document, true), "x" + nul);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(DocumentFilesTest, ADroppedFileWithZeroBytesIsInsertedWhole) {
    TDocument* document = Open("page.php", "ab\n");
    document->Editor->setCursorPosition(0, 1);
    static const char kNul[] = "x\0y\nz";
    // InsertDroppedFile reads the file named by DroppedFile and inserts it at the caret, here
    // between a and b.
    window.DroppedFile = home.Write("drop.bin", QByteArray(kNul, sizeof kNul - 1));
    window.InsertDroppedFile();
    // The zero byte survives as QChar(0), the dropped LF ends become CR LF in the editor, and the
    // last dropped line gets an end of its own, pushing b onto a new line.
    EXPECT_EQ(EditorText(*document->Editor), QString("ax") + QChar(0) + "y\r\nz\r\nb");
    // The caret follows the inserted text.
    int line = 0, index = 0;
    document->Editor->getCursorPosition(&line, &index);
    EXPECT_EQ(std::make_pair(line, index), std::make_pair(2, 0));
    // Saved with the file's own LF ends; the explicit length of 9 keeps the zero byte and the
    // final LF in the expected bytes.
    EXPECT_EQ(SavedAfter(document, false), QByteArray("ax\0y\nz\nb\n", 9));
}

TEST_F(DocumentFilesTest, Utf16FilesWithTheirBomComeBackInTheirEncoding) {
    const QString text = "<?php\r\necho \"Привет 😀\";\r\n";
    // For each byte order, opening decodes the Cyrillic text and the emoji's surrogate pair, an
    // unchanged save returns the original bytes with their BOM, and an edit is re-encoded the same
    // way.
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        const QByteArray bytes = Utf16(text, encoding);
        TDocument* document =
            Open(encoding == QStringConverter::Utf16LE ? "le.php" : "be.php", bytes);
        EXPECT_EQ(document->Editor->text(1), "echo \"Привет 😀\";");
        EXPECT_EQ(SavedAfter(document, false), bytes);
        EXPECT_EQ(SavedAfter(document, true), Utf16("x" + text, encoding));
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(DocumentFilesTest, ABinaryFileOpensAfterAQuestionAndComesBackByteForByte) {
    QByteArray binary;
    for (int i = 0; i < 16 * 1024; ++i)
        binary.append(char((i * 7919 + i / 13) & 0xFF)); // every byte value, CR and LF among them
    const QString path = home.Write("image.bin", binary);
    // The question expected once for each OpenFile call on this path.
    const QString question = QString("Файл \"%1\" похож на двоичный. Открыть?").arg(path);

    dialogs->buttons = {QMessageBox::No};
    // Answering No opens nothing and adds no document.
    EXPECT_EQ(Documents->OpenFile(path), nullptr);
    EXPECT_EQ(Documents->Count(), 0);
    EXPECT_EQ(dialogs->messages, QStringList{question});

    dialogs->buttons = {QMessageBox::Yes};
    TDocument* document = Documents->OpenFile(path);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->Binary);
    EXPECT_EQ(SavedAfter(document, false), binary);
    EXPECT_EQ(SavedAfter(document, true), "x" + binary);
    // Saving the binary document asks nothing more: the two messages are the two open questions.
    EXPECT_EQ(dialogs->messages, QStringList({question, question}));
}

TEST_F(DocumentFilesTest, EveryFileKeepsItsOwnLineEnds) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString inside;   // the text as the code model's parse reads it
        QByteArray saved; // after "x" typed at the start
        QByteArray end;   // the line end of every written line
    } cases[] = {
        {"lf.php", "a\nb\nc\n", "a\r\nb\r\nc\r\n", "xa\nb\nc\n", "\n"},
        {"crlf.php", "a\r\nb\r\nc", "a\r\nb\r\nc\r\n", "xa\r\nb\r\nc\r\n", "\r\n"},
        {"cr.php", "a\rb\r", "a\r\nb\r\n", "xa\rb\r", "\r"},
        {"mixed.php", "a\r\nb\nc\r\nd\r\n", "a\r\nb\r\nc\r\nd\r\n", "xa\r\nb\r\nc\r\nd\r\n",
         "\r\n"},
        {"none.php", "a", "a\r\n", "xa\n", "\n"},
    };
    for (const Case& c : cases) {
        TDocument* document = Open(c.name, c.bytes);
        // After the editor's bytes are converted to CR LF they must equal inside; cr.php shows
        // that a lone CR counts as a line end.
        EXPECT_EQ(EndLinesWithCrLf(EditorBytes(*document->Editor)), c.inside.toUtf8()) << c.name;
        EXPECT_EQ(SavedAfter(document, true), c.saved) << c.name;
        // A line typed in the editor gets the file's line end too.
        document->Editor->append("\r\nnew");
        // The appended line takes the file's own end: mixed.php, whose first and most lines end in
        // CR LF, uses CR LF, and none.php, which had no end, gets LF here.
        EXPECT_EQ(SavedAfter(document, false), c.saved + "new" + c.end) << c.name;
    }
}

TEST_F(DocumentFilesTest, NewFilesTakeTheLineBreakSetting) {
    for (const auto& [setting, end] : {std::pair<QString, QByteArray>{"LF", "\n"},
                                       {"CRLF", "\r\n"},
                                       {"CR", "\r"},
                                       {"nonsense", "\n"}}) {
        // An unknown value such as nonsense is expected to give LF.
        Options->LineBreak = setting;
        TDocument* document = Documents->NewDocument();
        document->Editor->setText("a\r\nb");
        const QString path = home.File(setting + ".php");
        // The scripted save dialog answers with this path.
        dialogs->files = {{path, 0}};
        ASSERT_TRUE(document->Save());
        EXPECT_EQ(TempHome::Read(path), "a" + end + "b" + end) << setting.toStdString();
        // A file without any line break does as well.
        EXPECT_EQ(SavedAfter(Open(setting + "-none.php", "a"), false), "a" + end);
    }
}

TEST_F(DocumentFilesTest, SavingAReadOnlyFileAsRootKeepsItReadOnly) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may write a read-only file";
    TDocument* document = Open("ro.php", "old\n");
    ASSERT_EQ(chmod(QFile::encodeName(document->FileName).constData(), 0444), 0);
    EXPECT_EQ(SavedAfter(document, true), "xold\n");
    struct stat info;
    ASSERT_EQ(stat(QFile::encodeName(document->FileName).constData(), &info), 0);
    // Only the permission bits are compared, so the file type bits of st_mode do not matter; the
    // save must not leave the file writable.
    EXPECT_EQ(info.st_mode & 07777, mode_t(0444));
}

TEST_F(DocumentFilesTest, AFullDiskSaysSoInRussianAndLeavesTheOldFile) {
    // A 64 KiB file system, so the 100 KiB insert below cannot fit.
    SmallFileSystem disk(64 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system needs root; AtomicFile.FullDiskStandIn "
                        "covers the message";
    const QString path = WriteBytes(disk.File("page.php"), "old\n");
    TDocument* document = Documents->OpenFile(path);
    ASSERT_NE(document, nullptr);
    document->InsertText(QString(100 * 1024, 'x'));
    EXPECT_FALSE(Documents->SaveReportingErrors(*document));
    EXPECT_EQ(
        dialogs->messages,
        QStringList{QString("Не удалось записать файл \"%1\": на диске нет места").arg(path)});
    // A failed save leaves the document modified, the old bytes on disk, and no other file, hidden
    // or not, in the folder.
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(ReadBytes(path), "old\n");
    EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.php"});
}

} // namespace
