#pragma once

#include "codemodel/HintWindow.h"

// The hover hint: the signature of the function under the resting mouse, its name in bold.
class TIconHintX : public THintWindow {
    Q_OBJECT

protected:
    void PaintSignature(QPainter& painter, int x, int baseline) override;
};
