/*
 * Checks how PHP class names written in source resolve to fully qualified names. Parse builds one
 * model from a file with two namespaces. NameContextIn takes that model, a file name and a
 * namespace, and gives the context that ResolveClassName reads; ResolveClass goes further and
 * returns the declared TPHPClass. The cases cover plain, fully qualified, imported, aliased and
 * namespace-relative names. They also show that imports end where the next namespace starts.
 */
#include "core/php/NameResolution.h"

#include "core/php/PHPParser.h"

#include <gtest/gtest.h>

namespace {

// One file with two namespaces, parsed into model.
void Parse(TPHPDefinition& model) {
    // The lines end in CRLF. The second namespace has no use statements, so its context sees no
    // imports. Passing true keeps the text's case, so User stays User; PHPParserTest shows that
    // false lower-cases names.
    TPHPParser parser("<?php\r\n"
                      "namespace App\\Models;\r\n"
                      "use App\\Contracts\\Greeter;\r\n"
                      "use Vendor\\Lib as L;\r\n"
                      "class User {}\r\n"
                      "namespace App\\Http;\r\n"
                      "class Controller {}\r\n",
                      true, model);
    // This must be the same "a.php" that NameContextIn and ResolveClass are given below, since
    // they look the context up by file name.
    parser.FileName = QStringLiteral("a.php");
    parser.Parse();
}

} // namespace

TEST(NameResolution, NamesResolveThroughTheNamespaceAndTheImportsOfTheirFile) {
    TPHPDefinition model;
    Parse(model);
    const TNameContext models = NameContextIn(model, QStringLiteral("a.php"), "App\\Models");
    struct Case {
        const char* written;
        const char* resolved;
    } cases[] = {
        {"User", "App\\Models\\User"},
        {"\\User", "User"},
        {"Greeter", "App\\Contracts\\Greeter"},
        {"greeter", "App\\Contracts\\Greeter"},
        {"L\\Thing", "Vendor\\Lib\\Thing"},
        {"Sub\\Thing", "App\\Models\\Sub\\Thing"},
        {"namespace\\Other", "App\\Models\\Other"},
    };
    // A leading backslash drops the namespace prefix. "greeter" still finds the import Greeter, so
    // aliases match without case. "Sub" is no import, so Sub\Thing gets App\Models in front. The
    // namespace keyword stands for App\Models itself.
    for (const Case& c : cases)
        EXPECT_EQ(ResolveClassName(models, c.written), QString::fromUtf8(c.resolved)) << c.written;
    // The imports of one namespace do not reach the next.
    const TNameContext http = NameContextIn(model, QStringLiteral("a.php"), "App\\Http");
    // Greeter was imported only in App\Models, so here it falls back to the current namespace
    // App\Http.
    EXPECT_EQ(ResolveClassName(http, "Greeter"), "App\\Http\\Greeter");
    EXPECT_EQ(ResolveClassName(http, "\\App\\Models\\User"), "App\\Models\\User");
}

TEST(NameResolution, ResolveClassFindsTheDeclarationCaseIgnored) {
    TPHPDefinition model;
    Parse(model);
    // The fully qualified name is found although every letter's case differs from the declaration.
    // Plain "User" from App\Http means App\Http\User, which isn't declared, so that lookup gives
    // nullptr.
    const TPHPClass* user = ResolveClass(model, "a.php", "App\\Http", "\\app\\models\\USER");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->Name, "User");
    EXPECT_EQ(QualifiedName(*user), "App\\Models\\User");
    EXPECT_EQ(ResolveClass(model, "a.php", "App\\Http", "User"), nullptr);
    EXPECT_EQ(ResolveClass(model, "a.php", "App\\Http", "Controller")->Name, "Controller");
}
