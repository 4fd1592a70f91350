/*
 * Paints the name bold, then the parameters plain from where the name ended, both in the palette's
 * text colour.
 */
#include "codemodel/IconHintX.h"

void TIconHintX::PaintSignature(QPainter& painter, int x, int baseline) {
    const QColor text = palette().color(QPalette::Text);
    x = PaintPiece(painter, x, baseline, NamePart, true, text);
    PaintPiece(painter, x, baseline, ParamsPart, false, text);
}
