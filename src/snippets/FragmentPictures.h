#pragma once

class QPainter;
class QRect;

// Draws into `cell` the picture of fragment `cell` of the "Вставка" palette number `palette`
// (in menu order): what the fragment puts on a page, an image, a table, a form control, the
// layout of a frameset, or the symbol itself.
void PaintFragment(QPainter& painter, const QRect& area, int palette, int cell);
