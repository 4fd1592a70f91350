/*
 * Draws the code-element pictures and the hint-corner picture in code, each on a transparent 16 by
 * 16 pixmap, and keeps them in function-local statics built on the first call. Small shape helpers
 * paint onto the QPainter that Paint hands in. ImgParse lists their results in the order that
 * serves as the kind index, and ImgParseIcons wraps that same list as icons.
 */
#include "codemodel/ParseImages.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

// Starts clear and antialiased. With antialiasing, the half-pixel coordinates the helpers use put
// a 1-pixel pen on pixel centres, so edges come out crisp.
QPixmap Paint(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pixmap;
}

void Folder(QPainter& p) {
    p.setPen(QColor(0x9c, 0x7a, 0x1c));
    p.setBrush(QColor(0xf5, 0xd0, 0x6a));
    QPainterPath path;
    path.moveTo(1.5, 3.5);
    path.lineTo(6.5, 3.5);
    path.lineTo(8, 5.5);
    path.lineTo(14.5, 5.5);
    path.lineTo(14.5, 13.5);
    path.lineTo(1.5, 13.5);
    path.closeSubpath();
    p.drawPath(path);
}

void Page(QPainter& p) {
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    p.setPen(QPen(QColor(0x20, 0x80, 0x20), 1.6));
    p.drawLine(QPointF(1, 8), QPointF(8, 8));
    p.drawLine(QPointF(5.5, 5), QPointF(8.5, 8));
    p.drawLine(QPointF(5.5, 11), QPointF(8.5, 8));
}

// `r` is the distance from the centre (8, 8) to each corner; r = 5.5 spans 2.5 to 13.5 on both
// axes.
void Diamond(QPainter& p, const QColor& fill, const QColor& edge, double r) {
    p.setPen(edge);
    p.setBrush(fill);
    const QPointF c(8, 8);
    p.drawPolygon(
        QPolygonF({c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)}));
}

// The whole hexagon is filled with the side colour first. The top face is then painted over it,
// and the line from the centre down splits the two front faces.
void Box(QPainter& p, const QColor& top, const QColor& side, const QColor& edge) {
    p.setPen(edge);
    p.setBrush(side);
    p.drawPolygon(QPolygonF({{2, 5}, {8, 2}, {14, 5}, {14, 11}, {8, 14}, {2, 11}}));
    p.setBrush(top);
    p.drawPolygon(QPolygonF({{2, 5}, {8, 2}, {14, 5}, {8, 8}}));
    p.drawLine(QPointF(8, 8), QPointF(8, 14));
}

// A rounded frame with one bold 11-pixel character centred in it.
void Letter(QPainter& p, const QColor& color, const QString& letter) {
    p.setPen(color);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, letter);
}

} // namespace

const QList<QPixmap>& ImgParse() {
    // Built once on first use, which must come after the QGuiApplication exists since it makes
    // pixmaps. The order of entries is the kind index, so inserting one shifts every kind after
    // it.
    static const QList<QPixmap> images = {
        Paint(Folder),
        Paint(Page),
        Paint([](QPainter& p) {
            Box(p, QColor(0x5f, 0xc8, 0xc8), QColor(0x00, 0x80, 0x80), QColor(0x00, 0x50, 0x50));
        }),
        Paint([](QPainter& p) {
            Diamond(p, QColor(0xc8, 0x50, 0x50), QColor(0x80, 0x00, 0x00), 5.5);
        }),
        Paint([](QPainter& p) {
            Box(p, QColor(0xb0, 0x90, 0xf0), QColor(0x60, 0x30, 0xc0), QColor(0x30, 0x10, 0x80));
        }),
        Paint([](QPainter& p) { Letter(p, QColor(0x00, 0x00, 0x80), "k"); }),
        Paint(
            [](QPainter& p) { Diamond(p, QColor(0x60, 0xb0, 0x60), QColor(0x20, 0x60, 0x20), 4); }),
        Paint([](QPainter& p) { Letter(p, QColor(0x80, 0x80, 0x80), "?"); }),
        Paint([](QPainter& p) { Letter(p, QColor(0x00, 0x80, 0x80), "I"); }),
        Paint([](QPainter& p) { Letter(p, QColor(0x80, 0x50, 0x00), "T"); }),
        Paint([](QPainter& p) { Letter(p, QColor(0x60, 0x30, 0xc0), "E"); }),
        Paint([](QPainter& p) {
            Diamond(p, QColor(0x50, 0x90, 0xd0), QColor(0x10, 0x40, 0x80), 4.5);
        }),
    };
    return images;
}

const QList<QIcon>& ImgParseIcons() {
    // Same count and order as ImgParse, so the same index picks the matching icon.
    static const QList<QIcon> icons = [] {
        QList<QIcon> made;
        for (const QPixmap& image : ImgParse())
            made.append(QIcon(image));
        return made;
    }();
    return icons;
}

const QPixmap& HintCornerPicture() {
    static const QPixmap picture = Paint([](QPainter& p) {
        p.setPen(QColor(0xc0, 0x60, 0x20));
        p.setBrush(QColor(0xff, 0xe8, 0xc0));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        QFont font = p.font();
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, "i");
    });
    return picture;
}
