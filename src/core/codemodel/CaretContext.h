#pragma once

#include "core/codemodel/ClassLookup.h"
#include "core/php/PHPDefinition.h"
#include "core/text/TextPosition.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

// What surrounds the caret in the current document's text as it is now: the function or
// method and the class it is in, the variables known there, and the class of an expression
// written before it. The document is parsed afresh (its includes are not read again: the code
// model of the last re-parse has them).
class TCaretContext {
public:
    // text: the document with its lines joined by CR LF; caretIndex: the characters before the
    // caret (code-model counting); fileName: the document's bare file name.
    TCaretContext(const QString& text, qsizetype caretIndex, const QString& fileName,
                  const TPHPDefinition& model);
    ~TCaretContext();
    TCaretContext(const TCaretContext&) = delete;
    TCaretContext& operator=(const TCaretContext&) = delete;

    const TClassLookup& Lookup() const { return m_lookup; }
    // The function or method whose body holds the caret, and the class it is in.
    const TPHPFunction* Function() const { return m_function; }
    const TPHPClass* Class() const { return m_class; }
    // The namespace and imports where the caret is.
    const TNameContext& Names() const { return m_names; }

    // The UTF-8 text and the caret's byte offset in it.
    std::string_view Source() const;
    size_t Caret() const { return m_caret; }

    // A variable of the function (or of the top level) known before the caret.
    struct TLocal {
        QString Name;
        QString Type; // declared, or the class of «new Name», as written; or empty
        bool Parameter = false;
    };
    // The parameters of the function, then the variables assigned in it before the caret, in
    // the order they are first met; each name once.
    std::vector<TLocal> Locals() const;

    // The class of the expression that ends right before byte `end` («$user», «$this->owner»,
    // «$repo->find(1)», «new User()», «User::make()»): nothing when it is not known.
    const TPHPClass* ClassBefore(size_t end) const;
    // The class a name written at the caret stands for ("self", "static" and "parent" too).
    const TPHPClass* ClassNamed(const QString& name) const;

private:
    const TPHPClass* ClassBefore(size_t end, int depth) const;
    const TPHPClass* ClassOfVariable(const QString& name, size_t before, int depth) const;
    const TPHPClass* ClassOfType(const QString& type, const TPHPClass* where) const;
    // The byte ranges of the function or top-level code the caret is in, without the bodies of
    // functions and classes inside it.
    std::vector<std::pair<size_t, size_t>> ScopeRanges() const;
    size_t ByteOf(int modelPosition) const;

    QByteArray m_text;
    size_t m_caret = 0;
    std::unique_ptr<TPHPDefinition> m_document;
    TClassLookup m_lookup;
    const TPHPFunction* m_function = nullptr;
    const TPHPClass* m_class = nullptr;
    TNameContext m_names;
    std::unique_ptr<TUtf8Characters> m_characters;
};
