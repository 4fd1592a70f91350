#pragma once

#include "core/codemodel/CodeInfo.h"

class TPHPParser;

// The inspector tree of what `parser` found in its own text: the five groups "Includes",
// "Constants", "Variables", "Functions" and "Classes" (always, also when empty), each with its
// elements in source order; a class (with the picture of its kind, and its full name as the
// hint when it is namespaced) holds its constants and cases, its properties, then its methods.
std::vector<TCodeNode> CodeTreeNodes(const TPHPParser& parser);
