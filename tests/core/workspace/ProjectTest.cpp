/*
 * Checks TProject, a list of module paths saved as a .prj file with a FileVersion section and a
 * Modules section keyed from 0, and ProjectTreeNodes, which builds the display tree from it.
 * Modified rises on each change. NewProject, a load and a successful Save or SaveAs clear it,
 * while ClearModules leaves it as it was. A refused write throws IniFileError and leaves the name,
 * the modules and the flag alone, and a load needs the version stamp.
 */
#include "core/workspace/Project.h"
#include "core/workspace/ProjectTreeNodes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/settings/IniFile.h"
#include "support/Files.h"

namespace {

class ProjectTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("site.prj");
    TProject project;

    // Collects each module's FileName in list order.
    QStringList Modules() const {
        QStringList paths;
        for (int i = 0; i < project.ModuleCount(); ++i)
            paths << project.Module(i).FileName;
        return paths;
    }
    QString Text() const { return QString::fromUtf8(ReadBytes(path)); }
};

// Collects the caption of each node.
QStringList Captions(const std::vector<TProjectNode>& nodes) {
    QStringList captions;
    for (const TProjectNode& node : nodes)
        captions << node.Info.Caption;
    return captions;
}

} // namespace

TEST_F(ProjectTest, StartsAsAnUnknownEmptyProject) {
    EXPECT_EQ(project.FileName, "Unknown.prj");
    EXPECT_FALSE(project.HasFile());
    EXPECT_FALSE(project.Modified);
    EXPECT_EQ(project.ModuleCount(), 0);
}

TEST_F(ProjectTest, NewProjectWritesTheVersionStampAtOnce) {
    project.AddModule("/w/a.php");
    project.NewProject(path);
    // NewProject drops the modules added before it and writes only the version stamp.
    EXPECT_EQ(Text(), "[FileVersion]\r\nVersion=0.6\r\n");
    EXPECT_EQ(project.FileName, path);
    EXPECT_TRUE(project.HasFile());
    EXPECT_FALSE(project.Modified);
    EXPECT_EQ(project.ModuleCount(), 0);
}

TEST_F(ProjectTest, ARefusedNewProjectKeepsTheProjectAsItWas) {
    project.AddModule("/w/a.php");
    // The write fails because the folder is missing; the name, the modules and the Modified flag
    // stay as they were.
    EXPECT_THROW(project.NewProject(dir.filePath("missing/new.prj")), IniFileError);
    EXPECT_EQ(project.FileName, "Unknown.prj");
    EXPECT_EQ(Modules(), QStringList({"/w/a.php"}));
    EXPECT_TRUE(project.Modified);
}

TEST_F(ProjectTest, AddingKeepsOneModulePerExactPath) {
    project.AddModule("/w/a.php");
    EXPECT_TRUE(project.Modified);
    project.Modified = false;
    project.AddModule("/w/a.php");
    // Adding a path that is already listed changes nothing, so Modified stays false.
    EXPECT_FALSE(project.Modified);
    project.AddModule("/w/A.php"); // another path: case counts
    EXPECT_EQ(Modules(), QStringList({"/w/a.php", "/w/A.php"}));
    EXPECT_EQ(project.IndexOfModule("/w/A.php"), 1);
    EXPECT_EQ(project.IndexOfModule("/w/b.php"), -1);
}

TEST_F(ProjectTest, RemovingAnswersWhetherAModuleWent) {
    project.AddModule("/w/a.php");
    project.Modified = false;
    EXPECT_FALSE(project.RemoveModule("/w/b.php"));
    EXPECT_FALSE(project.RemoveModule(QString())); // what the root and the groups carry
    EXPECT_FALSE(project.Modified);
    EXPECT_TRUE(project.RemoveModule("/w/a.php"));
    EXPECT_TRUE(project.Modified);
    EXPECT_EQ(project.ModuleCount(), 0);
}

TEST_F(ProjectTest, RemovingTheSecondOfThreeAndSavingRenumbersTheKeys) {
    project.NewProject(path);
    for (const char* module : {"/w/a.php", "/w/b.css", "/w/c.php"})
        project.AddModule(module);
    project.Save();
    ASSERT_TRUE(project.RemoveModule("/w/b.css"));
    project.Save();
    EXPECT_FALSE(project.Modified);
    EXPECT_EQ(Text(),
              "[FileVersion]\r\nVersion=0.6\r\n\r\n[Modules]\r\n0=/w/a.php\r\n1=/w/c.php\r\n");
    TProject reopened;
    reopened.LoadFromFile(path);
    EXPECT_EQ(reopened.ModuleCount(), 2);
}

TEST_F(ProjectTest, ModulesLoadInLineOrderAndSaveRenumbered) {
    WriteBytes(path,
               "[FileVersion]\r\nVersion=0.5\r\n[Modules]\r\n5=/w/five.php\r\n2=/w/two.php\r\n"
               "9=/w/nine.php\r\n");
    project.LoadFromFile(path);
    EXPECT_EQ(Modules(), QStringList({"/w/five.php", "/w/two.php", "/w/nine.php"}));
    project.Save();
    EXPECT_EQ(Text(), "[FileVersion]\r\nVersion=0.6\r\n\r\n[Modules]\r\n0=/w/five.php\r\n"
                      "1=/w/two.php\r\n2=/w/nine.php\r\n");
}

TEST_F(ProjectTest, ADuplicatePathLoadsTwiceAndIsNotAddedAgain) {
    WriteBytes(path, "[FileVersion]\r\nVersion=0.6\r\n[Modules]\r\n0=/w/a.php\r\n1=/w/a.php\r\n");
    project.LoadFromFile(path);
    EXPECT_EQ(Modules(), QStringList({"/w/a.php", "/w/a.php"}));
    // The load kept the duplicate, but AddModule still refuses a path that is already present.
    project.AddModule("/w/a.php");
    EXPECT_EQ(project.ModuleCount(), 2);
    EXPECT_FALSE(project.Modified);
}

TEST_F(ProjectTest, AFileWithoutAVersionGivesAnEmptyProjectUnderItsName) {
    int loaded = 0;
    // Counts the loads that are reported, checking the name passed each time.
    project.OnLoaded = [&](const QString& name) {
        EXPECT_EQ(name, path);
        ++loaded;
    };
    project.AddModule("/w/old.php");
    WriteBytes(path, "[Modules]\r\n0=/w/a.php\r\n");
    // Without a FileVersion section, the old modules are dropped and the name is taken, but
    // OnLoaded is not called. A missing file is not reported either.
    project.LoadFromFile(path);
    EXPECT_EQ(project.FileName, path);
    EXPECT_EQ(project.ModuleCount(), 0);
    EXPECT_FALSE(project.Modified);
    project.LoadFromFile(dir.filePath("none.prj"));
    EXPECT_EQ(project.ModuleCount(), 0);
    EXPECT_EQ(loaded, 0);
    WriteBytes(path, "[FileVersion]\r\nVersion=x\r\n");
    // A version value that is not a number still loads and is reported.
    project.LoadFromFile(path);
    EXPECT_EQ(loaded, 1);
}

TEST_F(ProjectTest, PathsAreKeptAsWritten) {
    // Backslashes and Cyrillic letters are written and read back unchanged.
    const QString written = "C:\\Сайт\\index.php";
    project.NewProject(path);
    project.AddModule(written);
    project.Save();
    TProject reopened;
    reopened.LoadFromFile(path);
    EXPECT_EQ(reopened.Module(0).FileName, written);
}

TEST_F(ProjectTest, ARefusedSaveLeavesTheProjectModified) {
    project.AddModule("/w/a.php");
    // FileName is set directly to a path inside a missing folder, so every write there fails.
    project.FileName = dir.filePath("missing/site.prj");
    EXPECT_THROW(project.Save(), IniFileError);
    EXPECT_TRUE(project.Modified);
    // A refused SaveAs keeps the old name; the following SaveAs to a writable path takes the new
    // name and clears Modified.
    EXPECT_THROW(project.SaveAs(dir.filePath("missing/other.prj")), IniFileError);
    EXPECT_EQ(project.FileName, dir.filePath("missing/site.prj"));
    project.SaveAs(path);
    EXPECT_EQ(project.FileName, path);
    EXPECT_TRUE(project.HasFile());
    EXPECT_FALSE(project.Modified);
}

TEST_F(ProjectTest, ClearingModulesKeepsTheModifiedFlag) {
    project.AddModule("/w/a.php");
    project.ClearModules();
    EXPECT_EQ(project.ModuleCount(), 0);
    EXPECT_TRUE(project.Modified);
}

TEST_F(ProjectTest, TheTreeGroupsExactlyPhpUnderSourceAndKeepsListOrder) {
    project.FileName = "/w/site.prj";
    // "/w/index.PHP" goes under Other because only a lower-case ".php" counts as Source. Both
    // a.php modules stay in list order.
    for (const char* module :
         {"/w/index.PHP", "/w/b/index.php", "/w/README", "/w/a.php", "/w/x/a.php", "/w/s.css"})
        project.AddModule(module);
    const TProjectNode root = ProjectTreeNodes(project);
    // The root's caption is the project file name without its folder, and its Path is empty.
    EXPECT_EQ(root.Info.Caption, "site.prj");
    EXPECT_EQ(root.Info.Kind, TProjectInfo::Root);
    EXPECT_TRUE(root.Info.Path.isEmpty());
    ASSERT_EQ(Captions(root.Children), QStringList({"Source", "Other"}));
    const TProjectNode& source = root.Children[0];
    const TProjectNode& other = root.Children[1];
    EXPECT_EQ(source.Info.Kind, TProjectInfo::Group);
    EXPECT_EQ(Captions(source.Children), QStringList({"index.php", "a.php", "a.php"}));
    EXPECT_EQ(Captions(other.Children), QStringList({"index.PHP", "README", "s.css"}));
    // A module node carries the module's full path.
    EXPECT_EQ(source.Children[2].Info.Path, "/w/x/a.php");
    EXPECT_EQ(source.Children[2].Info.Kind, TProjectInfo::Module);
}

TEST_F(ProjectTest, AnUnnamedProjectShowsUnknownAtTheRoot) {
    // A project with no file shows the default name.
    EXPECT_EQ(ProjectTreeNodes(project).Info.Caption, "Unknown.prj");
}
