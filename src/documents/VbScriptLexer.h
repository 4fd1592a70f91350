#pragma once

#include <Qsci/qscilexer.h>

// VBScript documents through Scintilla's built-in "vbscript" lexer, which QScintilla has no
// class for.
class VbScriptLexer : public QsciLexer {
public:
    // The lexer's styles.
    enum {
        Default = 0,
        Comment = 1,
        Number = 2,
        Keyword = 3,
        String = 4,
        Preprocessor = 5,
        Operator = 6,
        Identifier = 7,
        Date = 8,
        UnclosedString = 9,
        Keyword2 = 10,
        Keyword3 = 11,
        Keyword4 = 12,
    };

    using QsciLexer::QsciLexer;
    const char* language() const override;
    const char* lexer() const override;
    bool caseSensitive() const override;
    const char* keywords(int set) const override;
    QString description(int style) const override;
};
