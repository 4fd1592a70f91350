/*
 * Tests TAutoComplete end to end. Parse turns file lines into name/comment/text templates, and the
 * constructor loads them from a file through a code page. Publish writes them back and replaces
 * the list the engine holds. Find and Expand pick a template for the token before the caret and
 * lay out its text. Most cases build the engine through WithTemplates, so every lookup test also
 * goes through a write. Template bodies are stored with CRLF, and Expand turns these into the line
 * end it is given.
 */
#include "core/codemodel/AutoComplete.h"

#include "core/text/AtomicFile.h"
#include "core/text/TextCodec.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {

// Builds an engine on the temp home's template file and publishes the list into it, so both the
// file and the engine's list hold the templates before the engine is returned.
TAutoComplete WithTemplates(const TempHome& home, const QList<TCodeTemplate>& templates) {
    TAutoComplete engine(home.File(TAutoComplete::kFileName), kDefaultAnsiCodePage);
    engine.Publish(templates);
    return engine;
}

} // namespace

TEST(AutoComplete, ReadsHeadersWithNameCommentAndTextLines) {
    const auto templates = TAutoComplete::Parse({
        "[for | Цикл for]",
        "for ($i = 0; $i < |; $i++) {",
        "}",
        "[for each | loop]",
        "[New]",
        "",
        "[echo|bare]",
    });
    // Text lines after a header are joined by CRLF with no final line end. The empty line after
    // "[New]" leaves its text empty. "[echo|bare]" has no blank, so its whole inside is the name
    // and the comment is empty.
    const QList<TCodeTemplate> expected = {
        {"for", "Цикл for", "for ($i = 0; $i < |; $i++) {\r\n}"},
        // A name ends at the first blank: the rest is read as the comment.
        {"for", "each | loop", ""},
        {"New", "", ""},
        {"echo|bare", "", ""},
    };
    EXPECT_EQ(templates, expected);
}

TEST(AutoComplete, ReadsTheLayoutOfNamesAndEqualsLines) {
    const auto templates = TAutoComplete::Parse({
        "=orphan line",
        "if",
        "=if (|) {",
        "=}",
        "",
        "else",
        "=} else {",
        "=",
    });
    // The "=" line before any name is dropped, and the blank line between "if" and "else" is not
    // text. The lone "=" adds an empty last line, which is why the text of "else" ends in CRLF.
    const QList<TCodeTemplate> expected = {
        {"if", "", "if (|) {\r\n}"},
        {"else", "", "} else {\r\n"},
    };
    EXPECT_EQ(templates, expected);
}

TEST(AutoComplete, MalformedFilesGiveWhatTheyCan) {
    EXPECT_TRUE(TAutoComplete::Parse({}).isEmpty());
    EXPECT_TRUE(TAutoComplete::Parse({"", "=x", "="}).isEmpty());
    // "[" and "[ " each start a template with an empty name, and "text" after the second one
    // becomes its body.
    const auto brackets = TAutoComplete::Parse({"[", "[ ", "text"});
    ASSERT_EQ(brackets.size(), 2);
    EXPECT_EQ(brackets[0], (TCodeTemplate{"", "", ""}));
    EXPECT_EQ(brackets[1], (TCodeTemplate{"", "", "text"}));

    TempHome home;
    // The byte count is passed explicitly because the data holds a NUL byte, which would otherwise
    // end the literal. Only the well-formed header before the stray bytes has to survive.
    const QString path =
        home.Write(TAutoComplete::kFileName, QByteArray("[a | b]\r\n\0\xff\x01", 12));
    const TAutoComplete engine(path, kDefaultAnsiCodePage);
    ASSERT_EQ(engine.Templates().size(), 1);
    EXPECT_EQ(engine.Templates()[0].Name, "a");

    // A file that does not exist gives an empty list rather than an error.
    const TAutoComplete missing(home.File("none.dci"), kDefaultAnsiCodePage);
    EXPECT_TRUE(missing.Templates().isEmpty());
}

TEST(AutoComplete, WritesTheHeaderLayoutAndReadsItBack) {
    TempHome home;
    const QList<TCodeTemplate> templates = {
        {"New", "Новый шаблон", ""},
        {"if", "Условие", "if (|) {\r\n}\r\n"},
        {"for each", "с пробелом", "x"},
    };
    WithTemplates(home, templates);
    const QString path = home.File(TAutoComplete::kFileName);
    // A never-edited new template is its header and one empty line; Cyrillic is in the ANSI code
    // page.
    const QByteArray expected = "[New | \xcd\xee\xe2\xfb\xe9 \xf8\xe0\xe1\xeb\xee\xed]\r\n"
                                "\r\n"
                                "[if | \xd3\xf1\xeb\xee\xe2\xe8\xe5]\r\n"
                                "if (|) {\r\n"
                                "}\r\n"
                                "\r\n"
                                "[for each | \xf1 \xef\xf0\xee\xe1\xe5\xeb\xee\xec]\r\n"
                                "x\r\n";
    // Each template is written as its header, then its text, then a CRLF. A body that already ends
    // in CRLF therefore leaves an empty line before the next header.
    EXPECT_EQ(TempHome::Read(path), expected);

    // Reading back splits "for each" at its blank, so a name with a blank comes back as "for" with
    // the rest joined to the comment.
    const TAutoComplete reread(path, kDefaultAnsiCodePage);
    const QList<TCodeTemplate> back = {
        templates[0],
        templates[1],
        {"for", "each | с пробелом", "x"},
    };
    EXPECT_EQ(reread.Templates(), back);
}

TEST(AutoComplete, WritesUtf8WhenTheCodePageCannotHoldTheText) {
    TempHome home;
    const QList<TCodeTemplate> templates = {{"arrow", "→ 漢字", "a → b"}};
    WithTemplates(home, templates);
    // The reader is given the same code page, so it must recognise the UTF-8 file by itself to
    // return the arrow and the CJK characters unchanged.
    const TAutoComplete reread(home.File(TAutoComplete::kFileName), kDefaultAnsiCodePage);
    EXPECT_EQ(reread.Templates(), templates);
}

TEST(AutoComplete, AFailedWriteKeepsTheList) {
    TempHome home;
    // The path runs through a regular file, so the write cannot succeed. The list stays empty,
    // which shows that Publish replaces it only after a successful write.
    TAutoComplete engine(home.Write("file", "x") + "/AComplete.dci", kDefaultAnsiCodePage);
    EXPECT_THROW(engine.Publish({{"a", "b", "c"}}), FileWriteError);
    EXPECT_TRUE(engine.Templates().isEmpty());
}

TEST(AutoComplete, FindsTheLastExactNameOrTheOnlyOneBeginningWithTheToken) {
    TempHome home;
    const TAutoComplete engine = WithTemplates(home, {
                                                         {"for", "first", ""},
                                                         {"foreach", "", ""},
                                                         {"FOR", "last", ""},
                                                         {"class", "", ""},
                                                         {"classic", "", ""},
                                                         {"while", "", ""},
                                                     });
    // Names compare without case, and an exact name wins even when it also begins a longer one
    // ("for" against "foreach"). Among exact names the last one wins, so "for" gives 2 ("FOR"),
    // not 0. A prefix counts only when one name begins with it: "cla" fits both class and classic,
    // so it gives -1. An empty token, or one longer than every name, gives -1.
    const struct {
        QString token;
        int index;
    } cases[] = {
        {"for", 2},   {"For", 2}, {"fore", 1}, {"wh", 5}, {"cla", -1},
        {"class", 3}, {"w", 5},   {"x", -1},   {"", -1},  {"whilex", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.Find(c.token), c.index) << c.token.toStdString();
}

// The expansion holds the token length, the text and the caret as {line, column}, with the column
// counted from the start of the line. In "if (or", the token starts at column 4. The first "|" of
// "a || b" is removed two characters in, so the caret lands at 4 + 2 = 6.
TEST(AutoComplete, ExpandsWithTheCaretAtTheFirstMark) {
    TempHome home;
    const TAutoComplete engine =
        WithTemplates(home, {{"or", "", "a || b"}, {"plain", "", "x = 1;\r\n"}});
    // Two "|": the first is the caret, the second stays.
    EXPECT_EQ(engine.Expand("if (or", "\n", 4), (TTemplateExpansion{2, "a | b", {0, 6}}));
    // No mark: the caret after the text, its final line end dropped.
    EXPECT_EQ(engine.Expand("  plain", "\n", 4), (TTemplateExpansion{5, "x = 1;", {0, 8}}));
    // A line with no known token, or an empty line, gives no expansion.
    EXPECT_EQ(engine.Expand("nothing", "\n", 4), std::nullopt);
    EXPECT_EQ(engine.Expand("", "\n", 4), std::nullopt);
}

TEST(AutoComplete, IndentsTheFollowingLinesToTheTokensColumn) {
    TempHome home;
    // Every line after the first is prefixed with as many spaces as the token's column. The "|" is
    // removed after indenting, so the caret column includes the added spaces.
    const TAutoComplete engine = WithTemplates(
        home, {{"fe", "", "foreach ($a as $v) {\r\n    |\r\n}"}, {"two", "", "a\r\nb|"}});
    // The token starts in column 5 (four characters before it).
    EXPECT_EQ(engine.Expand("$x.{fe", "\r\n", 4),
              (TTemplateExpansion{2, "foreach ($a as $v) {\r\n        \r\n    }", {1, 8}}));
    // A tab reaches to the next multiple of the tab width.
    EXPECT_EQ(engine.Expand("\tdone fe", "\n", 4),
              (TTemplateExpansion{2, "foreach ($a as $v) {\n             \n         }", {1, 13}}));
    // The column counts characters: an emoji before the token is one.
    EXPECT_EQ(engine.Expand("😀 two", "\n", 4), (TTemplateExpansion{3, "a\n  b", {1, 3}}));
}
