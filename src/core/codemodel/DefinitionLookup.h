#pragma once

#include "core/php/PHPDefinition.h"

#include <QString>
#include <QStringView>
#include <optional>

// Go to definition: where the declaration of a name at the caret is, in the code model.

// A declaration to jump to: the file as the model names it (the bare name of the document, or
// an include name as written) and the 1-based code-model position of its name.
struct TDefinitionTarget {
    QString FileName;
    int NamePos = 0;
    bool operator==(const TDefinitionTarget&) const = default;
};

// The declaration of `token` (an identifier, or a variable with its "$") at the caret of the
// document `fileName` (its bare name); `caretIndex` counts the characters before the caret in
// code-model counting. Inside a class of that document: "$this" is the class itself, and the
// class's own methods, then properties, are searched with case compared, and nothing else.
// Elsewhere, without regard to case: the global variables, the functions, then every class's
// methods and properties. Classes, constants and includes are never found this way.
std::optional<TDefinitionTarget> FindDefinition(const TPHPDefinition& model, const QString& token,
                                                const QString& fileName, qsizetype caretIndex);

// A class name at the caret where the code names a class: after "new", "extends",
// "implements" (each name of the list), "instanceof", as a type (before a parameter or property,
// after a "?" or "|", or a return type after "):"), or before "::". Resolved through the
// document's namespace and imports ("self", "static" and "parent" too) to a class of the
// document `text` (lines joined by CR LF) or of the model.
std::optional<TDefinitionTarget> FindClassDeclaration(const TPHPDefinition& model,
                                                      const QString& text, const QString& fileName,
                                                      qsizetype caretIndex);

// The class name written around UTF-16 offset `offset` of `text` where the code names a class
// (see FindClassDeclaration), as written ("\App\User", "parent"); nothing elsewhere.
struct TWrittenName {
    QString Name;
    qsizetype Start = 0; // UTF-16 offset of its first character
};
std::optional<TWrittenName> ClassNameWrittenAt(QStringView text, qsizetype offset);

// The include statement holding the caret or the selection's start (`index`: characters before
// it, code-model counting), from before its keyword through its ";": the first in list order.
const TPHPInclude* IncludeAt(const TPHPDefinition& model, qsizetype index);
