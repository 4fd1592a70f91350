// The project manager panel and the project commands, driven through the real window.
#include "workspace/ProjectPanel.h"
#include "core/workspace/Project.h"
#include "gui/commands/MenuDump.h"
#include "support/AppFixture.h"
#include "ui/DockPanel.h"
#include "workspace/ProjectTree.h"

#include <QKeySequence>
#include <QMenu>
#include <QScrollBar>
#include <QToolBar>

namespace {

class ProjectPanelTest : public AppFixture {
protected:
    // A static cast: the dock's content is taken on trust to be the project panel.
    TProjectPanel& panel = *static_cast<TProjectPanel*>(app->Workbench.dpProject->Content());
    TProjectTree& tree = *panel.vtProject;
    TProject& project = *app->Project;

    // The tree one node a line, indented by depth; expanded nodes marked "+", the selected "*".
    QStringList Dump() const {
        QStringList lines;
        for (QTreeWidgetItem* node : tree.AllNodes()) {
            int depth = 0;
            // Depth is the count of ancestors: a module under "Source" has two, and so gets four
            // spaces.
            for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
                ++depth;
            // "+" needs children as well, so an expanded group with no modules still shows bare.
            const bool expanded = node->childCount() > 0 && node->isExpanded();
            lines << QString(depth * 2, ' ') + node->text(0) + (expanded ? "+" : "") +
                         (node->isSelected() ? "*" : "");
        }
        return lines;
    }
    // Returns the match numbered `which` counting from zero: Node("a.php", 1) skips the first
    // "a.php" and returns the second.
    QTreeWidgetItem* Node(const QString& caption, int which = 0) const {
        for (QTreeWidgetItem* node : tree.AllNodes())
            if (node->text(0) == caption && which-- == 0)
                return node;
        return nullptr;
    }
    // Adds a module through the command, answering the open dialog with `path`.
    void Add(const QString& path) {
        // The path is queued before the command runs, because the command asks the open dialog for
        // it.
        dialogs->openedFiles.push_back({path});
        Run("actAddModule");
    }
    QString Prj(const QString& name) const { return home.File(name); }
};

} // namespace

TEST_F(ProjectPanelTest, ThePanelHoldsTheTreeItsToolbarAndTheProjectMenu) {
    // The tree is empty at start; the first project command builds the root.
    EXPECT_EQ(tree.topLevelItemCount(), 0); // filled by the first project command
    EXPECT_EQ(DumpToolBar(panel.tbProject),
              QStringList({"actNewProject", "actOpenProject", "actSaveAsProject", "actAddModule",
                           "actDeleteModule"}));
    EXPECT_EQ(DumpMenu(panel.pmProject->actions()),
              QStringList({"Новый проект", "Открыть проект...", "-", "Добавить в проект...",
                           "Удалить из проекта...", "-", "Сохранить проект как..."}));
    for (const char* name : {"actNewProject", "actOpenProject", "actSaveProject",
                             "actSaveAsProject", "actAddModule", "actDeleteModule"})
        EXPECT_TRUE(Enabled(name)) << name;
    // Save has a shortcut though neither the toolbar nor the menu lists it.
    EXPECT_EQ(Command("actSaveProject")->shortcut(), QKeySequence("Ctrl+Shift+F11"));
}

TEST_F(ProjectPanelTest, ModulesGoUnderSourceOrOtherByTheirExactExtension) {
    Add("/w/index.php");
    // The first add creates the "Unknown.prj" root, expanded, with both groups even though "Other"
    // is empty.
    EXPECT_EQ(Dump(), QStringList({"Unknown.prj+", "  Source", "    index.php", "  Other"}));
    // "index.PHP" differs from ".php" only by case and lands under Other, as do README with no
    // extension and style.css; the repeated "/w/index.php" adds no second node.
    for (const char* path : {"/w/index.PHP", "/w/README", "/w/style.css", "/w/index.php"})
        Add(path);
    // Collapsed groups would hide their modules from the dump.
    tree.expandAll();
    EXPECT_EQ(Dump(), QStringList({"Unknown.prj+", "  Source+", "    index.php", "  Other+",
                                   "    index.PHP", "    README", "    style.css"}));
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_TRUE(root->font(0).bold());
    EXPECT_FALSE(Node("Source")->font(0).bold());
    // The tooltip is the bare name, not the path "/w/README" that was added.
    EXPECT_EQ(Node("README")->toolTip(0), "README");
    // A group's picture follows its expansion.
    Node("Other")->setExpanded(false);
    // A collapsed group shows image 1, an expanded one image 2 and a module image 3.
    EXPECT_EQ(Node("Other")->icon(0).name(), TProjectTree::Image(1).name());
    EXPECT_EQ(Node("Source")->icon(0).name(), TProjectTree::Image(2).name());
    EXPECT_EQ(Node("README")->icon(0).name(), TProjectTree::Image(3).name());
}

TEST_F(ProjectPanelTest, ExpansionSelectionAndScrollSurviveARebuild) {
    ShowActive();
    // Forty modules, named m00 to m39 by the two-digit zero padding, make the tree tall enough to
    // scroll to 12.
    for (int i = 0; i < 40; ++i)
        Add(QString("/w/m%1.php").arg(i, 2, 10, QChar('0')));
    Node("Source")->setExpanded(true);
    tree.setCurrentItem(Node("m20.php"));
    tree.verticalScrollBar()->setValue(12);
    // Adding rebuilds the tree, which is what the checks below must survive.
    Add("/w/extra.txt");
    EXPECT_TRUE(Node("Source")->isExpanded());
    EXPECT_FALSE(Node("Other")->isExpanded());
    EXPECT_TRUE(Node("m20.php")->isSelected());
    EXPECT_EQ(tree.currentItem(), Node("m20.php"));
    EXPECT_EQ(tree.verticalScrollBar()->value(), 12);
}

TEST_F(ProjectPanelTest, TheSelectionGoesToTheLastNodeOfItsKindAndCaption) {
    Add("/w/a/a.php");
    Add("/w/b/a.php");
    tree.setCurrentItem(Node("a.php", 0));
    // The rebuild selects the last node with the old selection's kind and caption, the second
    // "a.php", not the first one that was picked.
    Add("/w/c.css");
    EXPECT_FALSE(Node("a.php", 0)->isSelected());
    EXPECT_TRUE(Node("a.php", 1)->isSelected());
}

TEST_F(ProjectPanelTest, RemovingDeletesTheFocusedModuleOnly) {
    Add("/w/a.php");
    Add("/w/b.php");
    // Removing while the root or a group has the focus removes no module.
    for (const char* caption : {"Unknown.prj", "Source"}) {
        tree.setCurrentItem(Node(caption));
        Run("actDeleteModule");
        EXPECT_EQ(project.ModuleCount(), 2) << caption;
    }
    tree.setCurrentItem(Node("a.php"));
    Run("actDeleteModule");
    EXPECT_EQ(project.ModuleCount(), 1);
    EXPECT_EQ(Node("a.php"), nullptr);
    EXPECT_NE(Node("b.php"), nullptr);
}

TEST_F(ProjectPanelTest, NewOpenAndSaveAsGoThroughTheProjectFile) {
    // "site" is given without an extension and the project becomes site.prj.
    dialogs->files.push_back({Prj("site")}); // the extension is added
    Run("actNewProject");
    EXPECT_EQ(project.FileName, Prj("site.prj"));
    // A new project file holds only its version header, written with CRLF.
    EXPECT_EQ(TempHome::Read(Prj("site.prj")), "[FileVersion]\r\nVersion=0.6\r\n");
    EXPECT_EQ(Dump(), QStringList({"site.prj+", "  Source", "  Other"}));
    Add(home.Write("index.php", "<?php\n"));
    dialogs->files.push_back({Prj("copy.prj")});
    Run("actSaveAsProject");
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "copy.prj");
    EXPECT_FALSE(project.Modified);

    dialogs->openedFiles.push_back({Prj("site.prj")});
    Run("actOpenProject");
    // No modules come back because site.prj was written before index.php was added, and Save As
    // wrote copy.prj.
    EXPECT_EQ(project.ModuleCount(), 0);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "site.prj");
    // Save As cleared the modified flag, so opening asks nothing.
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(ProjectPanelTest, SaveAsOfAnEmptyProjectDoesNothing) {
    Run("actSaveAsProject");
    // No dialog is shown at all while no project exists.
    EXPECT_TRUE(dialogs->proposedPaths.isEmpty());
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST_F(ProjectPanelTest, SavingAProjectThatNeverHadAFileAsksForAName) {
    Add("/w/a.php");
    // An empty answer stands for a cancelled name dialog.
    dialogs->files.push_back({}); // cancelled: nothing written
    Run("actSaveProject");
    EXPECT_TRUE(project.Modified);
    // The relative name is checked in the working folder, where an unnamed save could land.
    EXPECT_FALSE(QFile::exists("Unknown.prj"));
    dialogs->files.push_back({Prj("named.prj")});
    Command("actSaveProject")->trigger();
    EXPECT_FALSE(project.Modified);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "named.prj");
    EXPECT_TRUE(TempHome::Read(Prj("named.prj")).contains("0=/w/a.php"));
    // From now on it saves in place, asking nothing.
    Add("/w/b.php");
    Run("actSaveProject");
    EXPECT_TRUE(TempHome::Read(Prj("named.prj")).contains("1=/w/b.php"));
    // Four dialogs in all: the open dialogs of the two adds and the two name dialogs of the first
    // save; the in-place save adds none.
    EXPECT_EQ(dialogs->proposedPaths.size(), 4); // two adds, two names asked
}

TEST_F(ProjectPanelTest, TheSavePromptGuardsAModifiedProject) {
    Add("/w/a.php");
    // Cancel at the save prompt stops the new project, so the module stays.
    dialogs->buttons.push_back(QMessageBox::Cancel);
    Run("actNewProject");
    EXPECT_EQ(dialogs->messages, QStringList({"Сохранить изменения в проекте \"Unknown.prj\""}));
    EXPECT_EQ(project.ModuleCount(), 1);

    // No discards the changes; the new project then asks for its name.
    dialogs->buttons.push_back(QMessageBox::No);
    dialogs->files.push_back({Prj("new.prj")});
    Run("actNewProject");
    EXPECT_EQ(project.ModuleCount(), 0);
    // The new project is not modified: opening asks nothing.
    dialogs->openedFiles.push_back({Prj("new.prj")});
    Run("actOpenProject");
    // Still only the two prompts from the two New commands: the fresh project was not modified.
    EXPECT_EQ(dialogs->messages.size(), 2);

    Add("/w/b.php");
    dialogs->buttons.push_back(QMessageBox::Yes);
    // Yes writes new.prj first, so the save stands even though the open is cancelled afterwards.
    dialogs->openedFiles.push_back({}); // open cancelled after the save
    Run("actOpenProject");
    EXPECT_TRUE(TempHome::Read(Prj("new.prj")).contains("0=/w/b.php"));
    EXPECT_FALSE(project.Modified);
}

TEST_F(ProjectPanelTest, AnAddedExtensionAsksBeforeReplacingAFile) {
    home.Write("kept.prj", "[FileVersion]\r\nVersion=0.6\r\n[Modules]\r\n0=/w/x.php\r\n");
    dialogs->files.push_back({Prj("kept")});
    // No at the replace prompt abandons the new project: the name stays Unknown.prj and kept.prj
    // keeps its module.
    dialogs->buttons.push_back(QMessageBox::No);
    Run("actNewProject");
    EXPECT_EQ(dialogs->messages, QStringList({"Файл \"kept.prj\" уже существует.\nЗаменить его?"}));
    EXPECT_EQ(project.FileName, "Unknown.prj");
    EXPECT_TRUE(TempHome::Read(Prj("kept.prj")).contains("0=/w/x.php"));
}

TEST_F(ProjectPanelTest, ARefusedWriteIsReportedAndChangesNothing) {
    Add("/w/a.php");
    // The folder does not exist, so the write cannot succeed.
    const QString folder = Prj("missing/site.prj");
    dialogs->files.push_back({folder});
    Run("actSaveAsProject");
    EXPECT_EQ(dialogs->messages, QStringList({"Не могу записать в " + folder}));
    EXPECT_EQ(project.FileName, "Unknown.prj");
    // The failed Save As keeps the old name and the modified flag.
    EXPECT_TRUE(project.Modified);
}

TEST_F(ProjectPanelTest, DoubleClickOpensAnExistingModuleAndSkipsAMissingOne) {
    const QString present = home.Write("page.php", "<?php echo 1;\n");
    Add(present);
    Add(Prj("gone.php"));
    tree.expandAll();
    tree.setCurrentItem(Node("gone.php"));
    // A module whose file is gone opens nothing and shows no message.
    emit tree.itemDoubleClicked(Node("gone.php"), 0);
    EXPECT_EQ(Documents->Count(), 0);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    tree.setCurrentItem(Node("Source"));
    // Double-clicking a group opens nothing.
    emit tree.itemDoubleClicked(Node("Source"), 0);
    EXPECT_EQ(Documents->Count(), 0);
    tree.setCurrentItem(Node("page.php"));
    emit tree.itemDoubleClicked(Node("page.php"), 0);
    ASSERT_EQ(Documents->Count(), 1);
    EXPECT_EQ(Documents->Current()->FileName, present);
}

TEST_F(ProjectPanelTest, ClosingTheWindowAsksAboutAModifiedProject) {
    ShowActive();
    Add("/w/a.php");
    dialogs->buttons.push_back(QMessageBox::Cancel);
    // Cancel at the project prompt stops the close and keeps the window up.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    dialogs->buttons.push_back(QMessageBox::No);
    EXPECT_TRUE(window.close());
    // Each close attempt asked once, two in all.
    EXPECT_EQ(dialogs->messages.filter("Сохранить изменения в проекте").size(), 2);
}
