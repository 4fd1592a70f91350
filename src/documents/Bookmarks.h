#pragma once

#include "core/editing/BookmarkChoice.h"

#include <QObject>
#include <array>

class QsciScintilla;

// The ten numbered bookmarks of one editor. Each is a marker of its own with its digit in the
// gutter, so it moves with its line (and is found by its marker alone, wherever a marker of the
// line was put back), plus the column it was set at.
class Bookmarks : public QObject {
    Q_OBJECT
public:
    explicit Bookmarks(QsciScintilla* editor);

    // Clears the bookmark at exactly the caret place, else sets the lowest free one there.
    void ToggleBookmark();
    // Clears bookmark n wherever it is, else sets it at the caret.
    void ToggleBookmarkN(int n);
    void GotoBookmarkN(int n);
    bool IsBookmarkSet(int n) const;
    void NextBookmark();
    void PrevBookmark();
    void ClearBookmarks();

    // Where each bookmark is now, as (line, index) from 0.
    BookmarkSlots Places() const;

private:
    TextPlace Caret() const;
    // The line of bookmark n, or -1 when it is not set.
    int LineOf(int n) const;
    void Set(int n, TextPlace place);
    void Clear(int n);

    QsciScintilla* m_editor;
    std::array<int, kBookmarkSlotCount> m_markers{};
    std::array<int, kBookmarkSlotCount> m_columns{};
};
