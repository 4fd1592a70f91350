#pragma once

#include <array>
#include <optional>

// A place in the text; line and column share whatever base the caller uses.
struct TextPlace {
    int line = 0;
    int column = 0;
    bool operator==(const TextPlace&) const = default;
};

inline constexpr int kBookmarkSlotCount = 10;
using BookmarkSlots = std::array<std::optional<TextPlace>, kBookmarkSlotCount>;

// What a plain bookmark toggle at the caret does: clear the slot that holds exactly the caret
// place, else take the lowest free slot; with every slot in use, nothing.
struct BookmarkToggle {
    enum class Kind { Nothing, Clear, Set };
    Kind kind = Kind::Nothing;
    int slot = -1;
    bool operator==(const BookmarkToggle&) const = default;
};
BookmarkToggle ChooseBookmarkToggle(const BookmarkSlots& slots, TextPlace caret);

// The bookmark the next/previous command goes to, searching forward (backward) from the caret
// and wrapping round the end (start) of the text; nothing when no slot is set. Bookmarks passed
// by the wrap count as farther than every bookmark before it; on the same line the smaller
// column wins, then the lower slot.
std::optional<int> NextBookmarkSlot(const BookmarkSlots& slots, TextPlace caret, int lineCount);
std::optional<int> PrevBookmarkSlot(const BookmarkSlots& slots, TextPlace caret, int lineCount);
