/*
 * IsSearchHit checks whether a name begins with a non-empty search. Letters are compared without
 * case only in ASCII, so a Cyrillic search must match case exactly.
 */
#include "core/codemodel/CodeSearch.h"

#include <gtest/gtest.h>

TEST(CodeSearch, NamesBeginningWithTheSearchAreHitsAsciiFolded) {
    struct Case {
        QString name, search;
        bool hit;
    } cases[] = {
        {"getName", "get", true},    {"GetTotal", "get", true}, {"widget", "get", false},
        {"getName", "", false},      {"ge", "get", false},      {"Получить", "получ", false},
        {"Получить", "Получ", true}, {"_init", "_IN", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSearchHit(c.name, c.search), c.hit)
            << c.name.toStdString() << " / " << c.search.toStdString();
}
