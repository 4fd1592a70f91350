/*
 * Tests PhpScan, whose functions find where a PHP string, a comment or attribute, a value, or a
 * statement ends inside a std::string. Each returns an index, or kNone when no such construct
 * starts at the given index. Each case writes "^" at the start and "|" at the expected end. Mark
 * takes both marks out and records their offsets in the text that is left.
 */
#include "core/php/PhpScan.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using PhpScan::kNone;

// Where a scan of s starting at the first "^" ends, written as the index of the first "|", or
// kNone when s has no "|". The marks are taken out before scanning.
struct Marked {
    std::string text;
    size_t start;
    size_t end;
};

// Erasing '^' before looking for '|' makes end an index into the text with both marks gone. Every
// case must contain a '^'.
Marked Mark(std::string s) {
    const size_t start = s.find('^');
    s.erase(start, 1);
    const size_t end = s.find('|');
    if (end != std::string::npos)
        s.erase(end, 1);
    return {s, start, end};
}

} // namespace

TEST(PhpScan, StringsEndAtTheirUnescapedQuote) {
    const char* cases[] = {
        "^'abc'|;",
        "^\"abc\"|;",
        "^'It\\'s'| x",
        "^\"say \\\"hi\\\"\"| x",
        "^'a\\\\'|'",
        "^'a\\\\\\''| x",
        "^'never closed|",
        "^\"a\r\nb\"|",
        "^<<<EOT\r\na 'b\r\nEOT|;",
        "^<<<'EOT'\r\n$x\r\n  EOT|,",
        "^<<<\"E\"\r\nE|",
        "^<<< EOT\r\nEOTX\r\nEOT|;",
        "^<<<EOT\r\nnot closed\r\n|",
        "^<<<EOT x\r\nEOT;",
        "^<<EOT\r\nEOT;",
        "^x",
    };
    // Ends are one past the closing quote or heredoc label. An unclosed string runs to the end of
    // the text. A heredoc's closing label may be indented but must not run into more letters, as
    // EOTX shows. Text after the opening label, a single "<<", or a start that isn't a quote gives
    // kNone.
    for (const char* c : cases) {
        const Marked m = Mark(c);
        EXPECT_EQ(PhpScan::StringEnd(m.text, m.start), m.end) << c;
    }
}

TEST(PhpScan, CommentsAndAttributes) {
    const char* cases[] = {
        "^// it's|\r\nx",  "^# a|\r\n",  "^// a |?>b", "^/* a\r\n*/|x",
        "^/*/ still */|x", "^/* never|", "^#[A]| f()", "^#[A([1, 2])]| f",
        "^#[A(']')]| f",   "^/ 2",       "^//|",
    };
    for (const char* c : cases) {
        const Marked m = Mark(c);
        EXPECT_EQ(PhpScan::CommentEnd(m.text, m.start), m.end) << c;
    }
}

TEST(PhpScan, ValueEndsOutsideStringsAndComments) {
    const char* cases[] = {
        "^1|;",    "^'a;b'|;",          "^\"a\r\nb\"|;",     "^5 |// it's",
        "^5 |# x", "^/* ; */ 3|;",      "^#[A] fn() => 1|;", "^= 1) { |?>It's",
        "^a|\tb",  "^<<<E\r\n;\r\nE|;", "^'open|",           "^x / 2|\r\n",
    };
    // Strings and block comments are skipped whole. The value stops before a line comment, "?>", a
    // semicolon or a line break, so an apostrophe after them never opens a string. A division
    // slash doesn't start a comment.
    for (const char* c : cases) {
        const Marked m = Mark(c);
        EXPECT_EQ(PhpScan::ValueEnd(m.text, m.start), m.end) << c;
    }
}

TEST(PhpScan, StatementEndFindsTheSemicolonInsideParentheses) {
    struct Case {
        const char* text;
        int depth;
        bool found;
    } cases[] = {
        {"^, 10)|;", 1, true},
        {"^, 'a; b')|;", 1, true},
        {"^,\r\n 1\r\n)|;", 1, true},
        {"^, 1)|\r\n;", 1, false},
        {"'^ . 'x.php'|;", 0, true},
        {"^, 1) |?>", 1, false},
        {"^, // it's\r\n 1)|;", 1, true},
        {"^, // )\r\n 1|;", 1, true},
        {"^, 1) // x|\r\n;", 1, false},
        {"^)))|;", 0, true},
        {"^, \"open|", 1, false},
    };
    for (const Case& c : cases) {
        const Marked m = Mark(c.text);
        // depth is the number of parentheses already open. When found, at is the semicolon after
        // they all close. Otherwise at is where the scan stopped: a line break or "?>" after the
        // close, or the end of an unclosed string. Extra closing parentheses at depth 0 don't stop
        // the scan.
        const PhpScan::StatementStop stop = PhpScan::StatementEnd(m.text, m.start, c.depth);
        EXPECT_EQ(stop.found, c.found) << c.text;
        EXPECT_EQ(stop.at, m.end) << c.text;
    }
}
