#include "app/KeyStatus.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

TKeyStatus::TKeyStatus(QWidget* parent) : QLabel(QStringLiteral("CAPS"), parent) {
    setObjectName(QStringLiteral("KeyStatus"));
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(fontMetrics().horizontalAdvance(text()) + 16);
    qApp->installEventFilter(this);
    Refresh();
}

void TKeyStatus::Refresh() {
    setEnabled(CapsLockOn());
}

bool TKeyStatus::eventFilter(QObject* watched, QEvent* event) {
    // Every key may be Caps Lock; coming back to the program the state may have changed.
    if (event->type() == QEvent::KeyRelease || event->type() == QEvent::ApplicationActivate)
        Refresh();
    return QLabel::eventFilter(watched, event);
}

// Last: the X headers define macros (KeyRelease, None ...) that clash with Qt's names.
#include <X11/XKBlib.h>

bool CapsLockOn() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return false;
    XkbStateRec state{};
    if (XkbGetState(x11->display(), XkbUseCoreKbd, &state) != Success)
        return false;
    return (state.locked_mods & LockMask) != 0;
}
