/*
 * Puts Scintilla's built-in lexer behind a QsciLexer. lexer() names the built-in to load, keyword
 * set 1 feeds it the VBScript words, and description names the style numbers of the enum.
 */
#include "documents/VbScriptLexer.h"

const char* VbScriptLexer::language() const {
    return "VBScript";
}

const char* VbScriptLexer::lexer() const {
    // Scintilla looks its lexer up by this exact name.
    return "vbscript";
}

bool VbScriptLexer::caseSensitive() const {
    return false;
}

// QScintilla numbers keyword sets from 1, so set 1 is the lexer's first word list.
const char* VbScriptLexer::keywords(int set) const {
    // The lexer compares lower-cased words.
    if (set == 1)
        return "and as boolean byref byte byval call case class const currency debug dim do "
               "double each else elseif empty end endif enum eqv erase error event exit "
               "explicit false for function get goto if imp implements in integer is let like "
               "long loop lset me mod new next not nothing null on option optional or "
               "paramarray preserve private property public raiseevent randomize redim rem "
               "resume rset select set single static step stop string sub then to true type "
               "typeof until variant wend while with xor";
    // Every other keyword list stays empty.
    return nullptr;
}

QString VbScriptLexer::description(int style) const {
    switch (style) {
    case Default:
        return QStringLiteral("Default");
    case Comment:
        return QStringLiteral("Comment");
    case Number:
        return QStringLiteral("Number");
    case Keyword:
        return QStringLiteral("Keyword");
    case String:
        return QStringLiteral("String");
    case Preprocessor:
        return QStringLiteral("Preprocessor");
    case Operator:
        return QStringLiteral("Operator");
    case Identifier:
        return QStringLiteral("Identifier");
    case Date:
        return QStringLiteral("Date");
    case UnclosedString:
        return QStringLiteral("Unclosed string");
    case Keyword2:
    case Keyword3:
    case Keyword4:
        // Keyword2 to Keyword4 read "Keyword set 2" to "Keyword set 4": Keyword3 (11) gives 11 -
        // 10 + 2 = 3.
        return QStringLiteral("Keyword set %1").arg(style - Keyword2 + 2);
    default:
        // A number outside the enum gets an empty text, which marks a style the lexer does not
        // use.
        return {};
    }
}
