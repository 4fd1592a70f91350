/*
 * Keeps ten numbered bookmarks in a QScintilla editor as one marker per slot, each drawn as a
 * small digit badge, plus the column recorded when it was set. A slot's line is asked of the
 * editor through its marker, so it follows edits; Places gathers all slots for the choice
 * functions (ChooseBookmarkToggle, NextBookmarkSlot, PrevBookmarkSlot), and the public commands
 * act on the slot they pick.
 */
#include "documents/Bookmarks.h"

#include "documents/EditorPositions.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <Qsci/qsciscintilla.h>

namespace {

// A small badge with the bookmark's digit.
QImage DigitPicture(int digit) {
    QImage image(12, 13, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x1d, 0x4f, 0x91));
    painter.setBrush(QColor(0x3c, 0x7d, 0xd9));
    // Inset by half a pixel so the one-pixel antialiased outline falls on whole pixels inside the
    // 12x13 image.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 11, 12), 2, 2);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 12, 13), Qt::AlignCenter, QString::number(digit));
    return image;
}

} // namespace

Bookmarks::Bookmarks(QsciScintilla* editor) : QObject(editor), m_editor(editor) {
    // One marker number per slot, defined once: slot n's marker draws digit n.
    for (int n = 0; n < kBookmarkSlotCount; ++n)
        m_markers[n] = m_editor->markerDefine(DigitPicture(n));
}

TextPlace Bookmarks::Caret() const {
    TextPlace caret;
    m_editor->getCursorPosition(&caret.line, &caret.column);
    return caret;
}

int Bookmarks::LineOf(int n) const {
    // SCI_MARKERNEXT takes a bit mask of marker numbers and returns the first line from 0 that
    // carries one, or -1; a slot with marker 3 asks with mask 8.
    const long mask = 1L << m_markers[n];
    return int(m_editor->SendScintilla(QsciScintilla::SCI_MARKERNEXT, 0UL, mask));
}

BookmarkSlots Bookmarks::Places() const {
    BookmarkSlots places;
    for (int n = 0; n < kBookmarkSlotCount; ++n)
        if (const int line = LineOf(n); line >= 0)
            places[n] = TextPlace{line, m_columns[n]};
    return places;
}

void Bookmarks::Set(int n, TextPlace place) {
    // Cleared first so the slot marks one line only; the column is kept here because a marker
    // holds only a line.
    Clear(n);
    m_editor->markerAdd(place.line, m_markers[n]);
    m_columns[n] = place.column;
}

void Bookmarks::Clear(int n) {
    m_editor->markerDeleteAll(m_markers[n]);
}

void Bookmarks::ToggleBookmark() {
    const BookmarkToggle toggle = ChooseBookmarkToggle(Places(), Caret());
    if (toggle.kind == BookmarkToggle::Kind::Clear)
        Clear(toggle.slot);
    else if (toggle.kind == BookmarkToggle::Kind::Set)
        Set(toggle.slot, Caret());
}

void Bookmarks::ToggleBookmarkN(int n) {
    if (IsBookmarkSet(n))
        Clear(n);
    else
        Set(n, Caret());
}

bool Bookmarks::IsBookmarkSet(int n) const {
    // The editor finds a marker's line by looking through every line: only this one's is asked.
    return n >= 0 && n < kBookmarkSlotCount && LineOf(n) >= 0;
}

void Bookmarks::GotoBookmarkN(int n) {
    if (!IsBookmarkSet(n))
        return;
    // Present: IsBookmarkSet has just found the slot in range and on a line.
    const TextPlace place = *Places()[n];
    TEditorPositions(*m_editor).SetCaret({place.line, place.column});
    m_editor->ensureCursorVisible();
}

void Bookmarks::NextBookmark() {
    if (const auto n = NextBookmarkSlot(Places(), Caret(), m_editor->lines()))
        GotoBookmarkN(*n);
}

void Bookmarks::PrevBookmark() {
    if (const auto n = PrevBookmarkSlot(Places(), Caret(), m_editor->lines()))
        GotoBookmarkN(*n);
}

void Bookmarks::ClearBookmarks() {
    for (int n = 0; n < kBookmarkSlotCount; ++n)
        Clear(n);
}
