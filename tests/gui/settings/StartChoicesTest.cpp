// What the settings of the page "Основные" do at the next start: the untitled document and the
// folder the file explorer lists.
#include "core/settings/IniFile.h"
#include "support/AppFixture.h"
#include "workspace/ExplorerView.h"

#include <QDir>

namespace {

class StartChoicesTest : public AppFixture {
protected:
    // The running program is dropped before the next is built, so what it writes on closing is on
    // disk first; the window is shown and events run so the explorer has listed its folder before
    // the test looks.
    void StartAgain(const QString& file = {}) {
        app.reset();
        app = BuildApp({home.Path(), file, &clock});
        app->MainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app->MainForm.get()));
        QCoreApplication::processEvents();
    }
    QString ExplorerFolder() const {
        auto* explorer = app->MainForm->findChild<TExplorerView*>();
        // Empty when the window has no explorer view.
        return explorer ? explorer->Folder() : QString();
    }
    void Set(const QString& key, const QString& value) {
        // Written straight into Settings.ini under "Options" and read at the next StartAgain.
        IniFile(home.File("Settings.ini")).WriteString("Options", key, value);
    }
};

TEST_F(StartChoicesTest, AStartWithoutAFileOpensAnUntitledDocumentWhenAsked) {
    Set("NewDocument", "1");
    StartAgain();
    ASSERT_EQ(app->Documents->Count(), 1);
    EXPECT_FALSE(app->Documents->Current()->HasFile);
    // A file given at start wins over the untitled document: still one document, now with a file.
    StartAgain(home.Write("a.php", "<?php\n"));
    ASSERT_EQ(app->Documents->Count(), 1);
    EXPECT_TRUE(app->Documents->Current()->HasFile);
    Set("NewDocument", "0");
    StartAgain();
    EXPECT_EQ(app->Documents->Count(), 0);
}

TEST_F(StartChoicesTest, TheExplorerStartsInTheLastFolderOrTheChosenOne) {
    ASSERT_TRUE(QDir(home.Path()).mkpath("chosen"));
    ASSERT_TRUE(QDir(home.Path()).mkpath("last"));
    const QString root = QDir::cleanPath(home.Path());
    StartAgain();
    // With default settings the explorer starts in the home, written with a trailing slash.
    EXPECT_EQ(ExplorerFolder(), root + "/");
    app->MainForm->findChild<TExplorerView*>()->ListExplorerFolder(root + "/last/");
    StartAgain();
    EXPECT_EQ(ExplorerFolder(), root + "/last/");

    // With "MyCompLastFolder" off, the folder in "MyCompFolder" is used instead of the last one
    // listed.
    Set("MyCompLastFolder", "0");
    Set("MyCompFolder", root + "/chosen");
    StartAgain();
    EXPECT_EQ(ExplorerFolder(), root + "/chosen/");
    // A folder that has gone gives the program home.
    Set("MyCompFolder", root + "/gone");
    StartAgain();
    EXPECT_EQ(ExplorerFolder(), root + "/");
}

} // namespace
