#pragma once

#include <QDockWidget>

// A dockable panel of the main window. The subsystem that owns the panel's contents puts its
// widget in with SetContent; until then the panel shows an empty area.
class TDockPanel : public QDockWidget {
    Q_OBJECT
public:
    TDockPanel(const QString& name, const QString& caption, QWidget* parent);

    // Replaces the contents; the panel takes ownership of `content`.
    void SetContent(QWidget* content);
    QWidget* Content() const { return widget(); }

    // The blank area a panel shows where its contents are not there yet.
    static QWidget* EmptyArea();
};
