/*
 * Checks TPHPDefinition, which keeps classes, includes, defines, functions and variables in
 * separate lists filled through Add. ContainsName looks one name up in a chosen list, folding only
 * ASCII letters. Clear empties every list.
 */
#include "core/php/PHPDefinition.h"

#include <gtest/gtest.h>

namespace {

// Builds an element of any model type with only its Name set, which is all that lookup needs.
template <typename Element> std::unique_ptr<Element> Named(const QString& name) {
    auto element = std::make_unique<Element>();
    element->Name = name;
    return element;
}

} // namespace

TEST(PHPDefinition, ContainsNameComparesAsciiLettersWithoutCase) {
    TPHPDefinition model;
    model.Add(Named<TPHPClass>("Shape"));
    model.Add(Named<TPHPInclude>("Sub/B.php"));
    model.Add(Named<TPHPDefine>("LIMIT"));
    model.Add(Named<TPHPFunction>("Ärea"));
    model.Add(Named<TPHPVariable>("count"));
    EXPECT_TRUE(model.ContainsName("SHAPE", TElementList::Classes));
    EXPECT_FALSE(model.ContainsName("Shape", TElementList::Functions));
    EXPECT_TRUE(model.ContainsName("sub/b.PHP", TElementList::Includes));
    // Path separators aren't normalised: a backslash doesn't match the stored slash.
    EXPECT_FALSE(model.ContainsName("sub\\b.php", TElementList::Includes));
    EXPECT_TRUE(model.ContainsName("limit", TElementList::Defines));
    // This matches because the Ä is identical in both names and only the ASCII letters R, E, A
    // differ by case.
    EXPECT_TRUE(model.ContainsName("ÄREA", TElementList::Functions));
    EXPECT_FALSE(model.ContainsName("äREA", TElementList::Functions)); // only ASCII letters fold
    EXPECT_TRUE(model.ContainsName("Count", TElementList::Variables));
}

TEST(PHPDefinition, ClearEmptiesEveryList) {
    TPHPDefinition model;
    auto owner = Named<TPHPClass>("Shape");
    owner->Functions.push_back(Named<TPHPFunction>("area"));
    model.Add(std::move(owner));
    model.Add(Named<TPHPInclude>("a.php"));
    model.Add(Named<TPHPDefine>("X"));
    model.Add(Named<TPHPFunction>("f"));
    model.Add(Named<TPHPVariable>("v"));
    model.Clear();
    EXPECT_TRUE(model.Classes().empty());
    EXPECT_TRUE(model.Includes().empty());
    EXPECT_TRUE(model.Defines().empty());
    EXPECT_TRUE(model.Functions().empty());
    EXPECT_TRUE(model.Variables().empty());
    // Clear also empties what ContainsName consults, not just the lists the accessors return.
    EXPECT_FALSE(model.ContainsName("a.php", TElementList::Includes));
}
