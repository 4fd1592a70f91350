#pragma once

#include <QString>
#include <QStringList>

// One entry of the code completion list: what the list shows (in the display markup) and what
// choosing it types.
struct TCompletionEntry {
    QString Display;
    QString Insert;
};

TCompletionEntry ClassEntry(const QString& name, int line);
// A function or a method; `paramText` is the bracketed parameter text (" void" when none), and a
// declared return type follows the parameters («( $a ): string»).
TCompletionEntry FunctionEntry(const QString& returnType, const QString& name,
                               const QString& paramText, const QString& declaredType = {});
// A global variable or a property; the value is shown when there is one. It inserts "$" and the
// name, or the name alone after "->".
TCompletionEntry VariableEntry(const QString& varType, const QString& name, const QString& value,
                               bool withDollar = true);
// A parameter or local variable of the function the caret is in (and $this), with the picture
// of a local.
TCompletionEntry LocalEntry(const QString& type, const QString& name);
// A class constant or an enum case (kind "const" or "case").
TCompletionEntry ConstantEntry(const QString& kind, const QString& name, const QString& value);

// The two parallel lists a proposal list is filled from.
struct TCompletionLists {
    QStringList Display;
    QStringList Insert;
    void Append(const TCompletionEntry& entry);
};

// An entry stays in the list while its insert text begins with the typed token, compared
// without regard to case.
bool MatchesToken(const QString& insert, const QString& token);

// The token a proposal list filters by: the characters left of the 0-based `column` of `line`
// back to the first blank (code 32 or below), end-of-token character or "::".
QString TokenBeforeCaret(const QString& line, qsizetype column, const QString& endChars);

inline const QString kCodeTriggerChars = QStringLiteral("$>");
// Opens the code list when typed twice: "::".
inline const QString kCodePairTriggerChars = QStringLiteral(":");
inline const QString kCodeEndChars = QStringLiteral("()[].> ");
