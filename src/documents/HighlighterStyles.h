#pragma once

#include <Qsci/qscilexer.h>

#include <memory>
#include <vector>

// Which lexer styles one attribute of a highlighter covers.
struct StyleGroup {
    const char* Attribute;
    std::vector<int> Styles;
};

// The lexer of document type `index` (0-7), with the settings the type needs.
std::unique_ptr<QsciLexer> CreateLexer(int index);

// The styles of that lexer grouped by the highlighter attribute that shows them. Several
// styles share an attribute; styles listed nowhere keep the lexer's own look.
std::vector<StyleGroup> StyleGroups(int index);
