#pragma once

#include "core/php/CodeElements.h"
#include "core/php/PHPDefinition.h"

#include <QString>
#include <QStringList>
#include <optional>

// The parameter text of a function, as completion and the hints show it: « w [, h ]» for the
// parameters w and h (h with a default), « void» when there are none. When a parameter has a
// declared type or is variadic, every parameter is shown as PHP shows it, with its type, "&",
// "...", "$" and a short default value: « string $name [, int ...$rest ]».
QString ParamText(const TPHPFunction& function);

// «func area ( w [, h ] ) - User function - shapes.php»: return type, name, parameter text, the
// declared return type (« ( $a ): string») and the file the function was found in.
QString SignatureLine(const TPHPFunction& function);

// The type a list shows for a variable or property: its declared type, else the type its value
// shows ("var" when none).
QString ShownType(const TPHPVariable& variable);

// A declared type as the signatures show it: without the parentheses, which the hint reads as
// the bounds of the parameter list.
QString TypeShown(const QString& type);

// The lines "name=signature line" of the parameter hints: one per function of the model, then
// one per method of each of its classes, in the model's order.
QStringList DocumentHintLines(const TPHPDefinition& model);
// The signature line of the first of them whose name is `name`, compared without regard to case.
std::optional<QString> DocumentSignature(const TPHPDefinition& model, const QString& name);
