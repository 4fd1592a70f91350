#pragma once

#include <QString>
#include <QWidget>

class QPainter;

// A top-most popup over the editor that never takes the focus: a white box with an orange
// strip at the left, the signature on the first line and its description on the second.
class THintWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 35;

    THintWindow();

    bool Showing = false;
    QString ReturnPart;
    QString NamePart;
    QString ParamsPart;
    QString Description;

    // Splits the signature and shows the window with its top left at (x, y) on the screen,
    // moved up or left when it would reach past the screen's bottom or right edge.
    void ShowHint(const QString& signature, int x, int y);
    void HideHint();
    int HintWidth(const QString& signature) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void Split(const QString& signature);
    // The first line after the return part, from (x, baseline).
    virtual void PaintSignature(QPainter& painter, int x, int baseline) = 0;
    // Draws `text` from x and returns the x where the next piece starts.
    int PaintPiece(QPainter& painter, int x, int baseline, const QString& text, bool bold,
                   const QColor& color);
};
