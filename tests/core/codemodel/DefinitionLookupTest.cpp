/*
 * Checks lookups over a model built by parsing a CR LF main file whose include brings in a library
 * file from a temporary directory. FindDefinition takes a token, a document name and a caret
 * offset, and returns the file and position of the declaration, or nothing. IncludeAt finds the
 * include statement that covers an offset. ClassNameWrittenAt reads a class name from raw text at
 * a caret. FindClassDeclaration resolves a name in text that is not itself in the model, going
 * through that text's namespace and imports.
 */
#include "core/codemodel/DefinitionLookup.h"

#include "core/php/PHPParser.h"
#include "support/Files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Expected positions are indexes into this exact text, CR LF included, so adding a line or a
// character here shifts every expected target.
const QString kMain = "<?php\r\n"
                      "include 'lib/a.php';\r\n"
                      "$config = 1;\r\n"
                      "function area() { return 0; }\r\n"
                      "class Shape {\r\n"
                      "  public $sides;\r\n"
                      "  function area() { return $this->sides; }\r\n"
                      "  function draw() { area(); $sides; Sides; AREA(); helper(); }\r\n"
                      "}\r\n"
                      "area();\r\n"
                      "HELPER();\r\n"
                      "const LIMIT = 3;\r\n"
                      "echo LIMIT, Shape, $CONFIG, RADIUS;\r\n";

// Reached only through main's include, and its declarations report the path as the include writes
// it, "lib/a.php".
const QString kLib = "<?php\r\n"
                     "function helper() {}\r\n"
                     "class Circle { public $radius; }\r\n";

// The index of the n-th (from 1) occurrence of `what` in `text`.
qsizetype At(const QString& text, const QString& what, int n = 1) {
    // Starts at -1 so the first search begins at index 0; each later search starts one past the
    // previous hit, so overlapping hits count too.
    qsizetype at = -1;
    for (int i = 0; i < n; ++i)
        at = text.indexOf(what, at + 1);
    return at;
}

class DefinitionLookup : public testing::Test {
protected:
    void SetUp() override {
        // Parse resolves the include against BasePath, so the library file has to be on disk
        // before parsing starts.
        WriteBytes(m_dir.filePath("lib/a.php"), kLib.toUtf8());
        TPHPParser parser(kMain.toUtf8(), true, model);
        parser.FileName = "main.php";
        parser.BasePath = m_dir.path() + '/';
        parser.Parse();
    }

    // Holds the library file for the fixture's lifetime; QTemporaryDir removes the directory when
    // the fixture is destroyed.
    QTemporaryDir m_dir;
    TPHPDefinition model;
};

} // namespace

TEST_F(DefinitionLookup, FollowsTheOrderOfTheLookup) {
    // A target is the declared name's index plus one: the global area() is the first "area" in
    // kMain and the method is the second; for sides and config the match lands after the dollar
    // sign.
    const TDefinitionTarget globalArea{"main.php", int(At(kMain, "area")) + 1};
    const TDefinitionTarget methodArea{"main.php", int(At(kMain, "area", 2)) + 1};
    const TDefinitionTarget shape{"main.php", int(At(kMain, "Shape")) + 1};
    const TDefinitionTarget sides{"main.php", int(At(kMain, "sides")) + 1};
    const TDefinitionTarget helper{"lib/a.php", int(At(kLib, "helper")) + 1};
    const TDefinitionTarget config{"main.php", int(At(kMain, "config")) + 1};
    const TDefinitionTarget radius{"lib/a.php", int(At(kLib, "radius")) + 1};
    struct Case {
        const char* token;
        qsizetype caret;
        std::optional<TDefinitionTarget> found;
    } cases[] = {
        // Inside the class its own members come first, with case compared, and nothing else.
        {"area", At(kMain, "area();"), methodArea},
        {"$this", At(kMain, "$this") + 2, shape},
        {"$sides", At(kMain, "$sides"), sides},
        {"sides", At(kMain, "sides;"), sides},
        {"Sides", At(kMain, "Sides;"), std::nullopt},
        {"AREA", At(kMain, "AREA"), std::nullopt},
        {"helper", At(kMain, "helper();"), std::nullopt},
        // Outside classes: global variables, functions, then all members, case ignored.
        {"area", At(kMain, "area();", 2), globalArea},
        {"HELPER", At(kMain, "HELPER"), helper},
        {"$CONFIG", At(kMain, "$CONFIG"), config},
        {"RADIUS", At(kMain, "RADIUS"), radius},
        {"$this", At(kMain, "LIMIT,"), std::nullopt},
        // Classes and constants are never targets.
        {"Shape", At(kMain, "Shape,"), std::nullopt},
        {"LIMIT", At(kMain, "LIMIT,"), std::nullopt},
    };
    // The first "sides;" is the property declaration itself, and the $this caret sits two
    // characters into the word, yet both resolve. Inside Shape a name in the wrong case or a
    // global such as helper finds nothing, while outside the class HELPER reaches the included
    // library.
    for (const Case& c : cases) {
        EXPECT_EQ(FindDefinition(model, c.token, "main.php", c.caret), c.found)
            << c.token << " at " << c.caret;
    }
    // In a document of another name no class encloses the caret: the global function wins.
    EXPECT_EQ(FindDefinition(model, "area", "other.php", At(kMain, "area();")), globalArea);
    // The document name is compared without case, so MAIN.PHP still puts the caret inside Shape
    // and the method is found.
    EXPECT_EQ(FindDefinition(model, "area", "MAIN.PHP", At(kMain, "area();")), methodArea);
}

TEST_F(DefinitionLookup, FindsTheIncludeAroundTheCaret) {
    const qsizetype start = At(kMain, "include");
    // The first semicolon in kMain closes the include, so end is just past it; start and end both
    // count as inside, and one character beyond either side does not.
    const qsizetype end = At(kMain, ";") + 1;
    ASSERT_FALSE(model.Includes().empty());
    for (qsizetype caret : {start, start + 10, end})
        ASSERT_TRUE(IncludeAt(model, caret)) << caret;
    // Name is the path as the statement writes it, not joined with the temporary directory.
    EXPECT_EQ(IncludeAt(model, start)->Name, "lib/a.php");
    EXPECT_FALSE(IncludeAt(model, start - 1));
    EXPECT_FALSE(IncludeAt(model, end + 1));
}

TEST(ClassNameWrittenAt, TakesNamesWhereTheCodeNamesAClass) {
    struct Case {
        const char* text; // "^" marks the caret
        const char* name; // empty: no class name there
    } cases[] = {
        {"$a = new Us^er();", "User"},
        {"$a = NEW \\App\\Us^er;", "\\App\\User"},
        {"class A extends Ba^se {", "Base"},
        {"class A extends Base implements One, Tw^o {", "Two"},
        {"class A implements One^, Two {", "One"},
        {"function f(?Us^er $u, int $n): Repo {}", "User"},
        {"function f(Us^er &$u) {}", "User"},
        {"function f(): ?Re^po {}", "Repo"},
        {"function f(): Re^po {}", "Repo"},
        {"function f(A|^B|C $x) {}", "B"},
        {"Sta^tic::make();", "Static"},
        {"if ($x instanceof Us^er)", "User"},
        {"use App\\Mod^els\\User;", "App\\Models\\User"},
        {"$a = us^er();", ""},
        {"$us^er = 1;", ""},
        {"$a->Us^er;", ""},
        {"User::ma^ke();", ""},
        {"$x = $a ? foo^() : 1;", ""},
        {"echo LIM^IT;", ""},
    };
    // Names are taken after new, extends, implements, parameter and return types (nullable,
    // by-reference, union members), instanceof and use, and from a static call's receiver, with a
    // leading backslash kept; calls, variables, properties, method names after :: and constants
    // give none.
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        // The caret is the index the "^" held, taken before the marker is removed, so it points at
        // the character that came after it.
        const qsizetype caret = text.indexOf(u'^');
        text.remove(caret, 1);
        const auto written = ClassNameWrittenAt(text, caret);
        EXPECT_EQ(written ? written->Name : QString(), QString::fromUtf8(c.name)) << c.text;
    }
}

TEST(FindClassDeclaration, ResolvesThroughTheNamespaceAndImports) {
    const QString text = "<?php\r\n"
                         "namespace Shop;\r\n"
                         "use Store\\Money as Cash;\r\n"
                         "class Cart extends Base { function f(Cash $c) { return new self; } }\r\n"
                         "class Base {}\r\n"
                         "$x = new Cart();\r\n"
                         "$y = new Unknown();\r\n";
    // Only money.php is parsed into the model; Cart and Base are found by scanning the text
    // itself, and Cash resolves through the use alias to Store's Money.
    TPHPDefinition model;
    const QString money = "<?php namespace Store; class Money {}";
    TPHPParser included(money.toUtf8(), true, model);
    included.FileName = "money.php";
    included.Parse();
    const auto at = [&](const QString& what) { return int(At(text, what)); };
    struct Case {
        qsizetype caret;
        std::optional<TDefinitionTarget> found;
    } cases[] = {
        {At(text, "Base {") - 6, std::nullopt}, // on "extends"
        {At(text, "Base {") + 1, TDefinitionTarget{"cart.php", at("Base {}") + 1}},
        {At(text, "Cash $c") + 2, TDefinitionTarget{"money.php", int(At(money, "Money")) + 1}},
        {At(text, "self;") + 1, TDefinitionTarget{"cart.php", at("Cart") + 1}},
        {At(text, "Cart()") + 4, TDefinitionTarget{"cart.php", at("Cart") + 1}},
        {At(text, "Unknown") + 1, std::nullopt},
    };
    // A caret on "extends" gives nothing, a caret on the "(" right after "Cart" still names Cart,
    // and "self" gives the enclosing class.
    for (const Case& c : cases)
        EXPECT_EQ(FindClassDeclaration(model, text, "cart.php", c.caret), c.found) << c.caret;
}
