/*
 * Paints the call hint's parameter list as three pieces so that only the current parameter is
 * bold.
 */
#include "codemodel/HintParam.h"

#include "core/codemodel/Signature.h"

// A new signature puts every parameter in ParamsBefore, so none is bold until SetCurrentParam
// changes the number.
void THintParam::Split(const QString& signature) {
    THintWindow::Split(signature);
    CurrentParam = 0;
    ParamsBefore = ParamsPart;
    ParamsCurrent.clear();
    ParamsAfter.clear();
}

// Asking again for the same number skips the split and the repaint; SplitParamsAt divides the
// list.
void THintParam::SetCurrentParam(int n) {
    if (n == CurrentParam)
        return;
    CurrentParam = n;
    const TParamSplit split = SplitParamsAt(ParamsPart, n);
    ParamsBefore = split.Before;
    ParamsCurrent = split.Current;
    ParamsAfter = split.After;
    update();
}

void THintParam::PaintSignature(QPainter& painter, int x, int baseline) {
    const QColor text = palette().color(QPalette::Text);
    x = PaintPiece(painter, x, baseline, NamePart, false, text);
    x = PaintPiece(painter, x, baseline, ParamsBefore, false, text);
    x = PaintPiece(painter, x, baseline, ParamsCurrent, true, text);
    PaintPiece(painter, x, baseline, ParamsAfter, false, text);
}
