/*
 * Exercises the documents list of a full application fixture: opening, creating, closing, saving
 * and duplicating documents, the tab bar, the open dialog, dropped files, bracket auto-closing and
 * start-up with a command-line file. Dialog answers are scripted in order through
 * dialogs->buttons, files and openedFiles, and the messages, parents and proposed paths are
 * recorded, so each test sets its answers before the call that asks. Names lists the file names of
 * Documents->Items in list order, which the numbering and close-all tests compare.
 */
#include "documents/Documents.h"
#include "app/MainForm.h"
#include "documents/Document.h"
#include "support/AppFixture.h"
#include "support/Unprivileged.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

namespace {

class DocumentsTest : public AppFixture {
protected:
    QStringList Names() const {
        QStringList names;
        for (const TDocument* document : Documents->Items)
            names << document->FileName;
        return names;
    }
};

TEST_F(DocumentsTest, EditSaveAndCloseWithEveryAnswer) {
    TDocument* document = Open("a.php", "one\r\n");
    ASSERT_NE(document, nullptr);
    // The tab shows only the file name, not the full path.
    EXPECT_EQ(window.JvTabDoc->tabText(0), QString("a.php"));
    document->Editor->append("\r\ntwo");
    EXPECT_TRUE(document->Modified());

    dialogs->buttons = {QMessageBox::Cancel};
    // Cancel keeps the document and makes CloseCurrent return false; the question names the full
    // file name.
    EXPECT_FALSE(Documents->CloseCurrent());
    EXPECT_EQ(Documents->Count(), 1);
    EXPECT_EQ(dialogs->messages.last(),
              QString("Сохранить изменения в \"%1\"\t").arg(document->FileName));

    dialogs->buttons = {QMessageBox::Yes};
    const QString path = document->FileName;
    // Yes saves before closing, writing the appended line with CR LF ends.
    EXPECT_TRUE(Documents->CloseCurrent());
    EXPECT_EQ(TempHome::Read(path), QByteArray("one\r\ntwo\r\n"));
    EXPECT_FALSE(Documents->HasDocuments());

    document = Documents->OpenFile(path);
    document->Editor->append("\r\nthree");
    dialogs->buttons = {QMessageBox::No};
    // No closes without writing, so the file still holds the earlier save.
    EXPECT_TRUE(Documents->CloseCurrent());
    EXPECT_EQ(TempHome::Read(path), QByteArray("one\r\ntwo\r\n"));
}

TEST_F(DocumentsTest, UntitledNumbersAreReused) {
    Documents->NewDocument();
    TDocument* second = Documents->NewDocument();
    Documents->NewDocument();
    EXPECT_EQ(Names(), QStringList({"Документ 1", "Документ 2", "Документ 3"}));
    // Closing Документ 2 frees number 2, which the next new document takes while the others keep
    // theirs; after CloseAll numbering starts at 1 again.
    Documents->CloseDocument(second, false);
    Documents->NewDocument();
    EXPECT_EQ(Names(), QStringList({"Документ 1", "Документ 3", "Документ 2"}));
    EXPECT_TRUE(Documents->CloseAll());
    EXPECT_EQ(Documents->NewDocument()->FileName, QString("Документ 1"));
}

TEST_F(DocumentsTest, CloseAllStopsAtCancelInTheMiddle) {
    for (int i = 0; i < 3; ++i)
        Documents->NewDocument()->Editor->setText("text");
    // Closing walks from the last: No for the third, Cancel for the second.
    dialogs->buttons = {QMessageBox::No, QMessageBox::Cancel};
    EXPECT_FALSE(Documents->CloseAll());
    // Cancel on the second document stops the walk, so the first is never asked about; only the
    // third was closed.
    EXPECT_EQ(Names(), QStringList({"Документ 1", "Документ 2"}));
}

TEST_F(DocumentsTest, ClosingActivatesTheMostRecentlyCreated) {
    TDocument* first = Documents->NewDocument();
    TDocument* second = Documents->NewDocument();
    TDocument* third = Documents->NewDocument();
    first->Activate();
    window.JvTabDoc->moveTab(2, 0); // tab order differs from creation order
    // The tab order now differs from creation order, yet third becomes current, so the choice
    // follows creation order.
    Documents->CloseDocument(first, false);
    EXPECT_EQ(Documents->Current(), third);
    Q_UNUSED(second);
}

TEST_F(DocumentsTest, OpeningTheSamePathActivatesAndMissingFileReports) {
    TDocument* a = Open("a.php", "a");
    Documents->NewDocument();
    // Opening an already open path returns that document and makes it current without adding
    // another.
    EXPECT_EQ(Documents->OpenFile(a->FileName), a);
    EXPECT_EQ(Documents->Current(), a);
    EXPECT_EQ(Documents->Count(), 2);

    const QString missing = home.File("none.php");
    // A missing file gives null, a message naming the path, and no new document.
    EXPECT_EQ(Documents->OpenFile(missing), nullptr);
    EXPECT_EQ(dialogs->messages.last(), QString("Не удалось открыть файл \"%1\"").arg(missing));
    EXPECT_EQ(Documents->Count(), 2);
}

TEST_F(DocumentsTest, NextAndPreviousWrapAround) {
    TDocument* first = Documents->NewDocument();
    Documents->NewDocument();
    TDocument* last = Documents->NewDocument();
    // From the last document Next wraps to the first, and Prev from the first wraps back to the
    // last.
    Documents->NextWindow();
    EXPECT_EQ(Documents->Current(), first);
    Documents->PrevWindow();
    EXPECT_EQ(Documents->Current(), last);
}

TEST_F(DocumentsTest, SavesKeepEncodingAndLineEnds) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray saved;
    } cases[] = {
        {"lf.php", "a\nb", "a\nb\n"},
        {"utf8.php", QString("Привет\r\nмир\r\n").toUtf8(), QString("Привет\r\nмир\r\n").toUtf8()},
        {"cp1251.php", "\xcf\xf0\xe8\xe2\xe5\xf2\r\n\x98\x88\r\n",
         "\xcf\xf0\xe8\xe2\xe5\xf2\r\n\x98\x88\r\n"},
        {"bom.php", "\xEF\xBB\xBFx\r\n", "\xEF\xBB\xBFx\r\n"},
    };
    for (const Case& c : cases) {
        TDocument* document = Open(c.name, c.bytes);
        // Marks the document modified so Save writes even though nothing was typed.
        document->Editor->setModified(true);
        ASSERT_TRUE(document->Save()) << c.name;
        EXPECT_EQ(TempHome::Read(document->FileName), c.saved) << c.name;
        EXPECT_FALSE(document->Modified());
    }
}

TEST_F(DocumentsTest, FirstSaveAppendsTheTypesExtensionOnlyWhenMissing) {
    TDocument* document = Documents->NewDocument();
    document->Editor->setText("x");
    // index has no extension, so the type's .php is added; page.htm already has one and keeps it.
    dialogs->files = {{home.File("index"), 0}};
    ASSERT_TRUE(document->Save());
    EXPECT_EQ(document->FileName, home.File("index.php"));
    EXPECT_EQ(window.JvTabDoc->tabText(window.JvTabDoc->currentIndex()), QString("index.php"));

    document = Documents->NewDocument();
    dialogs->files = {{home.File("page.htm"), 1}};
    Documents->SaveCurrentAs();
    EXPECT_EQ(document->FileName, home.File("page.htm"));

    document = Documents->NewDocument();
    dialogs->files = {{QString(), 0}};
    // An empty path from the save dialog makes Save fail and leaves the document without a file.
    EXPECT_FALSE(document->Save());
    EXPECT_FALSE(document->HasFile);
}

TEST_F(DocumentsTest, RefusedSaveKeepsOldFileAndModifiedDocument) {
    QDir().mkdir(home.File("ro"));
    TDocument* document = Open("ro/a.php", "old\r\n");
    document->Editor->setText("new");
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // The home stays writable and only ro loses write permission, so only writing inside ro is
    // refused.
    QFile::setPermissions(home.Path(), readOnly | QFile::WriteOwner);
    QFile::setPermissions(home.File("ro"), readOnly);
    // Start-up may have warned already (no PHP function reference in a fresh home).
    const qsizetype shown = dialogs->messages.size();
    {
        // The guard lives only for this block, around the save alone.
        Unprivileged guard;
        EXPECT_FALSE(Documents->SaveReportingErrors(*document));
    }
    QFile::setPermissions(home.File("ro"), readOnly | QFile::WriteOwner);
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(TempHome::Read(document->FileName), QByteArray("old\r\n"));
    // Exactly one new message, counted from the number shown before the save.
    EXPECT_EQ(dialogs->messages.size(), shown + 1);
}

TEST_F(DocumentsTest, DuplicateIsASeparateUntitledCopy) {
    TDocument* original = Open("a.php", "text");
    original->Editor->append("!");
    TDocument* copy = Documents->DuplicateCurrent();
    EXPECT_NE(copy, original);
    EXPECT_FALSE(copy->HasFile);
    // The copy carries the unsaved appended text as well, yet has no file.
    EXPECT_EQ(copy->Editor->text(), original->Editor->text());
}

TEST_F(DocumentsTest, ClosingTheWindowAsksAndCancelKeepsIt) {
    Documents->NewDocument()->Editor->setText("unsaved");
    window.show();
    dialogs->buttons = {QMessageBox::Cancel};
    // Cancel in the save question stops the window from closing.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(Documents->Count(), 1);
    dialogs->buttons = {QMessageBox::No};
    EXPECT_TRUE(window.close());
}

TEST_F(DocumentsTest, OpenDialogStartsBesideTheCurrentFileAndOpensSeveral) {
    const QString a = home.Write("one/a.php", "a");
    const QString b = home.Write("one/b.php", "b");
    const QString c = home.Write("two/c.php", "c");
    // Each openedFiles entry answers one open dialog; both paths in this answer open, and the last
    // becomes current.
    dialogs->openedFiles = {{a, b}};
    Run("actFileOpen");
    EXPECT_EQ(Names(), QStringList({a, b}));
    EXPECT_EQ(Documents->Current()->FileName, b);
    dialogs->openedFiles = {{c}};
    Run("actFileOpen");
    // An untitled document has no folder: the dialog starts where the last files came from.
    Documents->NewDocument();
    // An empty answer opens nothing, so the count stays at four.
    dialogs->openedFiles = {{}};
    Run("actFileOpen");
    EXPECT_EQ(Documents->Count(), 4);
    // The first dialog has no current file and starts in the user's home, the second starts beside
    // b.php in one, and the third, with an untitled document current, reuses two, where c.php came
    // from.
    EXPECT_EQ(dialogs->proposedPaths,
              QStringList({QDir::homePath(), home.File("one"), home.File("two")}));
}

TEST_F(DocumentsTest, RightClickSelectsATab) {
    TDocument* first = Open("a.php", "a");
    Open("b.php", "b");
    window.show();
    // A right click on tab 0 alone makes its document current.
    QTest::mouseClick(window.JvTabDoc, Qt::RightButton, {}, window.JvTabDoc->tabRect(0).center());
    EXPECT_EQ(Documents->Current(), first);
}

TEST_F(DocumentsTest, DroppedFileIsInsertedWithALineBreakAfterEveryLine) {
    TDocument* document = Documents->NewDocument();
    window.DroppedFile = home.Write("drop.txt", "x\ny");
    window.InsertDroppedFile();
    // The dropped x LF y comes in as lines ending in CR LF, the last one included.
    EXPECT_EQ(document->Editor->text(), QString("x\r\ny\r\n"));
    window.InsertDroppedFileName();
    // The path itself is expected at the end of the text after the name is inserted.
    EXPECT_TRUE(document->Editor->text().endsWith(window.DroppedFile));
}

} // namespace

namespace {

TEST_F(DocumentsTest, TypedBracketGetsItsPartnerOnlyInDocumentEditors) {
    TDocument* document = Documents->NewDocument();
    window.show();
    QTest::keyClicks(document->Editor, "f(");
    EXPECT_EQ(document->Editor->text(), QString("f()"));
    int line = 0, index = 0;
    document->Editor->getCursorPosition(&line, &index);
    // The closer is inserted after the caret, which stays between the brackets at index 2.
    EXPECT_EQ(index, 2);

    QLineEdit other;
    QTest::keyClicks(&other, "(");
    // A plain line edit gets no partner, so pairing belongs to document editors only.
    EXPECT_EQ(other.text(), QString("("));

    // Each opener has its own switch in the settings.
    Options->AutoClose = {true, false, true, false, true};
    document->Editor->clear();
    QTest::keyClicks(document->Editor, "[{\"");
    // Here [ and the double quote get no closer while { does.
    EXPECT_EQ(document->Editor->text(), QString("[{\"}"));
}

TEST_F(DocumentsTest, AutomaticClosersAreTypedOverAndGoWithTheirOpener) {
    QsciScintilla* editor = Documents->NewDocument()->Editor;
    window.show();
    const auto typed = [editor](const QString& keys) {
        editor->clear();
        QTest::keyClicks(editor, keys);
        return editor->text();
    };
    EXPECT_EQ(typed("f( $a ) { return $a; }"), QString("f( $a ) { return $a; }"));
    EXPECT_EQ(typed("g(\"a\", '', [1])"), QString("g(\"a\", '', [1])"));
    // Only a closer put in automatically is typed over, and only right before it.
    EXPECT_EQ(typed("(x"), QString("(x)"));
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, ")");
    // The caret was moved past the automatic ), so the typed ) is inserted and not typed over.
    EXPECT_EQ(editor->text(), QString("(x))"));
    Options->AutoClose = {true, true, false, true, true};
    // h( gets its ), the first typed ) moves over it, and the second is inserted as typed.
    EXPECT_EQ(typed("h())"), QString("h())"));

    // A user's own closer stays when Backspace takes the opener before it.
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), QString("h))"));

    // Backspace right after an automatic opener takes its closer too.
    Options->AutoClose = {true, true, true, true, true};
    EXPECT_EQ(typed("x["), QString("x[]"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), QString("x"));
    // The first Backspace removes only 1; the second, now right after the opener, removes both
    // brackets.
    EXPECT_EQ(typed("y(1"), QString("y(1)"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), QString("y()"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), QString("y"));
    EXPECT_EQ(typed("\""), QString("\"\""));
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), QString());
    editor->undo();
    EXPECT_EQ(editor->text(), QString("\"\"")); // one step
}

TEST(MainForm, CommandLineFileOpensOnceTheWindowIsOnTheScreen) {
    TempHome home;
    ScriptedDialogsScope dialogs;
    const QString path = home.Write("start.php", "<?php\n");
    const std::unique_ptr<TApp> app = BuildApp({home.Path(), path});
    app->MainForm->show();
    // Right after show no document exists; the command-line file opens only once the window is
    // exposed and events are processed.
    EXPECT_FALSE(app->Documents->HasDocuments());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->MainForm.get()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(app->Documents->HasDocuments());
    EXPECT_EQ(app->Documents->Current()->FileName, path);
}

TEST(MainForm, StartMessagesComeOverTheShownWindow) {
    TempHome home;
    ScriptedDialogsScope dialogs;
    const QString missing = home.File("gone.php");
    const std::unique_ptr<TApp> app = BuildApp({home.Path(), missing});
    app->MainForm->show();
    // No message may appear before the window is on screen.
    EXPECT_TRUE(dialogs->messages.isEmpty());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->MainForm.get()));
    QCoreApplication::processEvents();
    // The missing function reference of a bare home first, then the missing file.
    ASSERT_EQ(dialogs->messages.size(), 2);
    EXPECT_TRUE(dialogs->messages.at(0).startsWith("Не найден файл"));
    EXPECT_EQ(dialogs->messages.at(1), QString("Не удалось открыть файл \"%1\"").arg(missing));
    // Both messages are parented to the main form.
    EXPECT_EQ(dialogs->parents, QList<QWidget*>({app->MainForm.get(), app->MainForm.get()}));
    EXPECT_FALSE(app->Documents->HasDocuments());
}

} // namespace
