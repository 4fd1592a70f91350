/*
 * Checks how AddToHistory orders entries and which values TSROptions starts with.
 */
#include "core/search/SearchHistory.h"
#include "core/search/SearchOptions.h"

#include <gtest/gtest.h>

TEST(SearchHistory, NewTextsGoFirstAndKnownOnesStayWhereTheyAre) {
    QStringList history;
    for (const char* text : {"one", "two", "one", "One", "", ""})
        AddToHistory(history, text);
    EXPECT_EQ(history, (QStringList{"", "One", "two", "one"}));
}

TEST(SearchHistory, OptionsStartWithTheDefaults) {
    const TSROptions options;
    EXPECT_FALSE(options.MatchCase || options.WholeWord || options.Backward ||
                 options.SelectedOnly || options.RegExp || options.SubDir);
    EXPECT_EQ(options.FileTypeList, QStringList{"*.*"});
    EXPECT_TRUE(options.FindList.isEmpty() && options.SearchText.isEmpty());
}
