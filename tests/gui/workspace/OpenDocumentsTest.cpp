// The documents open at exit open again at the next start.
#include "core/workspace/OpenDocuments.h"
#include "support/AppFixture.h"

namespace {

class OpenDocumentsTest : public AppFixture {
protected:
    // Exits through the window, then starts again over the same home with `file` given and
    // waits for the new window's first show.
    void ExitAndStartAgain(const QString& file = {}) {
        app->MainForm->show();
        ASSERT_TRUE(app->MainForm->close());
        app.reset();
        app = BuildApp({home.Path(), file, &clock});
        app->MainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app->MainForm.get()));
        QCoreApplication::processEvents();
    }
    QStringList OpenNames() const {
        QStringList names;
        for (const TDocument* document : app->Documents->InTabOrder())
            names << document->FileName;
        return names;
    }
    int CaretLine() const {
        int line = 0, index = 0;
        app->Documents->Current()->Editor->getCursorPosition(&line, &index);
        return line;
    }
};

TEST_F(OpenDocumentsTest, DocumentsCaretLinesAndTheCurrentTabComeBack) {
    const QString first = home.Write("first.php", "<?php\n1;\n2;\n3;\n");
    const QString second = home.Write("second.htm", "<p>\n");
    const QString gone = home.Write("gone.css", "p {}\n");
    Documents->OpenFile(first)->Editor->setCursorPosition(3, 1);
    Documents->OpenFile(gone);
    Documents->NewDocument(); // untitled: not kept
    Documents->OpenFile(second);
    Documents->OpenFile(first); // the current one

    // Vanished before the next start: passed over without a message.
    QObject::connect(app->MainForm.get(), &QObject::destroyed, [gone] { QFile::remove(gone); });
    ExitAndStartAgain();
    EXPECT_EQ(OpenNames(), QStringList({first, second}));
    EXPECT_EQ(app->Documents->Current()->FileName, first);
    EXPECT_EQ(CaretLine(), 3);
    EXPECT_FALSE(dialogs->messages.join('\n').contains("gone.css"));
}

TEST_F(OpenDocumentsTest, AFileGivenOrTheOptionOffOpensNothingMore) {
    Open("kept.php", "<?php\n");
    const QString given = home.Write("given.php", "<?php\n");
    ExitAndStartAgain(given);
    EXPECT_EQ(OpenNames(), QStringList{given});

    app->Options->ReopenDocuments = false;
    app->Options->SaveOptions();
    ExitAndStartAgain();
    EXPECT_TRUE(OpenNames().isEmpty());
}

} // namespace
