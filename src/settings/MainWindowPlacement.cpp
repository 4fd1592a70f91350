#include "settings/MainWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

bool OnSomeScreen(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(frame))
            return true;
    return false;
}

} // namespace

void PlaceWindow(QWidget& window, const WindowPlacement& placement) {
    QPoint position = placement.Normal.topLeft();
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary && !OnSomeScreen(placement.Normal))
        position = primary->availableGeometry().topLeft();
    window.move(position);
    window.resize(placement.Normal.size());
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
