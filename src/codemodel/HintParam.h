#pragma once

#include "codemodel/HintWindow.h"

// The call hint: the signature of the function being called, its current parameter in bold.
class THintParam : public THintWindow {
    Q_OBJECT

public:
    // 1-based parameter drawn in bold; 0 right after showing.
    int CurrentParam = 0;
    QString ParamsBefore;
    QString ParamsCurrent;
    QString ParamsAfter;

    void SetCurrentParam(int n);

protected:
    void Split(const QString& signature) override;
    void PaintSignature(QPainter& painter, int x, int baseline) override;
};
