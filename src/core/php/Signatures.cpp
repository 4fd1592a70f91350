#include "core/php/Signatures.h"

QString ParamText(const TPHPFunction& function) {
    QString text;
    int optional = 0;
    for (size_t i = 0; i < function.Params.size(); ++i) {
        const TPHPParam& param = function.Params[i];
        if (!param.HasDefault) {
            text += QStringLiteral(", ") + param.Name;
            continue;
        }
        ++optional;
        text += (i == 0 ? QStringLiteral("  [ ") : QStringLiteral(" [, ")) + param.Name;
    }
    if (optional > 0)
        text += QStringLiteral(" ") + QString(optional, u']');
    text.remove(0, 1);
    return text.isEmpty() ? QStringLiteral(" void") : text;
}

QString SignatureLine(const TPHPFunction& function) {
    return function.ReturnType + u' ' + function.Name + QStringLiteral(" (") + ParamText(function) +
           QStringLiteral(" )") + QStringLiteral(" - User function - ") + function.FileName;
}

QStringList DocumentHintLines(const TPHPDefinition& model) {
    QStringList lines;
    for (const auto& function : model.Functions())
        lines.append(function->Name + u'=' + SignatureLine(*function));
    for (const auto& owner : model.Classes()) {
        for (const auto& method : owner->Functions)
            lines.append(method->Name + u'=' + SignatureLine(*method));
    }
    return lines;
}
