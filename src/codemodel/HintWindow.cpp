/*
 * Base popup for signature hints. ShowHint splits the signature through the virtual Split, sizes
 * the box from the widest hint text, keeps it on the screen and shows it without taking focus.
 * paintEvent draws the frame and the return part in dark blue, then hands the rest of the first
 * line to the subclass's PaintSignature. It adds the description on a second line and the left
 * strip and corner pictures.
 */
#include "codemodel/HintWindow.h"

#include "codemodel/ParseImages.h"
#include "core/codemodel/Signature.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

THintWindow::THintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // paintEvent covers the whole widget with the white box, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    QFont font = QToolTip::font();
    font.setPixelSize(11);
    setFont(font);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void THintWindow::Split(const QString& signature) {
    const TSignatureParts parts = SplitSignature(signature);
    ReturnPart = parts.ReturnPart;
    NamePart = parts.NamePart;
    ParamsPart = parts.ParamsPart;
    Description = parts.Description;
}

// The 55 px margin covers the 22 px text indent on the left and the 18 px corner picture on the
// right.
int THintWindow::HintWidth(const QString& signature) const {
    return fontMetrics().horizontalAdvance(WidestHintText(signature)) + 55;
}

void THintWindow::ShowHint(const QString& signature, int x, int y) {
    Split(signature);
    QRect rect(x, y, HintWidth(signature), kHeight);
    // When no screen lies under the point, the primary screen is used. Only the bottom and right
    // edges are clamped, so a point above or left of the screen is not moved.
    const QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect desktop = screen->geometry();
        if (rect.bottom() > desktop.bottom())
            rect.moveBottom(desktop.bottom());
        if (rect.right() > desktop.right())
            rect.moveRight(desktop.right());
    }
    setGeometry(rect);
    Showing = true;
    show();
    raise();
    update();
}

void THintWindow::HideHint() {
    Showing = false;
    hide();
}

// The next x is measured with the same bold or regular font that drew the piece, so pieces of
// mixed weight join without gaps.
int THintWindow::PaintPiece(QPainter& painter, int x, int baseline, const QString& text, bool bold,
                            const QColor& color) {
    QFont pieceFont = font();
    pieceFont.setBold(bold);
    painter.setFont(pieceFont);
    painter.setPen(color);
    painter.drawText(x, baseline, text);
    return x + QFontMetrics(pieceFont).horizontalAdvance(text);
}

void THintWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, w - 1, h - 1);

    // Baselines 3 and 17 px below the top, plus the ascent, fit two lines into the 35 px height.
    const int ascent = fontMetrics().ascent();
    const int x = PaintPiece(painter, 22, 3 + ascent, ReturnPart, false, QColor(0, 0, 128));
    PaintSignature(painter, x, 3 + ascent);
    PaintPiece(painter, 22, 17 + ascent, Description, false, palette().color(QPalette::Text));

    // The gradient runs across x 1 to 15, filling the strip inside the 1 px border.
    QLinearGradient strip(1, 0, 15, 0);
    strip.setColorAt(0, QColor(255, 211, 142));
    strip.setColorAt(1, QColor(254, 145, 78));
    painter.fillRect(QRect(QPoint(1, 1), QPoint(14, h - 2)), strip);

    // The polygon lies in an 8 by 8 box, shifted 5 px right and placed 12 px above the bottom
    // edge.
    static const QPoint glyph[] = {{0, 7}, {0, 1}, {1, 1}, {1, 4}, {5, 0}, {6, 0},
                                   {7, 1}, {7, 2}, {3, 6}, {6, 6}, {6, 7}};
    QPolygon polygon;
    for (const QPoint& p : glyph)
        polygon << QPoint(p.x() + 5, p.y() + h - 12);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(polygon);

    // The corner picture sits 18 px in from the right and bottom edges.
    painter.drawPixmap(w - 18, h - 18, HintCornerPicture());
}
