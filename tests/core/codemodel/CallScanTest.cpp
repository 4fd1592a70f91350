/*
 * Tests the backward scan for the call around a caret. FindCallAtCaret returns the call's name and
 * the position just after its "(". ArgumentAtCaret returns the 1-based argument number. Both read
 * only the text left of the caret, skip parentheses closed before it and cross line breaks. With
 * TCallWalk::InnermostNamed, the walk goes past parentheses that have no name.
 */
#include "core/codemodel/CallScan.h"

#include <gtest/gtest.h>

TEST(CallScan, FindsTheCallTheCaretStandsIn) {
    struct Case {
        QString text;
        QString name;
        // In "<?php f(g(1, 2), " the "(" after f is at index 7, so ArgumentPos is 8.
        qsizetype argumentPos;
    } cases[] = {
        {"<?php strlen(", "strlen", 13},        {"<?php f(g(1, 2), ", "f", 8},
        {"<?php f(g(1, 2)\r\n  , x", "f", 8},   {"<?php $a = max(1,\r\n 2", "max", 15},
        {"<?php echo функция(", "функция", 19}, {"strlen(", "strlen", 7},
    };
    for (const auto& c : cases) {
        const auto call = FindCallAtCaret(c.text, c.text.size());
        ASSERT_TRUE(call) << c.text.toStdString();
        EXPECT_EQ(call->Name, c.name) << c.text.toStdString();
        EXPECT_EQ(call->ArgumentPos, c.argumentPos) << c.text.toStdString();
    }
}

TEST(CallScan, NoCallWithoutANameOrAnOpenParenthesis) {
    const QString cases[] = {
        "<?php foo (",   // a space between the name and "("
        "<?php f(1) + ", // the call is closed
        "<?php (1, ",    // no name
        "(",             // the first character is never looked at
        "",
    };
    for (const QString& text : cases)
        EXPECT_FALSE(FindCallAtCaret(text, text.size())) << text.toStdString();
}

// Only commas at the call's own depth count. In "f(a, (b, c), d, " the inner comma is skipped,
// which gives 4, and a closed call or no call gives nothing.
TEST(CallScan, CountsArgumentsAtTheCallsOwnDepth) {
    struct Case {
        QString text;
        std::optional<int> argument;
    } cases[] = {
        {"<?php f(g(1, 2), ", 2},      {"<?php strlen(", 1},          {"<?php strlen($s, ", 2},
        {"<?php f(a, (b, c), d, ", 4}, {"<?php f(a) ", std::nullopt}, {"<?php x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArgumentAtCaret(c.text, c.text.size()), c.argument) << c.text.toStdString();
}

TEST(CallScan, CaretInsideTheTextLooksOnlyLeft) {
    // Caret 9 is right after "a", which gives argument 1. Caret 11 is after ", " and before "b",
    // which gives 2. The ")" to the right is never seen.
    const QString text = "<?php f(a, b)";
    EXPECT_EQ(ArgumentAtCaret(text, 9), 1);
    EXPECT_EQ(ArgumentAtCaret(text, 11), 2);
    EXPECT_EQ(FindCallAtCaret(text, 9)->Name, "f");
}

// "foo (" has a blank before its "(", so it counts as unnamed and the walk reaches f. After "f(1)
// + (", no open named call remains.
TEST(CallScan, TheNamedWalkPassesParenthesesWithoutAName) {
    struct Case {
        QString text;
        std::optional<QString> name;
    } cases[] = {
        {"<?php substr(trim($s, 2), ", "substr"},
        {"<?php f(($a + ", "f"},
        {"<?php f(g(1), (2, ", "f"},
        {"<?php f(x, foo (", "f"},
        {"<?php ($a, ", std::nullopt},
        {"<?php f(1) + (", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto call = FindCallAtCaret(c.text, c.text.size(), TCallWalk::InnermostNamed);
        EXPECT_EQ(call ? std::optional(call->Name) : std::nullopt, c.name) << c.text.toStdString();
    }
}
