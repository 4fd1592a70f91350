#pragma once

#include <Qsci/qscilexerhtml.h>

// PHP documents: the hypertext lexer, so the HTML around <?php ... ?> is highlighted too, and
// PHP keywords, variables, strings and comments inside the PHP blocks.
class PhpLexer : public QsciLexerHTML {
public:
    using QsciLexerHTML::QsciLexerHTML;
    const char* language() const override;
    // The PHP words of today (QScintilla's own list predates classes with visibility).
    const char* keywords(int set) const override;
};
