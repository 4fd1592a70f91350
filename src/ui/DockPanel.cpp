/*
 * A dock panel that starts with a blank base-coloured area and deletes whatever content it
 * replaces.
 */
#include "ui/DockPanel.h"

QWidget* TDockPanel::EmptyArea() {
    auto* area = new QWidget;
    area->setBackgroundRole(QPalette::Base);
    area->setAutoFillBackground(true);
    return area;
}

TDockPanel::TDockPanel(const QString& name, const QString& caption, QWidget* parent)
    : QDockWidget(caption, parent) {
    setObjectName(name);
    setWidget(EmptyArea());
}

void TDockPanel::SetContent(QWidget* content) {
    QWidget* old = widget();
    setWidget(content);
    // The replaced widget, at first the empty area, is deleted here.
    delete old;
}
