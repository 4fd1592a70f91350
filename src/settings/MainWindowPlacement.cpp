#include "settings/MainWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The smallest window that still shows its menus and an editor, where the screen has room.
constexpr QSize kMinimumSize(320, 240);

// The available area of the screen that shows most of `frame`, else of the primary screen.
QRect AvailableArea(const QRect& frame) {
    QRect best;
    qint64 bestShown = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(frame);
        if (qint64(shown.width()) * shown.height() > bestShown) {
            bestShown = qint64(shown.width()) * shown.height();
            best = screen->availableGeometry();
        }
    }
    if (best.isEmpty())
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            best = primary->availableGeometry();
    return best;
}

} // namespace

QRect FitToScreen(const QRect& normal, const QRect& available) {
    if (available.isEmpty())
        return normal;
    const QSize size = normal.size().expandedTo(kMinimumSize).boundedTo(available.size());
    // Inside the area; a window that no screen showed starts at the area's corner.
    const QPoint start = available.intersects(QRect(normal.topLeft(), size)) ? normal.topLeft()
                                                                             : available.topLeft();
    const int left = std::clamp(start.x(), available.left(), available.right() - size.width() + 1);
    const int top = std::clamp(start.y(), available.top(), available.bottom() - size.height() + 1);
    return {QPoint(left, top), size};
}

void PlaceWindow(QWidget& window, const WindowPlacement& placement) {
    const QRect fitted = FitToScreen(placement.Normal, AvailableArea(placement.Normal));
    window.move(fitted.topLeft());
    window.resize(fitted.size());
    if (placement.Maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

WindowPlacement PlacementOf(const QWidget& window) {
    if (window.isMaximized())
        return {window.normalGeometry(), true};
    return {QRect(window.pos(), window.size()), false};
}

WindowPlacer PlacerFor(QWidget& window) {
    return {[&window](const WindowPlacement& placement) { PlaceWindow(window, placement); },
            [&window] { return PlacementOf(window); }};
}
