/*
 * Tests bookmark choice over a map of numbered slots to text places. ChooseBookmarkToggle decides
 * whether a toggle at the caret clears a slot, sets one or does nothing. NextBookmarkSlot and
 * PrevBookmarkSlot pick the slot to jump to from the caret, given the line count. Case tables list
 * slots and carets and compare each result, naming the case on failure.
 */
#include "core/editing/BookmarkChoice.h"

#include <gtest/gtest.h>

namespace {

// One slot number with its place, so the cases can list bookmarks compactly.
struct Mark {
    int slot;
    TextPlace place;
};

// Builds the slot map from the listed marks; a slot listed twice keeps its last place.
BookmarkSlots Slots(std::initializer_list<Mark> marks) {
    BookmarkSlots slots;
    for (const auto& m : marks)
        slots[m.slot] = m.place;
    return slots;
}

} // namespace

TEST(BookmarkChoice, ToggleClearsTheExactPlaceOrTakesTheLowestFreeSlot) {
    using K = BookmarkToggle::Kind;
    struct Case {
        const char* name;
        BookmarkSlots slots;
        TextPlace caret;
        BookmarkToggle expected;
    } cases[] = {
        {"empty", Slots({}), {5, 1}, {K::Set, 0}},
        {"gap", Slots({{0, {1, 1}}, {2, {3, 1}}}), {5, 1}, {K::Set, 1}},
        {"same place", Slots({{0, {1, 1}}, {4, {5, 3}}}), {5, 3}, {K::Clear, 4}},
        {"same line other column", Slots({{0, {5, 1}}}), {5, 3}, {K::Set, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseBookmarkToggle(c.slots, c.caret), c.expected) << c.name;
}

// Each slot the toggle returns is set before the next call, so slots fill in increasing order; the
// call after the last free slot is taken returns Nothing.
TEST(BookmarkChoice, TenBookmarksThenAnEleventhDoesNothing) {
    BookmarkSlots slots;
    for (int line = 0; line < 11; ++line) {
        const BookmarkToggle toggle = ChooseBookmarkToggle(slots, {line, 0});
        if (line < kBookmarkSlotCount) {
            ASSERT_EQ(toggle.kind, BookmarkToggle::Kind::Set);
            EXPECT_EQ(toggle.slot, line);
            // Recording the place is what makes the next call move on to the next free slot.
            slots[toggle.slot] = TextPlace{line, 0};
        } else {
            EXPECT_EQ(toggle.kind, BookmarkToggle::Kind::Nothing);
        }
    }
}

// Going forward the order is the caret line right of the caret, the lines below, a wrap to the
// top, then the caret line left of the caret; going back mirrors it. On one line the smaller
// column wins in both directions, as the cases show.
TEST(BookmarkChoice, NextAndPreviousWrapAroundTheText) {
    // Caret at line 5, column 4 of a 10-line text.
    const TextPlace caret{5, 4};
    struct Case {
        const char* name;
        BookmarkSlots slots;
        // Both results are empty when there are no bookmarks.
        std::optional<int> next;
        std::optional<int> prev;
    } cases[] = {
        {"none", Slots({}), std::nullopt, std::nullopt},
        {"only one, on the caret line left of the caret", Slots({{3, {5, 1}}}), 3, 3},
        {"only one, on the caret line right of the caret", Slots({{3, {5, 9}}}), 3, 3},
        {"caret line right beats a line below", Slots({{0, {6, 1}}, {1, {5, 9}}}), 1, 0},
        {"caret line left beats a line above going back", Slots({{0, {4, 9}}, {1, {5, 1}}}), 0, 1},
        {"the line below before the wrap", Slots({{0, {1, 1}}, {1, {7, 1}}}), 1, 0},
        {"wrap to the first line", Slots({{0, {1, 1}}, {1, {3, 1}}}), 0, 1},
        {"wrap to a place on the caret line left of the caret", Slots({{0, {5, 2}}, {1, {3, 1}}}),
         1, 0},
        {"prev wraps to the last line", Slots({{0, {9, 1}}, {1, {8, 1}}}), 1, 0},
        {"prev wraps to the caret line right of the caret", Slots({{0, {5, 6}}, {1, {7, 1}}}), 0,
         1},
        {"same line: smaller column wins", Slots({{0, {7, 8}}, {1, {7, 2}}}), 1, 1},
        {"same place: lower slot wins", Slots({{4, {7, 2}}, {2, {7, 2}}}), 2, 2},
        // The last line is reached before wrapping to the first, whatever the columns.
        {"last line before the wrap", Slots({{0, {0, 0}}, {1, {9, 7}}}), 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextBookmarkSlot(c.slots, caret, 10), c.next) << c.name;
        EXPECT_EQ(PrevBookmarkSlot(c.slots, caret, 10), c.prev) << c.name;
    }
}

TEST(BookmarkChoice, WrapFromTheFirstAndLastLines) {
    const BookmarkSlots slots = Slots({{0, {3, 0}}, {1, {9, 4}}});
    // Going back from the very start wraps to the bookmark on the last line.
    EXPECT_EQ(PrevBookmarkSlot(slots, {0, 0}, 10), 1);
    EXPECT_EQ(NextBookmarkSlot(slots, {9, 5}, 10), 0);
    EXPECT_EQ(NextBookmarkSlot(slots, {9, 3}, 10), 1);
}
