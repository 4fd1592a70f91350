#pragma once

#include <QString>
#include <array>

// The "Вставка" items that paste the clipboard as an output statement of PHP, JavaScript or ASP.
struct OutputStatement {
    QString caption;
    QString pattern; // one %s stands for the clipboard text
};

inline const std::array<OutputStatement, 4> kOutputStatements{{
    {QStringLiteral("Вставить как \"echo\""), QStringLiteral("echo \"%s\";")},
    {QStringLiteral("Вставить как \"print\""), QStringLiteral("print (\"%s\");")},
    {QStringLiteral("Вставить как \"Document.Write\""), QStringLiteral("document.write (\"%s\");")},
    {QStringLiteral("Вставить как \"Response.Write\""), QStringLiteral("Response.Write (\"%s\")")},
}};

// Characters that get a backslash in front when pasted into these statements.
inline const QString kOutputStatementEscapes = QStringLiteral("\"");

// Every line break of `text` becomes "<br />", every character of `escapeSet` gets a backslash in
// front, and the result takes the place of the %s in `pattern`.
QString WrapAsOutputStatement(const QString& text, const QString& pattern,
                              const QString& escapeSet);
