/*
 * Tests bookmarks attached to an editor of twelve lines. Each bookmark lives in one of
 * kBookmarkSlotCount numbered slots, set and cleared by toggling at the caret or by slot number,
 * and reached by number or by Next and Previous in text order with wrap-around. The tests read the
 * slots through Places and IsBookmarkSet, and check the editor's own markers with markerFindNext,
 * where -1 means no marker from that line on.
 */
#include "documents/Bookmarks.h"

#include "support/EditorFixture.h"

namespace {

class BookmarksTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        QString text;
        for (int line = 0; line < 12; ++line)
            text += QString("line %1 text\r\n").arg(line);
        SetText(text);
        bookmarks = new Bookmarks(editor.get());
    }
    TextPlace Caret() const {
        TextPlace caret;
        editor->getCursorPosition(&caret.line, &caret.column);
        return caret;
    }
    Bookmarks* bookmarks = nullptr;
};

} // namespace

TEST_F(BookmarksTest, TenBookmarksThenAnEleventhDoesNothing) {
    for (int line = 0; line < 11; ++line) {
        editor->setCursorPosition(line, 2);
        bookmarks->ToggleBookmark();
    }
    const BookmarkSlots places = bookmarks->Places();
    for (int n = 0; n < kBookmarkSlotCount; ++n)
        EXPECT_EQ(places[n], (TextPlace{n, 2})) << n;
    EXPECT_EQ(editor->markerFindNext(10, ~0u), -1);
    // Toggling at a bookmarked place clears it; the next toggle takes that slot again.
    editor->setCursorPosition(4, 2);
    bookmarks->ToggleBookmark();
    EXPECT_FALSE(bookmarks->IsBookmarkSet(4));
    editor->setCursorPosition(10, 0);
    bookmarks->ToggleBookmark();
    EXPECT_EQ(bookmarks->Places()[4], (TextPlace{10, 0}));
}

TEST_F(BookmarksTest, NumberedToggleGotoAndClear) {
    editor->setCursorPosition(5, 3);
    bookmarks->ToggleBookmarkN(3);
    EXPECT_TRUE(bookmarks->IsBookmarkSet(3));
    editor->setCursorPosition(0, 0);
    bookmarks->GotoBookmarkN(3);
    EXPECT_EQ(Caret(), (TextPlace{5, 3}));
    bookmarks->GotoBookmarkN(7); // not set: the caret stays
    EXPECT_EQ(Caret(), (TextPlace{5, 3}));
    editor->setCursorPosition(9, 0);
    // Toggling a set slot by number clears it, even with the caret on another line.
    bookmarks->ToggleBookmarkN(3); // set elsewhere: cleared, not moved
    EXPECT_FALSE(bookmarks->IsBookmarkSet(3));
    bookmarks->ToggleBookmarkN(1);
    bookmarks->ToggleBookmarkN(2);
    bookmarks->ClearBookmarks();
    for (int n = 0; n < kBookmarkSlotCount; ++n)
        EXPECT_FALSE(bookmarks->IsBookmarkSet(n));
    EXPECT_EQ(editor->markerFindNext(0, ~0u), -1);
}

TEST_F(BookmarksTest, BookmarksMoveWithTheirLines) {
    editor->setCursorPosition(5, 1);
    bookmarks->ToggleBookmarkN(0);
    editor->insertAt("new\r\nlines\r\n", 2, 0);
    EXPECT_EQ(bookmarks->Places()[0], (TextPlace{7, 1}));
}

// With the only bookmark left of the caret on the same line, Next wraps past the end of the text
// and lands on it.
TEST_F(BookmarksTest, NextWrapsToABookmarkLeftOfTheCaretOnItsLine) {
    editor->setCursorPosition(6, 1);
    bookmarks->ToggleBookmark();
    editor->setCursorPosition(6, 5);
    bookmarks->NextBookmark();
    EXPECT_EQ(Caret(), (TextPlace{6, 1}));
}

TEST_F(BookmarksTest, NextAndPreviousVisitInTextOrder) {
    for (TextPlace place : {TextPlace{8, 0}, TextPlace{2, 4}, TextPlace{5, 0}}) {
        editor->setCursorPosition(place.line, place.column);
        bookmarks->ToggleBookmark();
    }
    editor->setCursorPosition(5, 0);
    std::vector<int> forward, backward;
    for (int i = 0; i < 4; ++i) {
        bookmarks->NextBookmark();
        forward.push_back(Caret().line);
    }
    for (int i = 0; i < 4; ++i) {
        bookmarks->PrevBookmark();
        backward.push_back(Caret().line);
    }
    EXPECT_EQ(forward, (std::vector<int>{8, 2, 5, 8}));
    EXPECT_EQ(backward, (std::vector<int>{5, 2, 8, 5}));
}
