#pragma once

#include <QString>

class QsciScintilla;

// Highlighter attribute names the editor aids ask for.
inline const QString kSymbolAttribute = QStringLiteral("Symbol");
inline const QString kVariableAttribute = QStringLiteral("Variable");
inline const QString kIdentifierAttribute = QStringLiteral("Identifier");

// The highlighter attribute of the character at byte `position`: one of the names above, or the
// lexer's own description of the style; empty without a lexer. Styles the text up to there first.
QString TokenAttributeAt(QsciScintilla* editor, long position);
