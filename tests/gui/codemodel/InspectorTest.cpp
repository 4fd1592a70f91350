#include "codemodel/ParseImages.h"
#include "core/php/PHPDefinition.h"
#include "gui/codemodel/CodeFixture.h"
#include "support/EditorDrop.h"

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

QStringList TopNames(TCodeTree& tree) {
    QStringList names;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        names << tree.topLevelItem(i)->text(0);
    return names;
}

} // namespace

TEST_F(InspectorTest, TypingWithShortPausesNeverRebuilds) {
    Open("a.php", "<?php\r\n");
    CaretToEnd();
    for (const char* key : {"$", "a", "b", "="}) {
        Type(key);
        // Each key comes less than the quiet period after the previous one.
        clock.Advance(std::chrono::milliseconds(400));
        Tick();
        EXPECT_EQ(Tree().topLevelItemCount(), 0);
        EXPECT_TRUE(app->Reparse.CodeChanged());
    }
    // Exactly the quiet period is not yet a pause.
    clock.Advance(std::chrono::milliseconds(100));
    Tick();
    EXPECT_TRUE(app->Reparse.CodeChanged());
    clock.Advance(std::chrono::milliseconds(1));
    Tick();
    EXPECT_FALSE(app->Reparse.CodeChanged());
    EXPECT_EQ(TopNames(Tree()),
              QStringList({"Includes", "Constants", "Variables", "Functions", "Classes"}));
    EXPECT_EQ(Node("ab")->Info.Kind, ckVariable);

    // Nothing changed since: the next tick does nothing.
    Tree().clear();
    Tick();
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
}

TEST_F(InspectorTest, EveryChangeTimesATickForTheEndOfItsQuietPeriod) {
    Open("a.php", "<?php\r\n");
    CaretToEnd();
    QTimer& quietEnd = Inspector().tmQuietEnd;
    quietEnd.stop();
    Type("$a");
    ReportEdits();
    ASSERT_TRUE(quietEnd.isActive());
    EXPECT_TRUE(quietEnd.isSingleShot());
    EXPECT_GT(quietEnd.intervalAsDuration(), TCodeInspector::kQuietPeriod);
    // Its tick is the timer's: it re-parses once the period is over.
    clock.Advance(quietEnd.intervalAsDuration());
    quietEnd.stop();
    Inspector().tmUpdateCodeTimer();
    ASSERT_TRUE(WaitForSignal(&Inspector(), &TCodeInspector::ParseEnded));
    EXPECT_EQ(Node("a")->Info.Kind, ckVariable);
}

TEST_F(InspectorTest, RebuildKeepsExpansionSelectionAndScroll) {
    Open("shapes.php", kShapes + "class Shape { }\r\n");
    Reparse();
    Node("Classes")->setExpanded(true);
    Node("Shape")->setExpanded(true);
    Tree().setCurrentItem(Node("area"));
    ASSERT_EQ(Node("area")->Info.Line, 8);

    Editor().insertAt("\r\n\r\n\r\n", 0, 0);
    Reparse();
    TCodeItem* area = Tree().FocusedNode();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Info.Name, "area");
    EXPECT_EQ(area->Info.Line, 11);
    EXPECT_TRUE(area->isSelected());
    // Expansion is kept by name: both classes called Shape are expanded.
    QTreeWidgetItem* classes = Node("Classes");
    EXPECT_TRUE(classes->isExpanded());
    ASSERT_EQ(classes->childCount(), 2);
    EXPECT_TRUE(classes->child(0)->isExpanded());
    EXPECT_TRUE(classes->child(1)->isExpanded());
    EXPECT_FALSE(Node("Functions")->isExpanded());
}

TEST_F(InspectorTest, RebuildKeepsTheScrollOffset) {
    QByteArray text = "<?php\r\n";
    for (int i = 0; i < 200; ++i)
        text += "$v" + QByteArray::number(i) + " = " + QByteArray::number(i) + ";\r\n";
    Open("many.php", text);
    Reparse();
    Node("Variables")->setExpanded(true);
    QCoreApplication::processEvents();
    QScrollBar* scroll = Tree().verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 100);
    scroll->setValue(100);
    Editor().insertAt("$v999 = 1;\r\n", 1, 0);
    Reparse();
    QCoreApplication::processEvents();
    EXPECT_EQ(scroll->value(), 100);
}

TEST_F(InspectorTest, NodesShowTheirKindsPictureAndTheirNameOrHintAsTip) {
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
        TCodeItem* item = Node(node.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->toolTip(0), node.tip);
        // One picture per kind, shared by every node of it.
        EXPECT_EQ(item->icon(0).cacheKey(), ImgParseIcons()[node.kind].cacheKey());
    }
}

TEST_F(InspectorTest, RenameChangesOnlyTheDeclaration) {
    Open("shapes.php", kShapes + "tick();\r\n");
    Reparse();
    const QString before = Editor().text();
    for (const QString& same : {QString(), QString("tick")}) {
        Inspector().vtCodeNewText(Node("tick"), same);
        EXPECT_EQ(Editor().text(), before);
        EXPECT_FALSE(Editor().isUndoAvailable());
    }

    Inspector().vtCodeNewText(Node("tick"), "tock");
    EXPECT_EQ(Editor().text(4), "function tock() { }\r\n");
    EXPECT_EQ(Editor().text(12), "tick();");
    EXPECT_EQ(Editor().selectedText(), "tock");
    EXPECT_EQ(Node("tock")->Info.Kind, ckFunction);
    // One undo step brings the old name back.
    Editor().undo();
    EXPECT_EQ(Editor().text(), before);
}

TEST_F(InspectorTest, DeleteRemovesTheElementsTextOnly) {
    Open("shapes.php", kShapes);
    Reparse();
    Tree().setCurrentItem(Node("sides"));
    Inspector().DeleteNode();
    EXPECT_EQ(Editor().text(6), "  var ; // edges\r\n");
    // The next sibling took the focus.
    EXPECT_EQ(Tree().FocusedNode()->Info.Name, "area");

    // The only child of its group leaves no selection.
    Tree().setCurrentItem(Node("total"));
    Inspector().DeleteNode();
    EXPECT_EQ(Editor().text(3), ";\r\n");
    EXPECT_EQ(Tree().FocusedNode(), nullptr);
    EXPECT_TRUE(Tree().selectedItems().isEmpty());

    // A group node deletes nothing.
    const QString before = Editor().text();
    Tree().setCurrentItem(Node("Classes"));
    Inspector().DeleteNode();
    EXPECT_EQ(Editor().text(), before);
}

TEST_F(InspectorTest, GoToMovesTheCaretToTheName) {
    Open("shapes.php", kShapes);
    Reparse();
    Editor().setCursorPosition(0, 0);
    Tree().setCurrentItem(Node("Shape"));
    // Double click and Enter only toggle a node with children.
    Inspector().GotoElement(false);
    EXPECT_EQ(CaretIndex(), 0);
    Inspector().GotoElement(true);
    int line = 0, index = 0;
    Editor().getCursorPosition(&line, &index);
    EXPECT_EQ(line, 5);
    EXPECT_EQ(index, 6);

    Tree().setCurrentItem(Node("area"));
    QTest::keyClick(&Tree(), Qt::Key_Return);
    Editor().getCursorPosition(&line, &index);
    EXPECT_EQ(line, 7);
    EXPECT_EQ(index, 11);
}

TEST_F(InspectorTest, JumpsCountCharactersOutsideTheBasicPlaneOnce) {
    Open("emoji.php", "<?php\n$face = '😀'; // кот 😀😀\n"
                      "function tick() { }\r\n"
                      "$s = '😀'; function tock() { }\n");
    Reparse();
    Tree().setCurrentItem(Node("tock"));
    Inspector().GotoElement(true);
    EXPECT_EQ(TEditorPositions(Editor()).Caret(), (TTextPosition{3, 19}));

    Inspector().vtCodeNewText(Node("tick"), "tack");
    EXPECT_EQ(Editor().text(2), "function tack() { }\r\n");
    Tree().setCurrentItem(Node("tock"));
    Inspector().DeleteNode();
    EXPECT_EQ(Editor().text(3), "$s = '😀'; ");
}

TEST_F(InspectorTest, InsertReplacesTheSelectionWithTheName) {
    Open("a.php", kShapes + "xx yy");
    Reparse();
    Editor().setSelection(12, 0, 12, 2);
    Tree().setCurrentItem(Node("Shape"));
    Inspector().InsertIntoCode();
    EXPECT_EQ(Editor().text(12), "Shape yy");
    Tree().setCurrentItem(Node("Functions"));
    Inspector().InsertIntoCode();
    EXPECT_EQ(Editor().text(12), "ShapeFunctions yy");
}

TEST_F(InspectorTest, SearchBoxBoldsNamesBeginningWithItsText) {
    Open("shapes.php", kShapes);
    Reparse();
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
    const Qt::ItemFlags element = Node("area")->flags();
    EXPECT_TRUE(element & Qt::ItemIsEditable);
    EXPECT_TRUE(element & Qt::ItemIsDragEnabled);
    const Qt::ItemFlags group = Node("Functions")->flags();
    EXPECT_FALSE(group & Qt::ItemIsEditable);
    EXPECT_FALSE(group & Qt::ItemIsDragEnabled);
    std::unique_ptr<QMimeData> mime(Tree().DragData(Node("area")));
    EXPECT_EQ(mime->text(), "area");
}

TEST_F(InspectorTest, ExpandCollapseAllAndAutoExpand) {
    Open("shapes.php", kShapes);
    Reparse();
    Inspector().ExpandAll();
    for (TCodeItem* node : Tree().AllNodes())
        EXPECT_EQ(node->isExpanded(), node->childCount() > 0) << node->Info.Name.toStdString();
    Inspector().CollapseAll();
    for (TCodeItem* node : Tree().AllNodes())
        EXPECT_FALSE(node->isExpanded());

    Inspector().miCodeAutoExpand->trigger();
    Tree().setCurrentItem(Node("Classes"));
    EXPECT_TRUE(Node("Classes")->isExpanded());
    Tree().setCurrentItem(Node("Functions"));
    EXPECT_TRUE(Node("Functions")->isExpanded());
    EXPECT_TRUE(Node("Classes")->isExpanded()); // the node left keeps its state
}

TEST_F(InspectorTest, ClosingTheLastDocumentClearsTreeAndModel) {
    Open("shapes.php", kShapes);
    Reparse();
    ASSERT_FALSE(app->CodeModel.Classes().empty());
    ASSERT_EQ(app->Vocabulary.DocumentHints.Find("area"),
              "int area ( w [, h ] ) - User function - shapes.php");
    Documents->CloseCurrent();
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_TRUE(app->CodeModel.Classes().empty());
    // Every command does nothing now.
    Inspector().ExpandAll();
    Inspector().GotoElement(true);
    Inspector().DeleteNode();
    Inspector().InsertIntoCode();
}

TEST_F(InspectorTest, AParseOfATextChangedMeanwhileIsDroppedAndTheNextPauseParsesAgain) {
    Open("a.php", "<?php\r\n$first = 1;\r\n");
    clock.Advance(TCodeInspector::kQuietPeriod + std::chrono::milliseconds(1));
    Inspector().tmUpdateCodeTimer();
    // The parse runs on its own thread: the window has nothing of it yet.
    ASSERT_TRUE(Inspector().Parsing());
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    Editor().insertAt("$second = 2;\r\n", 1, 0);
    ReportEdits();
    // Another tick starts nothing while the parse goes on; the new request waits.
    clock.Advance(TCodeInspector::kQuietPeriod + std::chrono::milliseconds(1));
    Inspector().tmUpdateCodeTimer();
    EXPECT_TRUE(app->Reparse.CodeChanged());
    ASSERT_TRUE(WaitForSignal(&Inspector(), &TCodeInspector::ParseEnded));
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_TRUE(app->CodeModel.Variables().empty());

    Tick();
    EXPECT_FALSE(app->Reparse.CodeChanged());
    EXPECT_EQ(Node("second")->Info.Line, 2);
    EXPECT_EQ(Node("first")->Info.Line, 3);
    EXPECT_EQ(app->CodeModel.Variables().size(), 2u);
}

TEST_F(InspectorTest, AParseEndingAfterTheLastDocumentClosedLeavesTheTreeEmpty) {
    Open("shapes.php", kShapes);
    clock.Advance(TCodeInspector::kQuietPeriod + std::chrono::milliseconds(1));
    Inspector().tmUpdateCodeTimer();
    ASSERT_TRUE(Inspector().Parsing());
    Documents->CloseCurrent();
    ASSERT_TRUE(WaitForSignal(&Inspector(), &TCodeInspector::ParseEnded));
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_TRUE(app->CodeModel.Classes().empty());
}

TEST(CodeAssistStart, MissingFunctionReferenceIsReportedOverTheShownWindow) {
    TempHome home;
    ScriptedDialogsScope dialogs;
    const std::unique_ptr<TApp> app = BuildApp({home.Path()});
    EXPECT_EQ(app->Vocabulary.PhpHints.Count(), 0);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    app->MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->MainForm.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs->messages,
              QStringList({QString("Не найден файл \"%1\" подсказки работать не будут.\t")
                               .arg(home.File("Patterns/phphints.dat"))}));
}

TEST_F(InspectorTest, InPlaceEditRenamesTheDeclaration) {
    Open("shapes.php", kShapes);
    Reparse();
    Tree().setCurrentItem(Node("tick"));
    Inspector().EditNode();
    auto* edit = Tree().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText("tock");
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor().text(4), "function tock() { }\r\n");
    EXPECT_EQ(Node("tock")->text(0), "tock");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Group nodes cannot be edited.
    Tree().setCurrentItem(Node("Functions"));
    Inspector().EditNode();
    EXPECT_EQ(Tree().viewport()->findChild<QLineEdit*>(), nullptr);
}

TEST_F(InspectorTest, DroppingANodeOnTheEditorInsertsItsName) {
    Open("shapes.php", kShapes + "x");
    Reparse();
    std::unique_ptr<QMimeData> mime(Tree().DragData(Node("area")));
    DropOnEditor(Editor(), *mime, 12, 1);
    EXPECT_EQ(Editor().text(12), "xarea");
}
