/*
 * Tests the code completion list by typing into a real editor. Each test opens a small PHP
 * document and reparses it so the code model knows its class, property and variables. It then
 * types keys and checks which inserts the list shows and what text ends up in the editor.
 * TriggerTimer runs the trigger timer's handler directly, so no test waits on real time;
 * Ctrl+Space opens the list at once. Choosing an entry replaces the typed token, and choosing a
 * function also opens the parameter hint.
 */
#include "gui/codemodel/CodeFixture.h"

#include "codemodel/CodeCompletion.h"
#include "codemodel/HintParam.h"
#include "core/codemodel/CodeAroundCaret.h"

#include <QListWidget>
#include <QScrollBar>

namespace {

// Every test starts from this text: one global $g and a class with one property and one
// two-parameter method. The trailing empty line means that after CaretToEnd, LastLine reads only
// what the test typed.
const QByteArray kShapes = "<?php\r\n"
                           "$g = 1;\r\n"
                           "class Shape {\r\n"
                           "  var $sides = 4;\r\n"
                           "  function area($w, $h = 1) { return $w * $h; }\r\n"
                           "}\r\n\r\n";

class CompletionTest : public CodeFixture {
protected:
    // The reparse must come before any typing, or the list could not offer Shape, area() or
    // $sides.
    void SetUp() override {
        Open("shapes.php", kShapes);
        Reparse();
        CaretToEnd();
    }
    TCodeCompletion& List() { return CodeAssist().scpCode(); }
    // The trigger timer ran out.
    void TriggerTimer() {
        // An ASSERT here returns only from this helper, not from the calling test, so the caller's
        // next ASSERT_TRUE(IsOpen) is what stops a test when the timer was never armed.
        ASSERT_TRUE(List().tmTrigger.isActive());
        EXPECT_EQ(List().tmTrigger.interval(), 100);
        List().tmTriggerTimer();
    }
    // The caret sits on this line after SetUp, and nothing follows it, so the returned text
    // carries no line break.
    QString LastLine() { return Editor().text(Editor().lines() - 1); }
};

} // namespace

TEST_F(CompletionTest, DollarOffersVariablesAndPropertiesOnly) {
    // "$" alone does not open the list; it only arms the timer, and the list opens once the
    // handler runs.
    Type("$");
    EXPECT_FALSE(List().IsOpen());
    TriggerTimer();
    ASSERT_TRUE(List().IsOpen());
    const QStringList inserts = List().VisibleInserts();
    // Every offered entry starts with "$": the global, the class property written with its dollar,
    // and superglobals.
    for (const QString& insert : inserts)
        EXPECT_TRUE(insert.startsWith(u'$')) << insert.toStdString();
    EXPECT_TRUE(inserts.contains("$sides"));
    EXPECT_TRUE(inserts.contains("$g"));
    EXPECT_TRUE(inserts.contains("$_GET"));

    // The filter ignores case: "$SI" leaves only "$sides", and Return replaces the whole typed
    // token with it.
    Type("SI");
    EXPECT_EQ(List().VisibleInserts(), QStringList({"$sides"}));
    Key(Qt::Key_Return);
    EXPECT_FALSE(List().IsOpen());
    EXPECT_EQ(LastLine(), "$sides");
}

TEST_F(CompletionTest, TheListOpensAtItsFirstEntrySelected) {
    // A list filtered far down before leaves its scroll behind.
    Type("$o->");
    TriggerTimer();
    Type("str");
    Key(Qt::Key_Escape);
    Key(Qt::Key_Return);
    Type("$");
    TriggerTimer();
    ASSERT_TRUE(List().IsOpen());
    // Both the completion's own CurrentRow and the QListWidget's current item, selection and
    // scroll are checked, so the two must agree.
    auto* rows = List().findChild<QListWidget*>();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(List().CurrentRow(), 0);
    QListWidgetItem* first = rows->currentItem();
    ASSERT_NE(first, nullptr);
    // Each item keeps its insert text under Qt::UserRole + 1, which ties the widget row to
    // VisibleInserts.
    EXPECT_EQ(first->data(Qt::UserRole + 1).toString(), List().VisibleInserts().first());
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(rows->visualItemRect(first).top(), 0); // at the top of the view
    EXPECT_EQ(rows->verticalScrollBar()->value(), 0);
    QCoreApplication::processEvents(); // the list lays itself out again: it stays at the top
    EXPECT_EQ(rows->verticalScrollBar()->value(), 0);
    EXPECT_EQ(rows->visualItemRect(first).top(), 0); // at the top of the view
    // Down moving from row 0 to row 1 shows the selection really started on the first row.
    Key(Qt::Key_Down);
    EXPECT_EQ(List().CurrentRow(), 1);
}

TEST_F(CompletionTest, TokenAfterCharactersOutsideTheBasicPlane) {
    // Each emoji is two UTF-16 units, but the token "$SI" must still be found and replaced after
    // them with the prefix left intact.
    Editor().insert("'😀😀' ");
    CaretToEnd();
    Type("$");
    TriggerTimer();
    ASSERT_TRUE(List().IsOpen());
    Type("SI");
    EXPECT_EQ(List().VisibleInserts(), QStringList({"$sides"}));
    Key(Qt::Key_Return);
    EXPECT_EQ(LastLine(), "'😀😀' $sides");
}

TEST_F(CompletionTest, ArrowOpensTheWholeListAndLettersFilterIt) {
    Type("$o->");
    TriggerTimer();
    ASSERT_TRUE(List().IsOpen());
    // After "->" the list shows the document's four names first, then every CompletionLite word,
    // so 4 plus that size in all.
    EXPECT_EQ(List().VisibleInserts().size(), 4 + app->Vocabulary.CompletionLite.size());
    EXPECT_EQ(List().VisibleInserts().mid(0, 4), QStringList({"Shape", "area()", "$sides", "$g"}));
    // "ar" puts area() first but keeps library names such as array_map() that share the prefix.
    Type("ar");
    EXPECT_EQ(List().VisibleInserts().first(), "area()");
    EXPECT_TRUE(List().VisibleInserts().contains("array_map()"));
    // Escape closes the list without choosing, leaving the typed text as it was.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(List().IsOpen());
    EXPECT_EQ(LastLine(), "$o->ar");
}

TEST_F(CompletionTest, ChoosingAFunctionPutsTheCaretInsideAndOpensTheHint) {
    Type("ar");
    // Ctrl+Space opens the list immediately, with no trigger timer involved.
    Key(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(List().IsOpen());
    EXPECT_EQ(List().CurrentRow(), 0);
    EXPECT_EQ(List().VisibleInserts().first(), "area()");
    Key(Qt::Key_Tab);
    EXPECT_EQ(LastLine(), "area()");
    int line = 0, index = 0;
    Editor().getCursorPosition(&line, &index);
    // Index 5 is just past "area(" in "area()", so the caret lands between the parentheses and the
    // hint starts on the first parameter "w ".
    EXPECT_EQ(index, 5);
    ASSERT_TRUE(ParamHint().Showing);
    EXPECT_EQ(ParamHint().Description, "User function - shapes.php");
    EXPECT_EQ(ParamHint().ParamsCurrent, "w ");
}

TEST_F(CompletionTest, ChoosingAClassInsertsItsNameOnly) {
    Type("Sh");
    Key(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(List().VisibleInserts().first(), "Shape");
    // The display text wraps the kind and name in formatting markup, while the insert is the bare
    // name; Return inserts only that and opens no hint.
    EXPECT_EQ(List().VisibleDisplays().first(),
              "\\image{2}\\color{clTeal} class  \\color{0}\\column{}\\style{+B} "
              "Shape\\style{-B} (3)");
    Key(Qt::Key_Return);
    EXPECT_EQ(LastLine(), "Shape");
    EXPECT_FALSE(ParamHint().Showing);
}

TEST_F(CompletionTest, EndCharacterChoosesAndIsTypedAfter) {
    Type("$");
    TriggerTimer();
    // The space chooses $sides, is then typed after it, and the list closes.
    Type("si ");
    EXPECT_FALSE(List().IsOpen());
    EXPECT_EQ(LastLine(), "$sides ");

    Type("str_repe");
    Key(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(List().VisibleInserts(), QStringList({"str_repeat()"}));
    // "(" after a call keeps the one pair of parentheses it brought.
    Type("(");
    // The typed "(" is not doubled: the call keeps the single pair of parentheses from the insert,
    // and the hint opens.
    EXPECT_EQ(LastLine(), "$sides str_repeat()");
    EXPECT_TRUE(ParamHint().Showing);
}

TEST_F(CompletionTest, TheTimerOpensNothingOnceTheTriggersTokenWasTypedPast) {
    // Keys typed while the window was busy can come before the timer's turn.
    Type("$g + ");
    // " + " moves the caret past the token the "$" started, so when the handler finally runs it
    // opens nothing.
    ASSERT_TRUE(List().tmTrigger.isActive());
    List().tmTriggerTimer();
    EXPECT_FALSE(List().IsOpen());
    Type("$g");
    TriggerTimer();
    // Matching ignores case, and the exact name "$g" comes before "$GLOBALS".
    EXPECT_EQ(List().VisibleInserts(), QStringList({"$g", "$GLOBALS"}));
}

TEST_F(CompletionTest, ATriggerTypedOverASelectionCountsFromWhereTheSelectionStarts) {
    // Selects the character just before the caret and types over it, so the trigger replaces a
    // selection.
    const auto typeOverLastCharacter = [this](const QString& typed) {
        TEditorPositions positions(Editor());
        const TTextPosition caret = positions.Caret();
        positions.Select({{caret.Line, caret.Column - 1}, caret});
        Type(typed);
    };
    Type("Shape:x");
    // "x" replaced by ":" gives "Shape::", which must arm the timer counted from where the
    // selection started.
    typeOverLastCharacter(":");
    EXPECT_EQ(LastLine(), "Shape::");
    EXPECT_TRUE(List().tmTrigger.isActive());
    // Stopped so this "::" trigger cannot fire into the next step.
    List().tmTrigger.stop();

    Type(" x");
    // The "x" after the space becomes "$", which opens the list once the timer runs.
    typeOverLastCharacter("$");
    TriggerTimer();
    EXPECT_TRUE(List().IsOpen());
}

TEST_F(CompletionTest, KeysTypedAheadOfTheEditorsCaretReportFilterBeforeChoosing) {
    // The editor reports caret moves when it paints, which fast typing runs ahead of.
    const struct {
        QString typed;
        QString line;
    } cases[] = {{"si ", "$sides "}, {"gx ", "$gx "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each case starts on a fresh line so LastLine holds only that case's text.
        Editor().append("\r\n");
        CaretToEnd();
        Type("$");
        TriggerTimer();
        ASSERT_TRUE(List().IsOpen());
        {
            const QSignalBlocker unpainted(&Editor());
            QTest::keyClicks(&Editor(), c.typed);
        }
        // Delivers the queued key handling before the line is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(LastLine(), c.line);
        // Closing resets the list so the next case opens it anew.
        List().Close();
    }
}

TEST_F(CompletionTest, NavigationKeysMoveTheSelection) {
    Type("$");
    TriggerTimer();
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    // Two Downs from row 0 reach row 2 and Up returns to row 1; keypad Enter then chooses like
    // Return.
    EXPECT_EQ(List().CurrentRow(), 2);
    Key(Qt::Key_Up);
    EXPECT_EQ(List().CurrentRow(), 1);
    const QString chosen = List().VisibleInserts()[1];
    Key(Qt::Key_Enter);
    EXPECT_EQ(LastLine(), chosen);
}

TEST_F(CompletionTest, NothingMatchingClosesTheList) {
    Type("$");
    TriggerTimer();
    // No entry starts with "$zzz", so the list closes by itself and the typed text stays.
    Type("zzz");
    EXPECT_FALSE(List().IsOpen());
    EXPECT_EQ(LastLine(), "$zzz");
}

TEST_F(CompletionTest, InALongDocumentTheClassAroundTheCaretIsReadAndTheCallHintToo) {
    // More lines above the class than are read around the caret; namespaced, so its import
    // comes from the last re-parse.
    QByteArray text = "<?php\r\nnamespace Geo;\r\nuse Geo\\Shape as Figure;\r\n";
    // The filler pushes the class further above the caret than kLinesAboveCaret, the lines read
    // around the caret.
    for (int i = 0; i < kLinesAboveCaret + 100; ++i)
        text += "$filler" + QByteArray::number(i) + " = " + QByteArray::number(i) + ";\r\n";
    text += "class Shape {\r\n"
            "  function area($w, $h = 1) { return $w * $h; }\r\n"
            "  function grow(Figure $other) {\r\n"
            "    \r\n"
            "  }\r\n"
            "  var $sides = 4;\r\n"
            "}\r\n";
    Open("long.php", text);
    Reparse();
    Editor().setCursorPosition(Editor().lines() - 4, 4); // in grow()
    Type("$other->");
    TriggerTimer();
    ASSERT_TRUE(List().IsOpen());
    // $other is typed Figure, imported by "use" as Geo\Shape, so "->" offers Shape's members, with
    // the property shown without its dollar.
    EXPECT_EQ(List().VisibleInserts(), QStringList({"area()", "grow()", "sides"}));
    Key(Qt::Key_Escape);

    Type("area(");
    // The call hint is shown explicitly after the typed "area(".
    CodeAssist().CallHints().Show(Editor());
    ASSERT_TRUE(ParamHint().Showing);
    EXPECT_EQ(ParamHint().NamePart, " area ");
    EXPECT_EQ(ParamHint().Description, "User function - long.php");
}
