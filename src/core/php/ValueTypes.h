#pragma once

#include <QString>
#include <string_view>

// What the first characters of a value show of its type: «!», «f», «t» a Boolean (as in «false»
// and «true»), a quote a string, a sign or digit a number, «a» an array (as in «array(»).
namespace ValueTypes {

enum class Start { Other, Bool, String, Number, Array };

Start StartOf(unsigned char c);

// "var", "bool", "string", "Int", "float" (a "." in the number before a blank or ";") or "array".
const QString& VariableType(std::string_view value);
// The class name of a value «new Name», empty for any other value.
std::string_view NewClassName(std::string_view value);

// "func", "bool", "string", "int", "float" or "array" for what follows "return".
const QString& ReturnType(Start start, bool dotInNumber);
// "void", for a body without "return".
const QString& NoReturnType();

} // namespace ValueTypes
