/*
 * Names the highlighter attribute of one character from the lexer's description of that
 * character's style. Several descriptions are mapped to the Symbol, Variable and Identifier names,
 * and every other description is passed through as it is.
 */
#include "documents/aids/TokenAttribute.h"

#include "editing/LinkNames.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

// Case is ignored, so descriptions ending in "Operator" and in "operator" both match.
bool EndsWithWord(const QString& description, const char* word) {
    return description.endsWith(QLatin1String(word), Qt::CaseInsensitive);
}

} // namespace

QString TokenAttributeAt(QsciScintilla* editor, long position) {
    QsciLexer* lexer = editor->lexer();
    if (!lexer || position < 0 || position >= editor->length())
        return {};
    // Style bytes are only valid up to the end of the styled text, so the text is coloured from
    // there to one byte past the position first.
    if (editor->SendScintilla(Sci::SCI_GETENDSTYLED) <= position)
        editor->SendScintilla(Sci::SCI_COLOURISE, editor->SendScintilla(Sci::SCI_GETENDSTYLED),
                              position + 1);
    const int style = int(editor->SendScintilla(Sci::SCI_GETSTYLEAT, position));
    const QString description = lexer->description(style);
    // The checks run in order, symbol first, then variable, then identifier, and the first match
    // wins.
    if (EndsWithWord(description, "operator") || EndsWithWord(description, "symbol"))
        return kSymbolAttribute;
    // Variables inside strings belong to the string.
    if (EndsWithWord(description, "variable") && !description.contains(QLatin1String("quoted")) &&
        !description.contains(QLatin1String("interpolated")))
        return kVariableAttribute;
    // The single byte at the position, read as a Latin-1 character.
    const QChar c = QChar(ushort(editor->SendScintilla(Sci::SCI_GETCHARAT, position) & 0xff));
    // Plain PHP code and script words are the names of functions, classes and constants.
    const bool plainName = (EndsWithWord(description, "PHP default") ||
                            EndsWithWord(description, "JavaScript word")) &&
                           IsNameChar(c);
    if (EndsWithWord(description, "identifier") || plainName)
        return kIdentifierAttribute;
    return description;
}
