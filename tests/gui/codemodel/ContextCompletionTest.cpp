/*
 * Tests completion and the inspector on a two-file project. Model.php is written into the home
 * folder, and User.php, which requires it and extends Model, is opened and reparsed, so the model
 * holds the inherited members. The caret helpers put typing inside hello()'s body or on a new
 * top-level line after the class. TriggerTimer asserts the list's timer was armed and then runs
 * its handler directly. The checks cover which members each context offers and in what order, the
 * call hint for a typed parameter, and the kinds and order of inspector nodes.
 */
#include "gui/codemodel/CodeFixture.h"

#include "codemodel/CodeCompletion.h"
#include "codemodel/HintParam.h"

namespace {

const QByteArray kModel = "<?php\r\n"
                          "namespace App;\r\n"
                          "abstract class Model {\r\n"
                          "    protected array $attributes = [];\r\n"
                          "    public function save(bool $touch = true): bool { return true; }\r\n"
                          "}\r\n";

const QByteArray kUser = "<?php\r\n"
                         "namespace App;\r\n"
                         "require_once __DIR__ . '/Model.php';\r\n"
                         "class User extends Model {\r\n"
                         "    public function greet(string $greeting): string { return ''; }\r\n"
                         "    protected function secret() {}\r\n"
                         "    private function hidden() {}\r\n"
                         "    public function hello($name) {\r\n"
                         "        $count = 1;\r\n"
                         "        \r\n"
                         "    }\r\n"
                         "    public const ROLE = 'user';\r\n"
                         "    public static function make(): static { return new static(); }\r\n"
                         "}\r\n";

// The code list over a class whose parent comes from a file included by its folder.
class ContextCompletionTest : public CodeFixture {
protected:
    void SetUp() override {
        // Model.php must exist before User.php is parsed, because User's parent is read from it.
        home.Write("Model.php", kModel);
        Open("User.php", kUser);
        Reparse();
    }
    TCodeCompletion& List() { return CodeAssist().scpCode(); }
    void TriggerTimer() {
        ASSERT_TRUE(List().tmTrigger.isActive());
        List().tmTriggerTimer();
    }
    // The caret on the empty line of hello()'s body.
    void CaretInMethod() { TEditorPositions(Editor()).SetCaret({9, 8}); }
    // Appends code after the class and moves the caret to the end; no reparse follows.
    void CaretAtTopLevel(const QString& code) {
        Editor().append(code);
        CaretToEnd();
    }
};

} // namespace

TEST_F(ContextCompletionTest, DollarInsideAMethodOffersItsParameterFirst) {
    CaretInMethod();
    Type("$");
    TriggerTimer();
    ASSERT_TRUE(List().IsOpen());
    const QStringList inserts = List().VisibleInserts();
    ASSERT_GE(inserts.size(), 3);
    // Inside hello(), the list offers the parameter first, then the local, then $this, ahead of
    // superglobals.
    EXPECT_EQ(inserts.mid(0, 3), QStringList({"$name", "$count", "$this"}));
    EXPECT_TRUE(inserts.contains("$_GET"));
    // Properties are reached through $this there.
    EXPECT_FALSE(inserts.contains("$attributes"));
    // The first entry's display opens with picture 11.
    EXPECT_TRUE(List().VisibleDisplays().first().startsWith("\\image{11}"));
}

TEST_F(ContextCompletionTest, ThisArrowOffersInheritedMethodsAndTheClassesOwnPrivateOnes) {
    CaretInMethod();
    Type("$this->");
    TriggerTimer();
    ASSERT_TRUE(List().IsOpen());
    const QStringList inserts = List().VisibleInserts();
    // Through $this, User's own methods come in declaration order, with protected and private ones
    // included. Model's save() and its protected property, written without a dollar, follow; ROLE
    // and the static make() are absent.
    EXPECT_EQ(inserts,
              QStringList({"greet()", "secret()", "hidden()", "hello()", "save()", "attributes"}));
}

TEST_F(ContextCompletionTest, ArrowOnANewObjectOffersItsPublicMethodsOnly) {
    CaretAtTopLevel("$u = new User();\r\n");
    Type("$u->");
    TriggerTimer();
    ASSERT_TRUE(List().IsOpen());
    // From outside the class, only public methods are offered: secret(), hidden() and the
    // protected attributes are left out.
    EXPECT_EQ(List().VisibleInserts(), QStringList({"greet()", "hello()", "save()"}));
    Type("gr");
    Key(Qt::Key_Return);
    EXPECT_EQ(Editor().text(Editor().lines() - 1), "$u->greet()");
}

TEST_F(ContextCompletionTest, MethodCallHintShowsTheParameterWithItsType) {
    CaretAtTopLevel("$u = new User();\r\n");
    Type("$u->greet(");
    ASSERT_TRUE(ParamHint().Showing);
    // The hint gives the parameter together with its declared type.
    EXPECT_EQ(ParamHint().ParamsCurrent.trimmed(), "string $greeting");
    EXPECT_EQ(ParamHint().Description, "User function - User.php");
}

TEST_F(ContextCompletionTest, DoubleColonOffersConstantsAndStaticMethods) {
    CaretAtTopLevel("");
    Type("User::");
    TriggerTimer();
    ASSERT_TRUE(List().IsOpen());
    // "::" offers only the constant and the static method, in declaration order.
    EXPECT_EQ(List().VisibleInserts(), QStringList({"ROLE", "make()"}));
}

TEST_F(ContextCompletionTest, InspectorShowsKindsConstantsAndTheNamespaceInTheHint) {
    // The appended interface, trait and enum only become nodes after the reparse.
    Editor().append("interface Greets {}\r\ntrait Loud {}\r\nenum Suit { case Hearts; }\r\n");
    Reparse();
    const QModelIndex user = Node("User");
    ASSERT_TRUE(user.isValid());
    EXPECT_EQ(Info(user).Kind, ckClass);
    // A class's tooltip is its namespaced name.
    EXPECT_EQ(user.data(Qt::ToolTipRole).toString(), "App\\User");
    EXPECT_EQ(Info(Node("Greets")).Kind, ckInterface);
    EXPECT_EQ(Info(Node("Loud")).Kind, ckTrait);
    EXPECT_EQ(Info(Node("Suit")).Kind, ckEnum);
    EXPECT_EQ(Child(Node("Suit"), 0).data().toString(), "Hearts");
    // Constants first, then properties, then methods.
    EXPECT_EQ(Child(user, 0).data().toString(), "ROLE");
    // User declares no property of its own, so greet follows ROLE directly.
    EXPECT_EQ(Child(user, 1).data().toString(), "greet");
}
