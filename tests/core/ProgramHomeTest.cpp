/*
 * Tests ResolveProgramHome. It checks which folder wins among the command-line argument, the
 * environment and the executable's folder. It checks that a config folder is seeded from shipped
 * data without overwriting the user's files, that a new home given on the command line gets only
 * the data, and that files seeded from read-only data become writable by their owner.
 */
#include "core/ProgramHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The folder holds Syntax/PHP.ini, which is what a data folder has in these tests.
QString MakeDataFolder(const QTemporaryDir& root, const QString& name) {
    const QString folder = root.filePath(name);
    QDir().mkpath(folder + "/Syntax");
    QFile file(folder + "/Syntax/PHP.ini");
    file.open(QIODevice::WriteOnly);
    file.write("[Comment]\r\n");
    return folder;
}

} // namespace

TEST(ProgramHome, ResolutionOrder) {
    QTemporaryDir root;
    const QString exe = MakeDataFolder(root, "exe");
    ProgramHomeInputs inputs;
    inputs.executableFolder = exe;
    inputs.userHome = root.filePath("user");

    // Neither folder exists, yet each is chosen: the argument before the environment, and the
    // environment before the executable's folder.
    inputs.homeArgument = root.filePath("arg");
    inputs.homeEnvironment = root.filePath("env");
    EXPECT_EQ(ResolveProgramHome(inputs), root.filePath("arg"));
    inputs.homeArgument.clear();
    EXPECT_EQ(ResolveProgramHome(inputs), root.filePath("env"));
    inputs.homeEnvironment.clear();
    EXPECT_EQ(ResolveProgramHome(inputs), exe);
}

TEST(ProgramHome, XdgFolderIsSeededWithoutOverwritingUserFiles) {
    QTemporaryDir root;
    const QString shipped = MakeDataFolder(root, "share");
    ProgramHomeInputs inputs;
    inputs.executableFolder = root.filePath("bin"); // holds no data
    inputs.shippedDataFolders = {shipped};
    inputs.xdgConfigHome = root.filePath("config");
    // The user already has a PHP.ini of their own here.
    const QString home = root.filePath("config/kestrune");
    QDir().mkpath(home + "/Syntax");
    QFile mine(home + "/Syntax/PHP.ini");
    mine.open(QIODevice::WriteOnly);
    mine.write("mine");
    mine.close();

    // The user's file keeps its content after seeding.
    EXPECT_EQ(ResolveProgramHome(inputs), home);
    QFile check(home + "/Syntax/PHP.ini");
    check.open(QIODevice::ReadOnly);
    EXPECT_EQ(check.readAll(), QByteArray("mine"));

    // With no XDG config folder given, the home falls under ".config" in the user's home, and
    // there the shipped file is copied in.
    inputs.xdgConfigHome.clear();
    inputs.userHome = root.filePath("user");
    EXPECT_EQ(ResolveProgramHome(inputs), root.filePath("user/.config/kestrune"));
    EXPECT_TRUE(QFile::exists(root.filePath("user/.config/kestrune/Syntax/PHP.ini")));
}

TEST(ProgramHome, NewHomeGivenOnTheCommandLineGetsOnlyTheData) {
    QTemporaryDir root;
    const QString exe = MakeDataFolder(root, "exe");
    // Build leftovers beside the executable must not be copied into the new home.
    QDir().mkpath(exe + "/CMakeFiles");
    QFile(exe + "/CMakeFiles/junk").open(QIODevice::WriteOnly);
    ProgramHomeInputs inputs;
    inputs.executableFolder = exe;
    inputs.homeArgument = root.filePath("fresh");
    EXPECT_EQ(ResolveProgramHome(inputs), root.filePath("fresh"));
    EXPECT_TRUE(QFile::exists(root.filePath("fresh/Syntax/PHP.ini")));
    EXPECT_FALSE(QFile::exists(root.filePath("fresh/CMakeFiles")));
}

TEST(ProgramHome, ReadOnlyShippedDataSeedsFilesTheUserCanWrite) {
    QTemporaryDir root;
    const QString shipped = MakeDataFolder(root, "share");
    const QString scheme = shipped + "/Syntax/PHP.ini";
    // The shipped file is readable by all and writable by none.
    QFile::setPermissions(scheme,
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ProgramHomeInputs inputs;
    inputs.executableFolder = root.filePath("bin");
    inputs.shippedDataFolders = {shipped};
    inputs.xdgConfigHome = root.filePath("config");
    const QString home = ResolveProgramHome(inputs);
    const QFile::Permissions seeded = QFile::permissions(home + "/Syntax/PHP.ini");
    // The copy can be written by its owner, but not by others.
    EXPECT_TRUE(seeded & QFileDevice::WriteOwner);
    EXPECT_FALSE(seeded & QFileDevice::WriteOther);
    EXPECT_FALSE(QFile::permissions(scheme) & QFileDevice::WriteOwner); // the shipped copy stays
}
