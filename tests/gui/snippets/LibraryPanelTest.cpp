// The "Библиотека" panel in the real window: the libraries of "Patterns", the tree of the chosen
// one, and a snippet put in at the caret by double click, by the menu and by a drop.
#include "snippets/LibraryPanel.h"
#include "core/snippets/ClipLibrary.h"
#include "gui/codemodel/CodeFixture.h"
#include "support/EditorDrop.h"
#include "ui/DockPanel.h"

#include <QComboBox>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolBar>

namespace {

// A line "Name=" followed by "(" … ")" forms a group; the other lines are snippets, where "|"
// marks caret stops, giving the tree "Calls(Call Two Length) More(Inner(call Empty))".
const QByteArray kCalls = "Calls=\r\n(\r\nCall=foo(|)\r\nTwo=a|b|c\r\nLength=strlen(|)\r\n)\r\n"
                          "More=\r\n(\r\nInner=\r\n(\r\ncall=second(|)\r\nEmpty=\r\n)\r\n)\r\n";

class LibraryPanelTest : public CodeFixture {
protected:
    // Bound when the fixture is built, from the library dock's content; the app must exist by
    // then.
    TLibraryPanel& panel = *qobject_cast<TLibraryPanel*>(app->Workbench.dpLibrary->Content());

    void Library(const QString& name, const QByteArray& bytes) {
        home.Write("Patterns/" + name + ".lbr", bytes);
        // Rescans the patterns folder so the combo box lists the file just written.
        app->ClipLibrary->ScanFolder(app->ClipLibrary->Folder());
    }
    void Pick(const QString& name) {
        panel.cbLibFiles->setCurrentIndex(panel.cbLibFiles->findText(name));
        // Setting the index alone loads nothing; the activation signal is emitted as a user's pick
        // would.
        emit panel.cbLibFiles->textActivated(name);
    }
    QTreeWidgetItem* Node(const QString& label) {
        for (QTreeWidgetItem* node : panel.vtLibrary->AllNodes())
            if (node->text(0) == label)
                return node;
        ADD_FAILURE() << "no node " << label.toStdString();
        return nullptr;
    }
    void DoubleClick(const QString& label) {
        QTreeWidgetItem* node = Node(label);
        panel.vtLibrary->setCurrentItem(node);
        // processEvents lets work queued by the double click run before the test checks the
        // editor.
        emit panel.vtLibrary->itemDoubleClicked(node, 0);
        QCoreApplication::processEvents();
    }
    // Line and column of the caret, both from 1.
    std::pair<int, int> Caret() {
        const TTextPosition caret = TEditorPositions(Editor()).Caret();
        // TTextPosition counts from 0.
        return {caret.Line + 1, caret.Column + 1};
    }
    // The tree in one line: "A(B C)" is A holding B and C.
    static QString Shape(const QTreeWidgetItem* parent) {
        QStringList parts;
        for (int i = 0; i < parent->childCount(); ++i) {
            const QTreeWidgetItem* node = parent->child(i);
            // For a parent holding "Inner", which holds "call" and "Empty", this gives "Inner(call
            // Empty)".
            parts << node->text(0) + (node->childCount() ? '(' + Shape(node) + ')' : QString());
        }
        return parts.join(' ');
    }
    QString Shape() const { return Shape(panel.vtLibrary->invisibleRootItem()); }
};

} // namespace

TEST_F(LibraryPanelTest, LibrariesListWithNoneChosenAndPickingOneShowsItsTree) {
    Library("old.html", "A=\r\n");
    Library("calls", kCalls);
    QStringList names;
    for (int i = 0; i < panel.cbLibFiles->count(); ++i)
        names << panel.cbLibFiles->itemText(i);
    names.sort();
    EXPECT_EQ(names, QStringList({"calls", "old.html"}));
    // Right after the scan no library is chosen, so the tree is empty.
    EXPECT_EQ(panel.cbLibFiles->currentIndex(), -1);
    EXPECT_EQ(panel.vtLibrary->topLevelItemCount(), 0);

    Pick("calls");
    EXPECT_EQ(Shape(), "Calls(Call Two Length) More(Inner(call Empty))");
    // Groups cannot be dragged; snippets can, carrying their label.
    const QAbstractItemModel& model = *panel.vtLibrary->model();
    const QModelIndex group = model.index(0, 0);
    EXPECT_FALSE(model.flags(group) & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(model.flags(model.index(0, 0, group)) & Qt::ItemIsDragEnabled);
    // A group gives no drag data.
    EXPECT_EQ(panel.vtLibrary->DragData(Node("Calls")), nullptr);
    std::unique_ptr<QMimeData> mime(panel.vtLibrary->DragData(Node("Call")));
    EXPECT_EQ(mime->data(kSnippetMimeType), "Call");
    EXPECT_EQ(Node("Calls")->toolTip(0), "Calls");

    // Picking it again reloads the file.
    Library("calls", "Only=1\r\n");
    Pick("calls");
    EXPECT_EQ(Shape(), "Only");
}

TEST_F(LibraryPanelTest, ASnippetGoesInAtTheCaretWhichStopsAtItsFirstMarker) {
    Library("calls", kCalls);
    Pick("calls");
    Open("a.php", "<?php\r\nabcd");
    TEditorPositions(Editor()).SetCaret({1, 4});
    DoubleClick("Call");
    EXPECT_EQ(Editor().text(1), "abcdfoo()");
    EXPECT_EQ(Caret(), std::make_pair(2, 9));

    // A second marker stays in the text.
    DoubleClick("Two");
    // From "a|b|c" the first marker becomes the caret, after "a" at column 10, and the second
    // stays as text.
    EXPECT_EQ(Editor().text(1), "abcdfoo(ab|c)");
    EXPECT_EQ(Caret(), std::make_pair(2, 10));

    // The label is found in any case: the first "call" of the file is "Call".
    DoubleClick("call");
    // The caret was after "a", so foo() goes in between "a" and "b".
    EXPECT_EQ(Editor().text(1), "abcdfoo(afoo()b|c)");
}

TEST_F(LibraryPanelTest, ASelectionIsReplacedAndAnEmptySnippetOnlyRemovesIt) {
    Library("calls", kCalls);
    Pick("calls");
    Open("a.php", "one two three");
    Editor().setSelection(0, 4, 0, 7);
    DoubleClick("Call");
    EXPECT_EQ(Editor().text(), "one foo() three");
    Editor().setSelection(0, 0, 0, 4);
    DoubleClick("Empty");
    EXPECT_EQ(Editor().text(), "foo() three");
    // Removing "one " leaves the caret at the start of the line.
    EXPECT_EQ(Caret(), std::make_pair(1, 1));
}

TEST_F(LibraryPanelTest, TheCallHintOpensInsideAnInsertedCall) {
    Library("calls", kCalls);
    Pick("calls");
    Open("a.php", "<?php\r\n\r\n");
    CaretToEnd();
    DoubleClick("Length");
    EXPECT_EQ(Editor().text(1), "strlen()");
    // A caret inside the inserted call is enough for the call hint to show.
    EXPECT_TRUE(ParamHint().Showing);
}

TEST_F(LibraryPanelTest, GroupsAndAMissingDocumentInsertNothing) {
    Library("calls", kCalls);
    Pick("calls");
    // No document: nothing happens.
    DoubleClick("Call");
    EXPECT_EQ(Documents->Count(), 0);

    Open("a.php", "x");
    // "More" is a group, so nothing is inserted.
    DoubleClick("More");
    EXPECT_EQ(Editor().text(), "x");
}

TEST_F(LibraryPanelTest, TheMenuInsertsTheFocusedSnippetAndExpandsOrCollapsesEveryGroup) {
    Library("calls", kCalls);
    Pick("calls");
    const QStringList captions = [this] {
        QStringList texts;
        for (const QAction* item : panel.pmLibrary->actions())
            texts << (item->isSeparator() ? "-" : item->text());
        return texts;
    }();
    EXPECT_EQ(captions, QStringList({"Развернуть все", "Свернуть все", "-", "Вставить в код"}));

    panel.miExpandAll->trigger();
    for (QTreeWidgetItem* node : {Node("Calls"), Node("More"), Node("Inner")})
        EXPECT_TRUE(node->isExpanded()) << node->text(0).toStdString();
    panel.miCollapseAll->trigger();
    for (QTreeWidgetItem* node : {Node("Calls"), Node("More"), Node("Inner")})
        EXPECT_FALSE(node->isExpanded()) << node->text(0).toStdString();

    Open("a.php", "");
    panel.vtLibrary->setCurrentItem(Node("Two"));
    // The enabled state of "Вставить в код" is set as the menu is about to show, so the signal is
    // emitted before each check.
    emit panel.pmLibrary->aboutToShow();
    EXPECT_TRUE(panel.miInsertToCode->isEnabled());
    panel.miInsertToCode->trigger();
    EXPECT_EQ(Editor().text(), "ab|c");
    panel.vtLibrary->setCurrentItem(Node("More"));
    emit panel.pmLibrary->aboutToShow();
    EXPECT_FALSE(panel.miInsertToCode->isEnabled());
}

TEST_F(LibraryPanelTest, AutoExpandOpensTheFocusedGroupOnlyWhileOn) {
    Library("calls", kCalls);
    Pick("calls");
    EXPECT_FALSE(panel.miLibAutoExpand->isChecked());
    EXPECT_EQ(panel.miLibAutoExpand->statusTip(), "Автоматическое раскрытие подпунктов");
    panel.vtLibrary->setCurrentItem(Node("Calls"));
    EXPECT_FALSE(Node("Calls")->isExpanded());
    // Each trigger toggles the checkable action.
    panel.miLibAutoExpand->trigger();
    panel.vtLibrary->setCurrentItem(Node("More"));
    EXPECT_TRUE(Node("More")->isExpanded());
    panel.miLibAutoExpand->trigger();
    panel.vtLibrary->setCurrentItem(Node("Inner"));
    // With the option off again, focusing a group leaves it closed.
    EXPECT_FALSE(Node("Inner")->isExpanded());
}

TEST_F(LibraryPanelTest, ADroppedSnippetGoesInWhereTheMouseLeftTheCaret) {
    Library("calls", kCalls);
    Pick("calls");
    Open("a.php", "<?php\r\nabcdef");
    std::unique_ptr<QMimeData> mime(panel.vtLibrary->DragData(Node("Call")));
    EXPECT_TRUE(DropOnEditor(Editor(), *mime, 1, 3));
    EXPECT_EQ(Editor().text(1), "abcfoo()def");
    EXPECT_EQ(Caret(), std::make_pair(2, 8));
}

TEST_F(LibraryPanelTest, EveryDocumentTakesADropOnceAfterSwitchingTabs) {
    Library("calls", kCalls);
    Pick("calls");
    TDocument* first = Open("a.php", "<?php\r\nabcdef");
    TDocument* second = Open("b.php", "<?php\r\nxyz");
    // Switching tabs forth and back before dropping; each document must still insert the snippet
    // exactly once.
    for (TDocument* document : {first, second, first})
        ASSERT_TRUE(Documents->ActivateByName(document->FileName));
    std::unique_ptr<QMimeData> mime(panel.vtLibrary->DragData(Node("Call")));
    EXPECT_TRUE(DropOnEditor(*first->Editor, *mime, 1, 3));
    EXPECT_EQ(first->Editor->text(1), "abcfoo()def");
    ASSERT_TRUE(Documents->ActivateByName(second->FileName));
    EXPECT_TRUE(DropOnEditor(*second->Editor, *mime, 1, 0));
    EXPECT_EQ(second->Editor->text(1), "foo()xyz");
    EXPECT_EQ(first->Editor->text(1), "abcfoo()def");
}

TEST_F(LibraryPanelTest, AnUnreadableLibraryIsReportedAndTheTreeStays) {
    Library("calls", kCalls);
    Library("gone", "X=1\r\n");
    Pick("calls");
    // Removed after the scan, so the combo still offers "gone" but reading it fails.
    QFile::remove(home.File("Patterns/gone.lbr"));
    dialogs->buttons.clear();
    Pick("gone");
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages.first().contains("gone.lbr"));
    // The tree still shows the previous library, with its three snippets under "Calls".
    EXPECT_EQ(Node("Calls")->childCount(), 3);
}
