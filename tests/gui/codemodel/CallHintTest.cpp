#include "gui/codemodel/CodeFixture.h"

#include "codemodel/CallHints.h"
#include "codemodel/EditorAccess.h"
#include "codemodel/HintParam.h"
#include "codemodel/HoverHint.h"
#include "codemodel/IconHintX.h"
#include "documents/EditorPositions.h"

#include <QApplication>

namespace {

class CallHintTest : public CodeFixture {
protected:
    void SetUp() override {
        Open("a.php", "<?php\r\n\r\n");
        CaretToEnd();
    }
};

} // namespace

TEST_F(CallHintTest, FollowsTheCaretFromParameterToParameter) {
    Type("strlen(");
    ASSERT_TRUE(ParamHint().Showing);
    EXPECT_TRUE(ParamHint().isVisible());
    EXPECT_EQ(ParamHint().ReturnPart, "int ");
    EXPECT_EQ(ParamHint().NamePart, " strlen ");
    EXPECT_EQ(ParamHint().Description, "Core");
    EXPECT_EQ(ParamHint().CurrentParam, 1);
    EXPECT_EQ(ParamHint().ParamsCurrent, "string $string ");

    // Above the line, its left edge at the character after "(".
    const QPoint at = TEditorPositions(Editor()).ScreenPoint({1, 7});
    EXPECT_EQ(ParamHint().geometry().topLeft(), QPoint(at.x(), at.y() - LineHeight(Editor()) - 20));
    EXPECT_EQ(ParamHint().height(), 35);

    // Past the only parameter nothing is bold.
    Type("$s,");
    EXPECT_TRUE(ParamHint().Showing);
    EXPECT_EQ(ParamHint().CurrentParam, 2);
    EXPECT_EQ(ParamHint().ParamsCurrent, "");
    EXPECT_EQ(ParamHint().ParamsBefore, ParamHint().ParamsPart);

    Key(Qt::Key_Up);
    EXPECT_FALSE(ParamHint().Showing);
    EXPECT_FALSE(ParamHint().isVisible());
}

TEST_F(CallHintTest, FollowsTheInnermostCallAroundTheCaret) {
    Type("substr(trim(");
    ASSERT_TRUE(ParamHint().Showing);
    EXPECT_EQ(ParamHint().NamePart, " trim ");
    Type("$s, 2");
    EXPECT_EQ(ParamHint().CurrentParam, 2);
    // Out of trim's parentheses the caret is in substr's second argument.
    Type("), ");
    ASSERT_TRUE(ParamHint().Showing);
    EXPECT_EQ(ParamHint().NamePart, " substr ");
    EXPECT_EQ(ParamHint().CurrentParam, 2);
    EXPECT_EQ(ParamHint().ParamsCurrent, "int $offset ");
    const QPoint at = TEditorPositions(Editor()).ScreenPoint({1, 7});
    EXPECT_EQ(ParamHint().geometry().topLeft(), QPoint(at.x(), at.y() - LineHeight(Editor()) - 20));
    // Back into trim with the caret: the hint goes with it.
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Left);
    EXPECT_EQ(ParamHint().NamePart, " trim ");
    EXPECT_EQ(ParamHint().CurrentParam, 2);
    // Parentheses without a name keep the call around them.
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Right);
    Type("($a");
    EXPECT_EQ(ParamHint().NamePart, " substr ");
    // A call without a signature inside hides the hint.
    Type(", nosuchfunction(");
    EXPECT_FALSE(ParamHint().Showing);
}

TEST_F(CallHintTest, OpensAfterCharactersOutsideTheBasicPlane) {
    Editor().insert("$s = '😀😀'; ");
    CaretToEnd();
    Type("strlen(");
    ASSERT_TRUE(ParamHint().Showing);
    // The character after "(": 2 emoji and 16 other characters into the line.
    const QPoint at = TEditorPositions(Editor()).ScreenPoint({1, 18});
    EXPECT_EQ(ParamHint().geometry().topLeft(), QPoint(at.x(), at.y() - LineHeight(Editor()) - 20));
}

TEST_F(CallHintTest, OpensFarDownALongTextAndFollowsACallOverSeveralLines) {
    QString lines;
    for (int i = 0; i < 1000; ++i)
        lines += QStringLiteral("$v%1 = %1;\r\n").arg(i);
    Editor().insert(lines);
    CaretToEnd();
    Type("str_repeat(");
    ASSERT_TRUE(ParamHint().Showing);
    const QPoint at = TEditorPositions(Editor()).ScreenPoint({1001, 11});
    EXPECT_EQ(ParamHint().geometry().topLeft(), QPoint(at.x(), at.y() - LineHeight(Editor()) - 20));
    // The arguments go on on the next line; Ctrl+Shift+Space finds the call there.
    Type("$s,");
    Key(Qt::Key_Return);
    CodeAssist().ShowCallHint();
    ASSERT_TRUE(ParamHint().Showing);
    EXPECT_EQ(ParamHint().CurrentParam, 2);
}

TEST_F(CallHintTest, BoldPartMovesToTheNextParameterAndLeavesWithTheCaret) {
    Type("str_repeat(");
    ASSERT_TRUE(ParamHint().Showing);
    EXPECT_EQ(ParamHint().ParamsCurrent, "string $string");
    Type("$s, ");
    EXPECT_EQ(ParamHint().ParamsCurrent, "int $times ");
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(ParamHint().ParamsCurrent, "string $string");
    for (int i = 0; i < 2; ++i)
        Key(Qt::Key_Left);
    EXPECT_TRUE(ParamHint().Showing);
    // Left of the "(" the caret is outside the call.
    Key(Qt::Key_Left);
    EXPECT_FALSE(ParamHint().Showing);
}

TEST_F(CallHintTest, NoHintForAnUnknownNameOrASpaceBeforeTheParenthesis) {
    Editor().append("function foo($a) { }\r\n");
    Reparse();
    CaretToEnd();
    Type("foo (");
    EXPECT_FALSE(ParamHint().Showing);
    Type("nosuchfunction(");
    EXPECT_FALSE(ParamHint().Showing);
    Type("foo(");
    EXPECT_TRUE(ParamHint().Showing);
    EXPECT_EQ(ParamHint().Description, "User function - a.php");
}

TEST_F(CallHintTest, CtrlShiftSpaceOpensTheHintForTheCallAtTheCaret) {
    Editor().insert("max(1, 2)");
    Editor().setCursorPosition(1, 8);
    EXPECT_FALSE(ParamHint().Showing);
    CodeAssist().ShowCallHint();
    ASSERT_TRUE(ParamHint().Showing);
    EXPECT_EQ(ParamHint().CurrentParam, 2);
}

TEST_F(CallHintTest, HoverHintAfterTheMouseRestedOnAFunctionName) {
    Editor().insert("echo strlen($s);");
    window.show();
    QApplication::setActiveWindow(&window);
    Editor().setFocus();
    ASSERT_TRUE(Editor().hasFocus());

    THoverHint& hover = CodeAssist().HoverHint();
    // The test plays the ticks itself, with a mouse position of its own.
    hover.tmHint.stop();
    const QPoint onName = TEditorPositions(Editor()).ScreenPoint({1, 7});
    const QPoint mouse = onName + QPoint(1, LineHeight(Editor()) / 2);
    // Ctrl belongs to go to definition.
    hover.Tick(mouse, true);
    hover.Tick(mouse, true);
    EXPECT_FALSE(IconHint().Showing);

    hover.Tick(mouse, false);
    EXPECT_FALSE(IconHint().Showing);
    hover.Tick(mouse, false);
    ASSERT_TRUE(IconHint().Showing);
    EXPECT_EQ(IconHint().NamePart, " strlen ");
    const QPoint start = TEditorPositions(Editor()).ScreenPoint({1, 5});
    EXPECT_EQ(IconHint().geometry().topLeft(),
              QPoint(start.x(), start.y() - LineHeight(Editor()) - 20));

    hover.Tick(mouse + QPoint(3, 0), false);
    EXPECT_FALSE(IconHint().Showing);

    // With the call hint showing no hover hint opens.
    CaretToEnd();
    Editor().setCursorPosition(1, 12);
    CodeAssist().ShowCallHint();
    ASSERT_TRUE(ParamHint().Showing);
    hover.Tick(mouse, false);
    hover.Tick(mouse, false);
    EXPECT_FALSE(IconHint().Showing);
}
