#pragma once

#include <QWidget>
#include <functional>

class QMenu;

// A palette of cells in rows: each cell is drawn by the owner (a colour or a picture) and a
// click on it is told by its index. The cell under the mouse is framed; none stays selected.
class TCellGrid : public QWidget {
    Q_OBJECT
public:
    using CellPainter = std::function<void(QPainter& painter, const QRect& cell, int index)>;
    using CellHint = std::function<QString(int index)>;

    TCellGrid(int columns, int count, QSize cellSize, CellPainter paint, CellHint hint,
              QWidget* parent = nullptr);

    int Columns() const { return m_columns; }
    int Count() const { return m_count; }
    // The area of cell `index`; the cell at `point`, -1 between cells or outside.
    QRect CellRect(int index) const;
    int CellAt(QPoint point) const;

    QSize sizeHint() const override;

signals:
    void CellClicked(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetHot(int index);

    int m_columns;
    int m_count;
    QSize m_cellSize;
    CellPainter m_paint;
    CellHint m_hint;
    int m_hot = -1;
};

// Adds a bold heading line to `menu`.
void AddMenuHeading(QMenu* menu, const QString& caption);

// Puts `grid` into `menu` as one entry; a click on a cell closes the menu and those it opened
// from before the click is told.
void AddGridToMenu(QMenu* menu, TCellGrid* grid);
