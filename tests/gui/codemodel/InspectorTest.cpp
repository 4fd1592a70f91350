/*
 * Tests the code inspector: the tree of includes, constants, variables, functions and classes
 * built from the open document, and the commands that act on it. A test clock with Tick() drives
 * the reparse that follows a quiet period after typing, and Reparse() forces one. Parsing runs on
 * its own thread and ends with the ParseEnded signal. Other tests check that a rebuild keeps
 * expansion, selection and scroll, and that rename, delete, go-to and insert use positions counted
 * in characters. Closing the last document, or a parse overtaken by edits, must leave nothing
 * stale in the tree, the code model or the signature vocabulary.
 */
#include "codemodel/ParseImages.h"
#include "core/php/PHPDefinition.h"
#include "gui/codemodel/CodeFixture.h"
#include "support/EditorDrop.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>

namespace {

const QByteArray kShapes = "<?php\r\n"                                     // 1
                           "include 'lib.php';\r\n"                        // 2
                           "define('LIMIT', 10);\r\n"                      // 3
                           "$total = 0;\r\n"                               // 4
                           "function tick() { }\r\n"                       // 5
                           "class Shape {\r\n"                             // 6
                           "  var $sides = 4; // edges\r\n"                // 7
                           "  function area($w, $h = 1) { return 1; }\r\n" // 8
                           "  function getName() { }\r\n"                  // 9
                           "  function GetTotal() { }\r\n"                 // 10
                           "  function widget() { }\r\n"                   // 11
                           "}\r\n";

class InspectorTest : public CodeFixture {};

// Collects the text of the root rows, which are the group names in their shown order.
QStringList TopNames(TCodeTree& tree) {
    QStringList names;
    for (int i = 0; i < tree.Nodes().rowCount(); ++i)
        names << tree.Nodes().index(i, 0).data().toString();
    return names;
}

} // namespace

TEST_F(InspectorTest, TypingWithShortPausesNeverRebuilds) {
    Open("a.php", "<?php\r\n");
    CaretToEnd();
    // With no pause long enough, each tick leaves the tree empty and the change pending.
    for (const char* key : {"$", "a", "b", "="}) {
        Type(key);
        // Each key comes less than the quiet period after the previous one.
        clock.Advance(std::chrono::milliseconds(400));
        Tick();
        EXPECT_EQ(TopLevelCount(), 0);
        EXPECT_TRUE(app->Reparse.CodeChanged());
    }
    // Exactly the quiet period is not yet a pause.
    clock.Advance(std::chrono::milliseconds(100));
    Tick();
    EXPECT_TRUE(app->Reparse.CodeChanged());
    // The 400 ms plus 100 ms since the last key exactly equals the quiet period, so only this
    // extra millisecond makes the pause longer and lets Tick reparse.
    clock.Advance(std::chrono::milliseconds(1));
    Tick();
    EXPECT_FALSE(app->Reparse.CodeChanged());
    EXPECT_EQ(TopNames(Tree()),
              QStringList({"Includes", "Constants", "Variables", "Functions", "Classes"}));
    EXPECT_EQ(Info(Node("ab")).Kind, ckVariable);

    // Nothing changed since: the next tick does nothing.
    Tree().SetNodes({});
    // The emptied tree stays empty, which proves that no rebuild ran.
    Tick();
    EXPECT_EQ(TopLevelCount(), 0);
}

TEST_F(InspectorTest, EveryChangeTimesATickForTheEndOfItsQuietPeriod) {
    Open("a.php", "<?php\r\n");
    CaretToEnd();
    QTimer& quietEnd = Inspector().tmQuietEnd;
    // Stopped first, so that isActive afterwards shows ReportEdits started it.
    quietEnd.stop();
    Type("$a");
    ReportEdits();
    ASSERT_TRUE(quietEnd.isActive());
    EXPECT_TRUE(quietEnd.isSingleShot());
    // The interval is longer than the period, so when the timer fires the pause has already passed
    // it.
    EXPECT_GT(quietEnd.intervalAsDuration(), TCodeInspector::kQuietPeriod);
    // Its tick is the timer's: it re-parses once the period is over.
    clock.Advance(quietEnd.intervalAsDuration());
    // Stopping the timer and calling its slot runs the same tick without waiting for the event
    // loop.
    quietEnd.stop();
    Inspector().tmUpdateCodeTimer();
    ASSERT_TRUE(WaitForSignal(&Inspector(), &TCodeInspector::ParseEnded));
    EXPECT_EQ(Info(Node("a")).Kind, ckVariable);
}

TEST_F(InspectorTest, RebuildKeepsExpansionSelectionAndScroll) {
    // A second class Shape gives the Classes group two children with the same name.
    Open("shapes.php", kShapes + "class Shape { }\r\n");
    Reparse();
    Tree().setExpanded(Node("Classes"), true);
    Tree().setExpanded(Node("Shape"), true);
    Tree().setCurrentIndex(Node("area"));
    ASSERT_EQ(Info(Node("area")).Line, 8);

    Editor().insertAt("\r\n\r\n\r\n", 0, 0);
    Reparse();
    const QModelIndex area = Tree().FocusedNode();
    ASSERT_TRUE(area.isValid());
    EXPECT_EQ(Info(area).Name, "area");
    EXPECT_EQ(Info(area).Line, 11);
    EXPECT_TRUE(Tree().selectionModel()->isSelected(area));
    // Expansion is kept by name: both classes called Shape are expanded.
    const QModelIndex classes = Node("Classes");
    EXPECT_TRUE(Tree().isExpanded(classes));
    ASSERT_EQ(Tree().Nodes().rowCount(classes), 2);
    EXPECT_TRUE(Tree().isExpanded(Child(classes, 0)));
    EXPECT_TRUE(Tree().isExpanded(Child(classes, 1)));
    // Functions was never expanded, and the rebuild leaves it collapsed.
    EXPECT_FALSE(Tree().isExpanded(Node("Functions")));
}

TEST_F(InspectorTest, RebuildKeepsTheScrollOffset) {
    QByteArray text = "<?php\r\n";
    // 200 variables make the expanded group tall enough to scroll past 100.
    for (int i = 0; i < 200; ++i)
        text += "$v" + QByteArray::number(i) + " = " + QByteArray::number(i) + ";\r\n";
    Open("many.php", text);
    Reparse();
    Tree().setExpanded(Node("Variables"), true);
    QCoreApplication::processEvents();
    QScrollBar* scroll = Tree().verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 100);
    scroll->setValue(100);
    // One new variable adds a row above, yet the scroll value comes back as 100.
    Editor().insertAt("$v999 = 1;\r\n", 1, 0);
    Reparse();
    QCoreApplication::processEvents();
    EXPECT_EQ(scroll->value(), 100);
}

TEST_F(InspectorTest, NodesShowTheirKindsPictureAndTheirNameOrHintAsTip) {
    // mid(7) drops kShapes' own 7-byte "<?php\r\n", so the namespace header stays the only opening
    // tag.
    Open("shapes.php", "<?php\r\nnamespace App;\r\nclass User { }\r\n" + kShapes.mid(7));
    Reparse();
    const struct {
        const char* name;
        TCodeKind kind;
        const char* tip;
    } cases[] = {{"Classes", ckGroup, "Classes"},
                 {"Shape", ckClass, "App\\Shape"},
                 {"area", ckFunction, "area"},
                 {"sides", ckVariable, "sides"},
                 {"LIMIT", ckVariable, "LIMIT"}};
    for (const auto& node : cases) {
        SCOPED_TRACE(node.name);
        const QModelIndex item = Node(node.name);
        ASSERT_TRUE(item.isValid());
        EXPECT_EQ(item.data(Qt::ToolTipRole).toString(), node.tip);
        // One picture per kind, shared by every node of it.
        EXPECT_EQ(qvariant_cast<QIcon>(item.data(Qt::DecorationRole)).cacheKey(),
                  ImgParseIcons()[node.kind].cacheKey());
    }
}

TEST_F(InspectorTest, RenameChangesOnlyTheDeclaration) {
    Open("shapes.php", kShapes + "tick();\r\n");
    Reparse();
    const QString before = Editor().text();
    // Neither an empty name nor the unchanged name edits the text, so nothing is left to undo.
    for (const QString& same : {QString(), QString("tick")}) {
        Inspector().vtCodeNewText(Node("tick"), same);
        EXPECT_EQ(Editor().text(), before);
        EXPECT_FALSE(Editor().isUndoAvailable());
    }

    Inspector().vtCodeNewText(Node("tick"), "tock");
    EXPECT_EQ(Editor().text(4), "function tock() { }\r\n");
    EXPECT_EQ(Editor().text(12), "tick();");
    EXPECT_EQ(Editor().selectedText(), "tock");
    EXPECT_EQ(Info(Node("tock")).Kind, ckFunction);
    // One undo step brings the old name back.
    Editor().undo();
    EXPECT_EQ(Editor().text(), before);
}

TEST_F(InspectorTest, DeleteRemovesTheElementsTextOnly) {
    Open("shapes.php", kShapes);
    Reparse();
    Tree().setCurrentIndex(Node("sides"));
    Inspector().DeleteNode();
    // Only the property's own text "$sides = 4" goes; the "var", the semicolon and the comment
    // stay.
    EXPECT_EQ(Editor().text(6), "  var ; // edges\r\n");
    // The next sibling took the focus.
    EXPECT_EQ(Info(Tree().FocusedNode()).Name, "area");

    // The only child of its group leaves no selection.
    Tree().setCurrentIndex(Node("total"));
    Inspector().DeleteNode();
    EXPECT_EQ(Editor().text(3), ";\r\n");
    EXPECT_FALSE(Tree().FocusedNode().isValid());
    EXPECT_TRUE(Tree().selectionModel()->selectedIndexes().isEmpty());

    // A group node deletes nothing.
    const QString before = Editor().text();
    Tree().setCurrentIndex(Node("Classes"));
    Inspector().DeleteNode();
    EXPECT_EQ(Editor().text(), before);
}

TEST_F(InspectorTest, GoToMovesTheCaretToTheName) {
    Open("shapes.php", kShapes);
    Reparse();
    Editor().setCursorPosition(0, 0);
    Tree().setCurrentIndex(Node("Shape"));
    // Double click and Enter only toggle a node with children.
    Inspector().GotoElement(false);
    EXPECT_EQ(CaretIndex(), 0);
    Inspector().GotoElement(true);
    int line = 0, index = 0;
    Editor().getCursorPosition(&line, &index);
    EXPECT_EQ(line, 5);
    EXPECT_EQ(index, 6);

    Tree().setCurrentIndex(Node("area"));
    QTest::keyClick(&Tree(), Qt::Key_Return);
    Editor().getCursorPosition(&line, &index);
    EXPECT_EQ(line, 7);
    EXPECT_EQ(index, 11);
}

TEST_F(InspectorTest, JumpsCountCharactersOutsideTheBasicPlaneOnce) {
    // The first break is LF alone, so line ends are mixed.
    Open("emoji.php", "<?php\n$face = '😀'; // кот 😀😀\n"
                      "function tick() { }\r\n"
                      "$s = '😀'; function tock() { }\n");
    Reparse();
    Tree().setCurrentIndex(Node("tock"));
    Inspector().GotoElement(true);
    // In "$s = '😀'; function tock", tock starts at column 19 only if the emoji counts as one
    // character.
    EXPECT_EQ(TEditorPositions(Editor()).Caret(), (TTextPosition{3, 19}));

    Inspector().vtCodeNewText(Node("tick"), "tack");
    EXPECT_EQ(Editor().text(2), "function tack() { }\r\n");
    Tree().setCurrentIndex(Node("tock"));
    Inspector().DeleteNode();
    // Deleting tock removes its whole declaration and leaves the text before it unchanged.
    EXPECT_EQ(Editor().text(3), "$s = '😀'; ");
}

TEST_F(InspectorTest, InsertReplacesTheSelectionWithTheName) {
    Open("a.php", kShapes + "xx yy");
    Reparse();
    Editor().setSelection(12, 0, 12, 2);
    Tree().setCurrentIndex(Node("Shape"));
    Inspector().InsertIntoCode();
    EXPECT_EQ(Editor().text(12), "Shape yy");
    Tree().setCurrentIndex(Node("Functions"));
    // A group's name is inserted too, at the caret left after "Shape".
    Inspector().InsertIntoCode();
    EXPECT_EQ(Editor().text(12), "ShapeFunctions yy");
}

TEST_F(InspectorTest, SearchBoxBoldsNamesBeginningWithItsText) {
    Open("shapes.php", kShapes);
    Reparse();
    // Names starting with "get" in either case are marked, and clearing the box unmarks them.
    Inspector().cbDocCode->setText("get");
    EXPECT_TRUE(Tree().IsMarked(Node("getName")));
    EXPECT_TRUE(Tree().IsMarked(Node("GetTotal")));
    EXPECT_FALSE(Tree().IsMarked(Node("widget")));
    Inspector().cbDocCode->clear();
    EXPECT_FALSE(Tree().IsMarked(Node("getName")));
}

TEST_F(InspectorTest, ElementNodesAreEditableAndDraggableGroupsAreNot) {
    Open("shapes.php", kShapes);
    Reparse();
    const Qt::ItemFlags element = Node("area").flags();
    EXPECT_TRUE(element & Qt::ItemIsEditable);
    EXPECT_TRUE(element & Qt::ItemIsDragEnabled);
    const Qt::ItemFlags group = Node("Functions").flags();
    EXPECT_FALSE(group & Qt::ItemIsEditable);
    EXPECT_FALSE(group & Qt::ItemIsDragEnabled);
    // The drag data's text is the node's name, the same data the drop test hands to the editor.
    std::unique_ptr<QMimeData> mime(Tree().Nodes().mimeData({Node("area")}));
    EXPECT_EQ(mime->text(), "area");
}

TEST_F(InspectorTest, ExpandCollapseAllAndAutoExpand) {
    Open("shapes.php", kShapes);
    Reparse();
    Inspector().ExpandAll();
    // After ExpandAll, exactly the nodes that have children are expanded.
    for (const QModelIndex& node : Tree().AllNodes())
        EXPECT_EQ(Tree().isExpanded(node), Tree().Nodes().rowCount(node) > 0)
            << Info(node).Name.toStdString();
    Inspector().CollapseAll();
    for (const QModelIndex& node : Tree().AllNodes())
        EXPECT_FALSE(Tree().isExpanded(node));

    // With auto expand on, a node expands when it becomes current, and the node left stays
    // expanded.
    Inspector().miCodeAutoExpand->trigger();
    Tree().setCurrentIndex(Node("Classes"));
    EXPECT_TRUE(Tree().isExpanded(Node("Classes")));
    Tree().setCurrentIndex(Node("Functions"));
    EXPECT_TRUE(Tree().isExpanded(Node("Functions")));
    EXPECT_TRUE(Tree().isExpanded(Node("Classes"))); // the node left keeps its state
}

TEST_F(InspectorTest, ClosingTheLastDocumentClearsTreeAndModel) {
    Open("shapes.php", kShapes);
    Reparse();
    ASSERT_FALSE(app->CodeModel.Classes().empty());
    // The parse registers area's signature in the shared vocabulary, and closing the document must
    // remove it.
    ASSERT_EQ(app->Vocabulary.FindSignature("area"),
              "int area ( w [, h ] ) - User function - shapes.php");
    Documents->CloseCurrent();
    EXPECT_EQ(TopLevelCount(), 0);
    EXPECT_TRUE(app->CodeModel.Classes().empty());
    EXPECT_EQ(app->Vocabulary.FindSignature("area"), std::nullopt);
    // Every command does nothing now.
    Inspector().ExpandAll();
    Inspector().GotoElement(true);
    Inspector().DeleteNode();
    Inspector().InsertIntoCode();
}

TEST_F(InspectorTest, AParseOfATextChangedMeanwhileIsDroppedAndTheNextPauseParsesAgain) {
    Open("a.php", "<?php\r\n$first = 1;\r\n");
    // One millisecond past the quiet period, so that the handler starts a parse.
    clock.Advance(TCodeInspector::kQuietPeriod + std::chrono::milliseconds(1));
    Inspector().tmUpdateCodeTimer();
    // The parse runs on its own thread: the window has nothing of it yet.
    ASSERT_TRUE(Inspector().Parsing());
    EXPECT_EQ(TopLevelCount(), 0);
    // The text changes while the parse is still running.
    Editor().insertAt("$second = 2;\r\n", 1, 0);
    ReportEdits();
    // Another tick starts nothing while the parse goes on; the new request waits.
    clock.Advance(TCodeInspector::kQuietPeriod + std::chrono::milliseconds(1));
    Inspector().tmUpdateCodeTimer();
    EXPECT_TRUE(app->Reparse.CodeChanged());
    ASSERT_TRUE(WaitForSignal(&Inspector(), &TCodeInspector::ParseEnded));
    // The finished parse saw the old text, so its result is dropped: the tree and the model stay
    // empty.
    EXPECT_EQ(TopLevelCount(), 0);
    EXPECT_TRUE(app->CodeModel.Variables().empty());

    Tick();
    EXPECT_FALSE(app->Reparse.CodeChanged());
    EXPECT_EQ(Info(Node("second")).Line, 2);
    EXPECT_EQ(Info(Node("first")).Line, 3);
    EXPECT_EQ(app->CodeModel.Variables().size(), 2u);
}

TEST_F(InspectorTest, AParseEndingAfterTheLastDocumentClosedLeavesTheTreeEmpty) {
    Open("shapes.php", kShapes);
    clock.Advance(TCodeInspector::kQuietPeriod + std::chrono::milliseconds(1));
    Inspector().tmUpdateCodeTimer();
    ASSERT_TRUE(Inspector().Parsing());
    // The document closes mid-parse, so the late result must not fill the tree or the model.
    Documents->CloseCurrent();
    ASSERT_TRUE(WaitForSignal(&Inspector(), &TCodeInspector::ParseEnded));
    EXPECT_EQ(TopLevelCount(), 0);
    EXPECT_TRUE(app->CodeModel.Classes().empty());
}

TEST(CodeAssistStart, MissingFunctionReferenceIsReportedOverTheShownWindow) {
    TempHome home;
    ScriptedDialogsScope dialogs;
    // The fresh home has no Patterns/phphints.dat, so no hints load and a message naming that path
    // is expected.
    const std::unique_ptr<TApp> app = BuildApp({home.Path()});
    EXPECT_EQ(app->Vocabulary.PhpHints.Count(), 0);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    app->MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->MainForm.get()));
    // The report arrives only after the main window has been shown and events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs->messages,
              QStringList({QString("Не найден файл \"%1\" подсказки работать не будут.\t")
                               .arg(home.File("Patterns/phphints.dat"))}));
}

TEST_F(InspectorTest, InPlaceEditRenamesTheDeclaration) {
    Open("shapes.php", kShapes);
    Reparse();
    Tree().setCurrentIndex(Node("tick"));
    Inspector().EditNode();
    auto* edit = Tree().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText("tock");
    // Return commits the in-place edit, which renames the declaration in the text.
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor().text(4), "function tock() { }\r\n");
    EXPECT_EQ(Node("tock").data().toString(), "tock");
    // Deletes the closed line edit now, so the findChild below cannot find it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Group nodes cannot be edited.
    Tree().setCurrentIndex(Node("Functions"));
    Inspector().EditNode();
    EXPECT_EQ(Tree().viewport()->findChild<QLineEdit*>(), nullptr);
}

TEST_F(InspectorTest, DroppingANodeOnTheEditorInsertsItsName) {
    Open("shapes.php", kShapes + "x");
    Reparse();
    std::unique_ptr<QMimeData> mime(Tree().Nodes().mimeData({Node("area")}));
    DropOnEditor(Editor(), *mime, 12, 1);
    EXPECT_EQ(Editor().text(12), "xarea");
}

TEST_F(InspectorTest, DoubleClickOnANodeGoesToItsName) {
    Open("shapes.php", kShapes);
    Reparse();
    Tree().setExpanded(Node("Classes"), true);
    Tree().setExpanded(Node("Shape"), true);
    QCoreApplication::processEvents();
    const QRect area = Tree().visualRect(Node("area"));
    // The row must lie inside the viewport for the clicks to hit it.
    ASSERT_TRUE(Tree().viewport()->rect().contains(area.center()));
    // A double click is a click, then a second press taken as a double click.
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, area.center());
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, area.center());
    int line = 0, index = 0;
    Editor().getCursorPosition(&line, &index);
    EXPECT_EQ(line, 7);
    EXPECT_EQ(index, 11);
    EXPECT_EQ(Info(Tree().FocusedNode()).Name, "area");
}

TEST_F(InspectorTest, DeletingANodeKeepsTheNodesAfterItAndTheirExpansion) {
    Open("two.php", "<?php\r\nclass A { function a1() { } }\r\n"
                    "class B { function b1() { } function b2() { } }\r\nclass C { }\r\n");
    Reparse();
    const QModelIndex classes = Node("Classes");
    Tree().setExpanded(classes, true);
    Tree().setExpanded(Node("B"), true);
    Tree().setCurrentIndex(Node("A"));
    Inspector().DeleteNode();
    // Class A's declaration is removed, leaving its line empty.
    EXPECT_EQ(Editor().text(1), "\r\n");

    ASSERT_EQ(Tree().Nodes().rowCount(classes), 2);
    const QModelIndex b = Child(classes, 0);
    EXPECT_EQ(Info(b).Name, "B");
    // B moves to row 0, takes the focus, stays expanded and keeps its children under it.
    EXPECT_EQ(Tree().FocusedNode(), b);
    EXPECT_TRUE(Tree().isExpanded(b));
    EXPECT_EQ(b.parent(), classes);
    EXPECT_EQ(Info(Child(b, 1)).Name, "b2");
    EXPECT_EQ(Child(b, 1).parent(), b);
    EXPECT_EQ(Info(Child(classes, 1)).Name, "C");
}

TEST_F(InspectorTest, TheNodeModelStaysConsistentAcrossParsesAndDeletes) {
    // The tester checks the model on every change and fails at once on any inconsistency.
    QAbstractItemModelTester tester(&Tree().Nodes(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    Open("two.php", "<?php\r\nclass A { function a1() { } }\r\n"
                    "class B { function b1() { } function b2() { } function b3() { } }\r\n"
                    "class C { function c1() { } }\r\n");
    Reparse();
    // Persistent indexes must follow their rows as deletions shift them.
    const QPersistentModelIndex b3 = Node("b3");
    const QPersistentModelIndex c1 = Node("c1");
    // A class, then two members of one branch: the rows after each shift up.
    for (const char* name : {"A", "b1", "b2"}) {
        Tree().setCurrentIndex(Node(name));
        Inspector().DeleteNode();
    }
    ASSERT_TRUE(b3.isValid());
    EXPECT_EQ(Info(b3).Name, "b3");
    // With b1 and b2 gone, b3 is row 0 of B; with A gone, C is row 1.
    EXPECT_EQ(b3.row(), 0);
    EXPECT_EQ(Info(b3.parent()).Name, "B");
    ASSERT_TRUE(c1.isValid());
    EXPECT_EQ(Info(c1.parent()).Name, "C");
    EXPECT_EQ(c1.parent().row(), 1);
}

TEST_F(InspectorTest, TheDocumentsSignaturesAreThoseOfTheLastParse) {
    Open("a.php", "<?php\r\nfunction tick($a) { }\r\n");
    Reparse();
    // Lookup ignores case, and an edit keeps the old signature until the next reparse.
    EXPECT_EQ(app->Vocabulary.FindSignature("TICK"), "void tick ( a ) - User function - a.php");
    Editor().insertAt(", $b = 2", 1, 16);
    EXPECT_EQ(app->Vocabulary.FindSignature("tick"), "void tick ( a ) - User function - a.php");
    Reparse();
    EXPECT_EQ(app->Vocabulary.FindSignature("tick"),
              "void tick ( a [, b ] ) - User function - a.php");
    EXPECT_EQ(app->Vocabulary.FindSignature("tock"), std::nullopt);
}
