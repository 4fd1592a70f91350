#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>

// Menus written out one entry a line, "-" for a separator, submenus indented under their entry.
inline void DumpMenu(const QList<QAction*>& actions, int depth, QStringList& out) {
    const QString indent(depth * 2, ' ');
    for (const QAction* a : actions) {
        out << indent + (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (const QMenu* sub = a->menu<QMenu*>())
            DumpMenu(sub->actions(), depth + 1, out);
    }
}

inline QStringList DumpMenu(const QList<QAction*>& actions) {
    QStringList out;
    DumpMenu(actions, 0, out);
    return out;
}

// The expected text: one entry a line, as DumpMenu writes it; blank lines are ignored.
inline QStringList Lines(const char* text) {
    QStringList lines = QString::fromUtf8(text).split('\n');
    lines.removeAll(QString());
    return lines;
}

// A toolbar's items by name: actions by object name, a drop-down button as
// "<command>><menu>" with the menu it opens, "-" for a separator.
inline QStringList DumpToolBar(QToolBar* bar) {
    QStringList out;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            out << "-";
            continue;
        }
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        if (button && button->defaultAction() && button->defaultAction() != a)
            out << button->defaultAction()->objectName() + ">" +
                       (button->menu() ? button->menu()->objectName() : QString());
        else
            out << (a->objectName().isEmpty() && bar->widgetForAction(a)
                        ? bar->widgetForAction(a)->objectName()
                        : a->objectName());
    }
    return out;
}
