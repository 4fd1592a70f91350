/*
 * Tests TCodeNavigator's back and forward lists of jumps. Add pushes a jump onto the back list.
 * GoBack(k) and GoForward(k) move entries 0 to k onto the other list, nearest first. GoBack
 * returns the place where the chosen jump started, and GoForward returns the place where it
 * landed. An index outside the list returns nothing and changes nothing.
 */
#include "core/codemodel/CodeNavigator.h"

#include <gtest/gtest.h>

namespace {

// Jump n: from line n of "from.php" to line 10 * n of "to.php".
TNavItem Jump(int n) {
    return {"/p/to.php", "/p/from.php", 10 * n, n};
}

// Index 0 of each list is the nearest entry, so these helpers list the lines nearest first.
std::vector<int> Back(const TCodeNavigator& navigator) {
    std::vector<int> lines;
    for (int i = 0; i < navigator.BackCount(); ++i)
        lines.push_back(navigator.BackItem(i).FromLine);
    return lines;
}

std::vector<int> Forward(const TCodeNavigator& navigator) {
    std::vector<int> lines;
    for (int i = 0; i < navigator.ForwardCount(); ++i)
        lines.push_back(navigator.ForwardItem(i).FromLine);
    return lines;
}

} // namespace

TEST(CodeNavigator, ListsTheMostRecentJumpFirst) {
    TCodeNavigator navigator;
    for (int n = 1; n <= 3; ++n)
        navigator.Add(Jump(n));
    EXPECT_EQ(Back(navigator), std::vector<int>({3, 2, 1}));
    EXPECT_EQ(navigator.BackItem(0), Jump(3));
    EXPECT_EQ(navigator.ForwardCount(), 0);
}

TEST(CodeNavigator, OneStepBackAndForthMovesOneEntry) {
    TCodeNavigator navigator;
    navigator.Add(Jump(1));
    navigator.Add(Jump(2));
    EXPECT_EQ(navigator.GoBack(0), TNavPlace({"/p/from.php", 2}));
    EXPECT_EQ(Back(navigator), std::vector<int>({1}));
    EXPECT_EQ(Forward(navigator), std::vector<int>({2}));
    EXPECT_EQ(navigator.GoForward(0), TNavPlace({"/p/to.php", 20}));
    EXPECT_EQ(Back(navigator), std::vector<int>({2, 1}));
    EXPECT_EQ(navigator.ForwardCount(), 0);
}

TEST(CodeNavigator, ChoosingEntryKMovesTheEntriesPassedOver) {
    TCodeNavigator navigator;
    for (int n = 1; n <= 4; ++n)
        navigator.Add(Jump(n));
    // Back to where jump 2 started: jumps 4, 3 and 2 wait ahead, the nearest first.
    EXPECT_EQ(navigator.GoBack(2), TNavPlace({"/p/from.php", 2}));
    EXPECT_EQ(Back(navigator), std::vector<int>({1}));
    EXPECT_EQ(Forward(navigator), std::vector<int>({2, 3, 4}));
    // Forward to where jump 3 landed.
    EXPECT_EQ(navigator.GoForward(1), TNavPlace({"/p/to.php", 30}));
    // Forward index 1 moves jumps 2 and 3 back, so the back list reads 3, 2, 1 and only jump 4
    // stays ahead.
    EXPECT_EQ(Back(navigator), std::vector<int>({3, 2, 1}));
    EXPECT_EQ(Forward(navigator), std::vector<int>({4}));
}

TEST(CodeNavigator, AJumpAfterGoingBackKeepsTheForwardList) {
    TCodeNavigator navigator;
    navigator.Add(Jump(1));
    navigator.GoBack(0);
    // A new jump goes onto the back list without clearing the forward list.
    navigator.Add(Jump(5));
    EXPECT_EQ(Back(navigator), std::vector<int>({5}));
    EXPECT_EQ(Forward(navigator), std::vector<int>({1}));
}

TEST(CodeNavigator, AnIndexOutsideTheListChangesNothing) {
    TCodeNavigator navigator;
    EXPECT_FALSE(navigator.GoBack(0));
    EXPECT_FALSE(navigator.GoForward(0));
    navigator.Add(Jump(1));
    EXPECT_FALSE(navigator.GoBack(1));
    EXPECT_FALSE(navigator.GoBack(-1));
    EXPECT_EQ(Back(navigator), std::vector<int>({1}));
    // Clear empties the back list.
    navigator.Clear();
    EXPECT_EQ(navigator.BackCount(), 0);
}
