#pragma once

#include "core/syntax/DocumentTypes.h"
#include "documents/Highlighter.h"

#include <QString>
#include <array>
#include <memory>

class QsciLexer;

// The eight highlighters of the document types, shared by all documents. Each is built and
// given its scheme file (Syntax/<name>.ini in the program home) the first time it is needed.
class TSyntax {
public:
    explicit TSyntax(QString home);
    ~TSyntax();
    TSyntax(const TSyntax&) = delete;
    TSyntax& operator=(const TSyntax&) = delete;

    // The highlighter of type `index`, nullptr for plain text (index < 0). The first call for
    // a type applies its scheme file; a missing or unreadable file keeps the starting colours.
    THighlighter* Highlighter(int index);

    // The type whose highlighter owns `lexer`, PlainTextType for none. Loads nothing.
    int IndexOf(const QsciLexer* lexer) const;
    // The position of that type in the "Тип документа" menu: type index + 2, 0 for plain text.
    int MenuIndexOf(const QsciLexer* lexer) const;

    // The options dialog's two ends of a scheme edit: write the highlighter's scheme file, or
    // drop the unsaved edits by reading it again. Both clear the highlighter's Tag.
    void SaveScheme(int index);
    void RevertScheme(int index);

    // Whether type i's scheme file has been applied.
    std::array<bool, DocumentTypeCount> SchemeLoaded{};

private:
    QString SchemePath(int index) const;

    QString m_home;
    std::array<std::unique_ptr<THighlighter>, DocumentTypeCount> m_highlighters;
};
