/*
 * Draws the cell pictures of the insert palettes from QPainter primitives. PaintFragment picks one
 * painter per palette from a table in menu order, and each painter switches on the cell index, its
 * default branch taking the last cell. Every painter draws into a square centred in the cell,
 * using shared colours and small helpers for framed boxes, centred text, a landscape and ruled
 * lines. Antialiasing is switched on at each call; the grid's save and restore around each cell
 * keep it from spreading.
 */
#include "snippets/FragmentPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

const QColor kInk(60, 60, 70);
const QColor kPaper(255, 255, 255);
const QColor kBlue(70, 120, 200);
const QColor kPale(200, 220, 245);
const QColor kGreen(90, 160, 90);

// The drawing area of a cell: a 20 by 20 square in the middle of it.
QRectF Square(const QRect& area) {
    // The side is the shorter side less 4, so a 26-pixel cell gives a 22-pixel square.
    const qreal side = qMin(area.width(), area.height()) - 4;
    // The half-pixel shift puts 1-pixel lines on pixel centres so they draw crisp; for a 26-pixel
    // cell at (0, 0) QRect::center is (12, 12) and the square starts at 1.5.
    return {area.center().x() - side / 2 + 0.5, area.center().y() - side / 2 + 0.5, side, side};
}

void Frame(QPainter& p, const QRectF& r, const QColor& fill = kPaper) {
    // Frame leaves its ink pen set, so lines drawn after it, such as the table's and the
    // envelope's, use that pen.
    p.setPen(QPen(kInk, 1));
    p.setBrush(fill);
    p.drawRect(r);
}

void Text(QPainter& p, const QRectF& r, const QString& text, qreal size, bool bold = false) {
    QFont font = p.font();
    // A pixel size keeps the text in step with the fixed-pixel cells, whatever the widget font's
    // point size.
    font.setPixelSize(int(size));
    font.setBold(bold);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(r, Qt::AlignCenter, text);
}

// A small landscape: the picture of an image.
void Picture(QPainter& p, const QRectF& r) {
    // A pale sky with a sun at 70% across and 30% down, its radius 12% of the width, and a green
    // triangular hill peaking 40% across.
    Frame(p, r, kPale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 190, 60));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.3), r.width() * 0.12,
                  r.width() * 0.12);
    QPainterPath hill;
    hill.moveTo(r.left() + 1, r.bottom());
    hill.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.45);
    hill.lineTo(r.right() - 1, r.bottom());
    hill.closeSubpath();
    p.setBrush(kGreen);
    p.drawPath(hill);
}

void Lines(QPainter& p, const QRectF& r, int count) {
    p.setPen(QPen(kInk, 1));
    for (int i = 1; i <= count; ++i) {
        // Lines are spaced evenly: with count 3 they sit at 1/4, 2/4 and 3/4 of the height, each
        // stopping 3 pixels short of both sides.
        const qreal y = r.top() + r.height() * i / (count + 1);
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    }
}

void Basic(QPainter& p, const QRectF& s, int cell) {
    // Cells 0 to 4 have their own pictures; any other index draws the positioned layer.
    switch (cell) {
    case 0: // image
        Picture(p, s.adjusted(0, 3, 0, -3));
        break;
    case 1: // image swapped under the mouse
        // Two pictures, each 70% wide and 60% high, the second offset by 30% and 40% so it covers
        // the lower right of the first.
        Picture(p, QRectF(s.left(), s.top(), s.width() * 0.7, s.height() * 0.6));
        Picture(p, QRectF(s.left() + s.width() * 0.3, s.top() + s.height() * 0.4, s.width() * 0.7,
                          s.height() * 0.6));
        break;
    case 2: { // table
        Frame(p, s);
        // Two inner lines each way split the frame into a 3 by 3 table.
        for (int i = 1; i < 3; ++i) {
            p.drawLine(QPointF(s.left() + s.width() * i / 3, s.top()),
                       QPointF(s.left() + s.width() * i / 3, s.bottom()));
            p.drawLine(QPointF(s.left(), s.top() + s.height() * i / 3),
                       QPointF(s.right(), s.top() + s.height() * i / 3));
        }
        break;
    }
    case 3: { // mail link: an envelope
        const QRectF e = s.adjusted(0, 4, 0, -4);
        Frame(p, e, QColor(250, 245, 225));
        // The flap: lines from both top corners meet at the centre.
        p.drawLine(e.topLeft(), e.center());
        p.drawLine(e.center(), e.topRight());
        break;
    }
    case 4: { // drop-down list
        const QRectF box = s.adjusted(0, 5, 0, -5);
        Frame(p, box);
        // The button is square, as high as the box, at its right end.
        const QRectF button(box.right() - box.height(), box.top(), box.height(), box.height());
        Frame(p, button, QColor(225, 225, 230));
        QPolygonF arrow({QPointF(button.left() + 2.5, button.top() + 3.5),
                         QPointF(button.right() - 2.5, button.top() + 3.5),
                         QPointF(button.center().x(), button.bottom() - 3)});
        p.setBrush(kInk);
        p.drawPolygon(arrow);
        break;
    }
    default: { // positioned layer
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(s);
        // A pale box inset within the dashed outline, more on the left and top than on the right
        // and bottom.
        Frame(p, QRectF(s.left() + 5, s.top() + 4, s.width() - 8, s.height() - 9), kPale);
        break;
    }
    }
}

void Forms(QPainter& p, const QRectF& s, int cell) {
    switch (cell) {
    case 0: { // button
        const QRectF b = s.adjusted(0, 5, 0, -5);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(225, 225, 230));
        p.drawRoundedRect(b, 3, 3);
        Text(p, b, QStringLiteral("OK"), 8, true);
        break;
    }
    case 1: { // text area
        Frame(p, s);
        // Lines stop 5 pixels early on the right to leave room for the 4-pixel scroll bar strip.
        Lines(p, s.adjusted(0, 0, -5, 0), 3);
        p.fillRect(QRectF(s.right() - 4, s.top() + 1, 4, s.height() - 1), QColor(210, 210, 215));
        break;
    }
    case 2: { // text field with the caret
        const QRectF f = s.adjusted(0, 6, 0, -6);
        Frame(p, f);
        p.drawLine(QPointF(f.left() + 4, f.top() + 2), QPointF(f.left() + 4, f.bottom() - 2));
        break;
    }
    case 3: { // radio button
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawEllipse(s.center(), s.width() * 0.35, s.width() * 0.35);
        p.setBrush(kInk);
        p.drawEllipse(s.center(), s.width() * 0.15, s.width() * 0.15);
        break;
    }
    case 4: { // check box
        const QRectF b = s.adjusted(3, 3, -3, -3);
        Frame(p, b);
        // The tick is a 2-pixel darker green polyline across the box.
        p.setPen(QPen(kGreen.darker(130), 2));
        p.drawPolyline(QPolygonF({QPointF(b.left() + 3, b.center().y()),
                                  QPointF(b.center().x() - 1, b.bottom() - 3),
                                  QPointF(b.right() - 2, b.top() + 3)}));
        break;
    }
    default: { // form: a field and a button inside a frame
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.setBrush(QColor(245, 245, 245));
        p.drawRect(s);
        Frame(p, QRectF(s.left() + 3, s.top() + 4, s.width() - 6, 5));
        p.setBrush(QColor(225, 225, 230));
        p.drawRoundedRect(QRectF(s.left() + 6, s.bottom() - 8, s.width() - 12, 5), 1, 1);
        break;
    }
    }
}

void Invisible(QPainter& p, const QRectF& s, int cell) {
    // Marks are picked by cell; at() throws for a cell past 5. Cells 3 and up get 14-pixel text,
    // the others 9.
    static const std::array<const char*, 6> marks = {"<!>", "JS", "#", "\u21b5", "\u2423", "[ ]"};
    p.setPen(QPen(QColor(150, 150, 160), 1, Qt::DotLine));
    p.setBrush(QColor(250, 250, 235));
    p.drawRect(s);
    Text(p, s, QString::fromUtf8(marks.at(size_t(cell))), cell >= 3 ? 14 : 9, true);
}

void Head(QPainter& p, const QRectF& s, int cell) {
    // Every head cell shares this frame, 2 pixels narrower on each side; its content goes in an
    // inner rectangle 4 pixels in.
    Frame(p, s.adjusted(2, 0, -2, 0), QColor(250, 250, 252));
    const QRectF inner = s.adjusted(4, 2, -4, -2);
    switch (cell) {
    case 0: { // refresh: a turning arrow
        p.setPen(QPen(kBlue, 2));
        p.setBrush(Qt::NoBrush);
        const QRectF ring = inner.adjusted(2, 2, -2, -2);
        // Qt angles are in sixteenths of a degree: the arc starts at the top and turns 270 degrees
        // counter-clockwise, leaving the upper-right quarter open, and the arrowhead at the top
        // points into that gap.
        p.drawArc(ring, 90 * 16, 270 * 16);
        p.setBrush(kBlue);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(ring.center().x() - 1, ring.top() - 3),
                                 QPointF(ring.center().x() + 4, ring.top()),
                                 QPointF(ring.center().x() - 1, ring.top() + 3)}));
        break;
    }
    case 1:
        Text(p, inner, QStringLiteral("M"), 11, true);
        break;
    case 2:
        Text(p, inner, QStringLiteral("key"), 8, true);
        break;
    default:
        Lines(p, inner, 4);
        break;
    }
}

void Frames(QPainter& p, const QRectF& s, int cell) {
    Frame(p, s);
    p.setBrush(kPale);
    // The band is 30% of the width and serves as both the horizontal and the vertical band, the
    // square being equal on both sides.
    const qreal band = s.width() * 0.3;
    const QRectF top(s.left(), s.top(), s.width(), band);
    const QRectF bottom(s.left(), s.bottom() - band, s.width(), band);
    const QRectF left(s.left(), s.top(), band, s.height());
    const QRectF right(s.right() - band, s.top(), band, s.height());
    switch (cell) {
    case 0:
        p.drawRect(top);
        break;
    case 1:
        p.drawRect(bottom);
        break;
    case 2:
        p.drawRect(left);
        break;
    case 3:
        p.drawRect(right);
        break;
    case 4: // a top band over a left band
        p.drawRect(top);
        // The left band starts below the top band, so the two don't overlap.
        p.drawRect(QRectF(s.left(), top.bottom(), band, s.height() - band));
        break;
    default: // a left band beside a top band
        p.drawRect(left);
        p.drawRect(QRectF(left.right(), s.top(), s.width() - band, band));
        break;
    }
}

void Symbols(QPainter& p, const QRectF& s, int cell) {
    static const std::array<const char*, 9> symbols = {
        "\u00a9", "\u00ae", "\u2122", "\u00a3", "\u00a5", "\u20ac", "\u201c", "\u201d", "\u2014"};
    // at() throws for a cell past 8; symbols are drawn at 15 pixels, not bold.
    Text(p, s, QString::fromUtf8(symbols.at(size_t(cell))), 15);
}

} // namespace

void PaintFragment(QPainter& painter, const QRect& area, int palette, int cell) {
    using Painter = void (*)(QPainter&, const QRectF&, int);
    static const std::array<Painter, 6> painters = {Basic, Forms, Invisible, Head, Frames, Symbols};
    painter.setRenderHint(QPainter::Antialiasing);
    // `palette` must be 0 to 5, as at() throws for any other index.
    painters.at(size_t(palette))(painter, Square(area), cell);
}
