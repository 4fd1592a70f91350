/*
 * Turns the functions of a PHP model into the text the completion list and parameter hints show.
 * ParamText builds the parameter list, and SignatureLine adds the return type, name, declared type
 * and file around it. DocumentHintLines and DocumentSignature walk the model's functions and then
 * each class's methods to produce those lines.
 */
#include "core/php/Signatures.h"

#include <algorithm>

namespace {

// The longest default value shown; longer ones, and those holding a character the hint splits
// the signature at, are left to the brackets that mark the parameter optional.
constexpr qsizetype kShownDefault = 24;

bool DefaultShown(const QString& value) {
    // «array()» is short but holds parentheses, so it is never shown.
    return !value.isEmpty() && value.size() <= kShownDefault &&
           std::none_of(value.begin(), value.end(), [](QChar c) {
               return c == u'(' || c == u')' || c == u'[' || c == u']' || c == u',' || c == u'-' ||
                      c.unicode() < 32;
           });
}

bool ShownAsInPhp(const TPHPFunction& function) {
    return std::any_of(function.Params.begin(), function.Params.end(),
                       [](const TPHPParam& p) { return !p.Type.isEmpty() || p.Variadic; });
}

QString ParamWord(const TPHPParam& param, bool asInPhp) {
    if (!asInPhp)
        return param.Name;
    QString word = param.Type.isEmpty() ? QString() : TypeShown(param.Type) + u' ';
    if (param.ByRef)
        word += u'&';
    if (param.Variadic)
        word += QStringLiteral("...");
    word += u'$' + param.Name;
    if (param.HasDefault && DefaultShown(param.Default))
        word += QStringLiteral(" = ") + param.Default;
    return word;
}

// The functions of the model, then the methods of each class, in model order, until `visit`
// returns true.
template <typename Visit> void VisitDocumentFunctions(const TPHPDefinition& model, Visit visit) {
    for (const auto& function : model.Functions())
        if (visit(*function))
            return;
    for (const auto& owner : model.Classes())
        for (const auto& method : owner->Functions)
            if (visit(*method))
                return;
}

} // namespace

QString TypeShown(const QString& type) {
    QString shown = type;
    // Removes every parenthesis, so "(A&B)|null" becomes "A&B|null".
    shown.remove(u'(').remove(u')');
    return shown;
}

QString ShownType(const TPHPVariable& variable) {
    return variable.Type.isEmpty() ? variable.VarType : TypeShown(variable.Type);
}

QString ParamText(const TPHPFunction& function) {
    const bool asInPhp = ShownAsInPhp(function);
    QString text;
    int optional = 0;
    for (size_t i = 0; i < function.Params.size(); ++i) {
        const TPHPParam& param = function.Params[i];
        // Required parameters are joined with ", ". Each optional one, and each variadic one in
        // PHP form, opens a bracket that stays open to the end. For w and h, where h has a
        // default: ", w", then " [, h", then " ]"; dropping the first character gives " w [, h ]".
        if (!param.HasDefault && !(asInPhp && param.Variadic)) {
            text += QStringLiteral(", ") + ParamWord(param, asInPhp);
            continue;
        }
        ++optional;
        // An optional first parameter gets "  [ ", so the text still starts with a space once the
        // first character is dropped: " [ a ]".
        text +=
            (i == 0 ? QStringLiteral("  [ ") : QStringLiteral(" [, ")) + ParamWord(param, asInPhp);
    }
    if (optional > 0)
        text += QStringLiteral(" ") + QString(optional, u']');
    text.remove(0, 1);
    return text.isEmpty() ? QStringLiteral(" void") : text;
}

QString SignatureLine(const TPHPFunction& function) {
    QString line = function.ReturnType + u' ' + function.Name + QStringLiteral(" (") +
                   ParamText(function) + QStringLiteral(" )");
    if (!function.DeclaredType.isEmpty())
        line += QStringLiteral(": ") + TypeShown(function.DeclaredType);
    return line + QStringLiteral(" - User function - ") + function.FileName;
}
QStringList DocumentHintLines(const TPHPDefinition& model) {
    QStringList lines;
    VisitDocumentFunctions(model, [&lines](const TPHPFunction& function) {
        lines.append(function.Name + u'=' + SignatureLine(function));
        return false;
    });
    return lines;
}

std::optional<QString> DocumentSignature(const TPHPDefinition& model, const QString& name) {
    std::optional<QString> signature;
    // An empty name returns no value without walking the model.
    if (name.isEmpty())
        return signature;
    VisitDocumentFunctions(model, [&](const TPHPFunction& function) {
        if (function.Name.compare(name, Qt::CaseInsensitive) != 0)
            return false;
        signature = SignatureLine(function);
        return true;
    });
    return signature;
}
