/*
 * Builds completion entries, each a display string in the list's markup paired with the text that
 * choosing the entry types. It also supplies the token helpers that the proposal list filters
 * with. The picture numbers match TCodeKind: 2 for a class, 4 for a function, 3 for a variable or
 * constant, and 11 for a local. Every display puts a column break before the bold name, so types
 * line up in one column.
 */
#include "core/codemodel/CompletionEntries.h"

#include <algorithm>

TCompletionEntry ClassEntry(const QString& name, int line) {
    // For example, ClassEntry("Foo", 12) shows "class Foo (12)" with Foo in bold and inserts just
    // "Foo".
    return {QStringLiteral("\\image{2}\\color{clTeal} class  \\color{0}\\column{}\\style{+B} ") +
                name + QStringLiteral("\\style{-B} (") + QString::number(line) + u')',
            name};
}

TCompletionEntry FunctionEntry(const QString& returnType, const QString& name,
                               const QString& paramText, const QString& declaredType) {
    QString display = QStringLiteral("\\image{4}\\color{clBlue} ") + returnType +
                      QStringLiteral(" \\color{0}\\column{}\\style{+B} ") + name +
                      QStringLiteral("\\style{-B}") + QStringLiteral(" (") + paramText +
                      QStringLiteral(" )");
    if (!declaredType.isEmpty())
        display += QStringLiteral(": ") + declaredType;
    // Choosing a function types an empty call. With paramText " $a" and declared type "string",
    // the entry shows "foo ( $a ): string" and inserts "foo()".
    return {display, name + QStringLiteral("()")};
}

TCompletionEntry LocalEntry(const QString& type, const QString& name) {
    // An untyped local shows "var" as its type, and its insert always carries "$".
    return {QStringLiteral("\\image{11}\\color{clMaroon} ") +
                (type.isEmpty() ? QStringLiteral("var") : type) +
                QStringLiteral(" \\color{0}\\column{}\\style{+B} ") + name +
                QStringLiteral("\\style{-B}"),
            u'$' + name};
}

TCompletionEntry ConstantEntry(const QString& kind, const QString& name, const QString& value) {
    QString display = QStringLiteral("\\image{3}\\color{clMaroon} ") + kind +
                      QStringLiteral(" \\color{0}\\column{}\\style{+B} ") + name +
                      QStringLiteral("\\style{-B}");
    if (!value.isEmpty())
        display += QStringLiteral(" = \\color{clBlue}") + value + QStringLiteral("\\color{clNone}");
    // A constant or case inserts its bare name, never with "$".
    return {display, name};
}

TCompletionEntry VariableEntry(const QString& varType, const QString& name, const QString& value,
                               bool withDollar) {
    QString display = QStringLiteral("\\image{3}\\color{clMaroon} ") + varType +
                      QStringLiteral(" \\color{0}\\column{}\\style{+B} ") + name +
                      QStringLiteral("\\style{-B}");
    if (!value.isEmpty()) {
        // A quoted value may span lines; the list shows it on one.
        QString oneLine = value;
        // CRLF is replaced first so that a Windows line end becomes one space, not two; lone CR
        // and LF follow.
        oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
        oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
        display +=
            QStringLiteral(" = \\color{clBlue}") + oneLine + QStringLiteral("\\color{clNone};");
    }
    // The "$" is left out when the caller asks for a property after "->".
    return {display, withDollar ? u'$' + name : name};
}

void TCompletionLists::Append(const TCompletionEntry& entry) {
    // Both lists are appended together, so their indexes stay parallel.
    Display << entry.Display;
    Insert << entry.Insert;
}

bool MatchesToken(const QString& insert, const QString& token) {
    // An empty token matches every entry.
    return insert.startsWith(token, Qt::CaseInsensitive);
}

QString TokenBeforeCaret(const QString& line, qsizetype column, const QString& endChars) {
    // The column is clamped, so a caret past the line end reads back from the line's end, and a
    // negative column gives an empty token.
    const qsizetype end = std::clamp<qsizetype>(column, 0, line.size());
    qsizetype start = end;
    // For "Foo::ba" at column 7, the walk stops at index 5 because the two characters before it
    // are "::", so the token is "ba". A single ":" does not stop it.
    while (start > 0 && line[start - 1].unicode() > 32 && !endChars.contains(line[start - 1]) &&
           !(line[start - 1] == u':' && start > 1 && line[start - 2] == u':'))
        --start;
    return line.mid(start, end - start);
}
