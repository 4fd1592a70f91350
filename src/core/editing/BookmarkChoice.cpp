/*
 * Picks what the bookmark toggle, next and previous commands do with the ten bookmark slots.
 * Nearest scores every set slot with a direction-specific distance and keeps the best one. Next
 * and Prev differ only in how they measure that distance, including the wrap round the text.
 */
#include "core/editing/BookmarkChoice.h"

#include <functional>
#include <tuple>

namespace {

// Distance in lines from the caret to a bookmark in the search direction.
using Distance = std::function<int(TextPlace bookmark)>;

std::optional<int> Nearest(const BookmarkSlots& slots, const Distance& distance) {
    std::optional<int> best;
    // Slots are compared by distance, then by column; the strict < keeps the lower slot on a full
    // tie.
    std::tuple<int, int> bestKey;
    for (int slot = 0; slot < kBookmarkSlotCount; ++slot) {
        if (!slots[slot])
            continue;
        const std::tuple<int, int> key{distance(*slots[slot]), slots[slot]->column};
        if (!best || key < bestKey) {
            best = slot;
            bestKey = key;
        }
    }
    return best;
}

} // namespace

BookmarkToggle ChooseBookmarkToggle(const BookmarkSlots& slots, TextPlace caret) {
    // Clearing comes first, so a caret on a bookmarked place never also takes a free slot.
    for (int slot = 0; slot < kBookmarkSlotCount; ++slot)
        if (slots[slot] == caret)
            return {BookmarkToggle::Kind::Clear, slot};
    for (int slot = 0; slot < kBookmarkSlotCount; ++slot)
        if (!slots[slot])
            return {BookmarkToggle::Kind::Set, slot};
    return {};
}

std::optional<int> NextBookmarkSlot(const BookmarkSlots& slots, TextPlace caret, int lineCount) {
    return Nearest(slots, [&](TextPlace b) {
        const bool ahead = b.line > caret.line || (b.line == caret.line && b.column > caret.column);
        return ahead ? b.line - caret.line : b.line + lineCount - caret.line;
    });
}

std::optional<int> PrevBookmarkSlot(const BookmarkSlots& slots, TextPlace caret, int lineCount) {
    return Nearest(slots, [&](TextPlace b) {
        const bool behind =
            b.line < caret.line || (b.line == caret.line && b.column < caret.column);
        return behind ? caret.line - b.line : caret.line + lineCount - b.line;
    });
}
