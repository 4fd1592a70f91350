/*
 * Draws a fixed-size grid of owner-painted cells, marks the cell under the mouse as the hot one,
 * shows a tooltip per cell and reports a left-button release on a cell through CellClicked. All
 * geometry comes from CellRect: hit tests, sizeHint, painting and tooltips go through it, so cells
 * are drawn where clicks find them. AddGridToMenu embeds a grid as a menu entry that closes its
 * menus on a click, and AddMenuHeading adds a bold label entry.
 */
#include "snippets/CellGrid.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidgetAction>

namespace {

constexpr int kGap = 2;    // pixels between cells
constexpr int kMargin = 3; // pixels around the grid

} // namespace

TCellGrid::TCellGrid(int columns, int count, QSize cellSize, CellPainter paint, CellHint hint,
                     QWidget* parent)
    : QWidget(parent), m_columns(columns), m_count(count), m_cellSize(cellSize),
      m_paint(std::move(paint)), m_hint(std::move(hint)) {
    setMouseTracking(true);
    // The size is fixed here, so the column count, cell count and cell size passed in decide it
    // for the widget's life.
    setFixedSize(sizeHint());
}

// Cells fill row by row: with 8 columns and 14-pixel cells, index 10 is column 2, row 1, with its
// top left at (3 + 2*16, 3 + 1*16) = (35, 19).
QRect TCellGrid::CellRect(int index) const {
    const int column = index % m_columns;
    const int row = index / m_columns;
    return {QPoint(kMargin + column * (m_cellSize.width() + kGap),
                   kMargin + row * (m_cellSize.height() + kGap)),
            m_cellSize};
}

// A linear scan over every cell; a point in a gap or the margin matches none and gives -1.
int TCellGrid::CellAt(QPoint point) const {
    for (int index = 0; index < m_count; ++index)
        if (CellRect(index).contains(point))
            return index;
    return -1;
}

QSize TCellGrid::sizeHint() const {
    // Rows round up: 72 cells in 8 columns give 9 rows, 10 cells give 2. Eight 14-pixel columns
    // make the width 2*3 + 8*14 + 7*2 = 132.
    const int rows = (m_count + m_columns - 1) / m_columns;
    return {2 * kMargin + m_columns * m_cellSize.width() + (m_columns - 1) * kGap,
            2 * kMargin + rows * m_cellSize.height() + (rows - 1) * kGap};
}

bool TCellGrid::event(QEvent* event) {
    // Without a hint function, tooltip events go on to QWidget unchanged.
    if (event->type() == QEvent::ToolTip && m_hint) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const int index = CellAt(help->pos()); index >= 0)
            QToolTip::showText(help->globalPos(), m_hint(index), this, CellRect(index));
        else
            QToolTip::hideText();
        // The tooltip event counts as handled even when it only hid the tip.
        return true;
    }
    return QWidget::event(event);
}

void TCellGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int index = 0; index < m_count; ++index) {
        const QRect cell = CellRect(index);
        // The hot frame is drawn before the cell picture and widened by half the gap on each side,
        // so it fills the space between cells.
        if (index == m_hot) {
            painter.setPen(palette().color(QPalette::Highlight));
            painter.setBrush(palette().color(QPalette::Highlight).lighter(170));
            painter.drawRect(cell.adjusted(-kGap / 2, -kGap / 2, kGap / 2 - 1, kGap / 2 - 1));
        }
        // save and restore keep each owner painter's pen, brush and font changes from leaking into
        // the next cell or the next hot frame.
        painter.save();
        m_paint(painter, cell, index);
        painter.restore();
    }
}

void TCellGrid::mousePressEvent(QMouseEvent* event) {
    // The click is the grid's, not the menu's it stands in.
    event->accept();
}

void TCellGrid::mouseMoveEvent(QMouseEvent* event) {
    SetHot(CellAt(event->position().toPoint()));
}

void TCellGrid::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button clicks; the hot mark is cleared before the signal, so the grid is
    // unhighlighted even when the click closes its menu.
    if (event->button() != Qt::LeftButton)
        return;
    const int index = CellAt(event->position().toPoint());
    SetHot(-1);
    if (index >= 0)
        emit CellClicked(index);
}

void TCellGrid::leaveEvent(QEvent*) {
    SetHot(-1);
}

void TCellGrid::SetHot(int index) {
    if (index == m_hot)
        return;
    m_hot = index;
    update();
}

void AddGridToMenu(QMenu* menu, TCellGrid* grid) {
    auto* entry = new QWidgetAction(menu);
    entry->setDefaultWidget(grid);
    menu->addAction(entry);
    // The menus close before the insert, so the editor has the focus back when it happens.
    QObject::connect(grid, &TCellGrid::CellClicked, menu, [grid] {
        // Walks up the parent chain, closing the grid's own menu and every menu above it that it
        // was opened from.
        for (QWidget* w = grid; w; w = w->parentWidget())
            if (auto* open = qobject_cast<QMenu*>(w))
                open->close();
    });
}

void AddMenuHeading(QMenu* menu, const QString& caption) {
    auto* label = new QLabel(caption, menu);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setContentsMargins(6, 3, 6, 3);
    auto* entry = new QWidgetAction(menu);
    entry->setDefaultWidget(label);
    // The caption is also the action's text, so the entry has a name among the menu's actions.
    entry->setText(caption);
    menu->addAction(entry);
}
