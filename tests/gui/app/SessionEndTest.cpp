// The end of a session: the settings written at exit, and a refused write reported, not lost.
#include "support/AppFixture.h"

#include <QDir>
#include <QFile>

namespace {

class SessionEndTest : public AppFixture {};

TEST_F(SessionEndTest, ClosingTheWindowWritesThePlacementOnce) {
    window.show();
    ASSERT_TRUE(window.close());
    EXPECT_TRUE(TempHome::Read(home.File("Settings.ini")).contains("[Form]"));
    QFile::remove(home.File("Settings.ini"));
    app.reset(); // freeing after the close writes nothing again
    EXPECT_FALSE(QFile::exists(home.File("Settings.ini")));
}

TEST_F(SessionEndTest, ARefusedWriteAtExitIsReportedAndTheWindowStillCloses) {
    // A folder in the file's place refuses every write.
    QFile::remove(home.File("Settings.ini"));
    ASSERT_TRUE(QDir(home.Path()).mkdir("Settings.ini"));
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(dialogs->messages, QStringList({"Не могу записать в " + home.File("Settings.ini")}));
}

} // namespace
