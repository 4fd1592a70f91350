#pragma once

#include "core/text/TextPosition.h"

#include <QString>
#include <optional>

class TPHPDefinition;

// The signature line of the method a call opens with the "(" at UTF-16 index `openParen` of
// `text` (the document as the editor holds it): «$object->method(», «$this->method(»,
// «Name::method(», «self::method(», «parent::method(», and «new Name(» for the class's
// __construct, its own or inherited. Nothing for a plain function call or when the class or
// method is not known: the hint then looks the name up as it always has.
// fileName: the document's bare file name, which the signature names.
std::optional<QString> MethodCallSignature(const TPHPDefinition& model, const QString& text,
                                           TTextPosition openParen, const QString& fileName);
