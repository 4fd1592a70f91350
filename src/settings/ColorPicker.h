#pragma once

#include <QToolButton>

// A colour button of the options dialog: its menu offers the sixteen basic colours, "Нет цвета"
// and "Другие цвета..." (the colour dialog). Colours are the stored $00BBGGRR values;
// ColorNone is no colour.
class TColorPicker : public QToolButton {
    Q_OBJECT
public:
    explicit TColorPicker(QWidget* parent = nullptr);

    int Color() const { return m_color; }
    // Sets the colour shown; not a change the user made, so ColorPicked stays silent.
    void SetColor(int colorRef);
    // Picks as the user does: sets the colour and tells ColorPicked.
    void Pick(int colorRef);

    QAction* miNoColor;
    QAction* miMoreColors;

signals:
    void ColorPicked(int colorRef);

private:
    void MoreColors();

    int m_color;
};
