/*
 * Builds each type's highlighter on first request and applies its scheme file once, marking
 * SchemeLoaded. SaveScheme and RevertScheme go through Highlighter as well, so they build and load
 * first.
 */
#include "documents/Syntax.h"

#include <Qsci/qscilexer.h>

TSyntax::TSyntax(QString home) : m_home(std::move(home)) {}

TSyntax::~TSyntax() = default;

THighlighter* TSyntax::Highlighter(int index) {
    // Plain text, and any index outside 0 to DocumentTypeCount - 1, gets no highlighter.
    if (index < 0 || index >= DocumentTypeCount)
        return nullptr;
    auto& highlighter = m_highlighters[static_cast<size_t>(index)];
    if (!highlighter)
        highlighter = std::make_unique<THighlighter>(index);
    if (!SchemeLoaded[static_cast<size_t>(index)]) {
        // Marked before loading, so a scheme that fails to load is not tried again on later calls.
        SchemeLoaded[static_cast<size_t>(index)] = true;
        highlighter->LoadScheme(SchemePath(index));
    }
    return highlighter.get();
}

int TSyntax::IndexOf(const QsciLexer* lexer) const {
    for (int i = 0; lexer && i < DocumentTypeCount; ++i) {
        const auto& highlighter = m_highlighters[static_cast<size_t>(i)];
        if (highlighter && highlighter->Lexer() == lexer)
            return i;
    }
    // Highlighters not built yet are skipped rather than created.
    return PlainTextType;
}

int TSyntax::MenuIndexOf(const QsciLexer* lexer) const {
    return MenuIndexOfType(IndexOf(lexer));
}

void TSyntax::SaveScheme(int index) {
    THighlighter* highlighter = Highlighter(index);
    // A refused write keeps the mark, so closing the dialog still drops the unsaved edits.
    highlighter->SaveScheme(SchemePath(index));
    highlighter->Tag = 0;
}

void TSyntax::RevertScheme(int index) {
    THighlighter* highlighter = Highlighter(index);
    highlighter->Tag = 0;
    highlighter->ReloadScheme(SchemePath(index));
}

QString TSyntax::SchemePath(int index) const {
    return m_home + u'/' + SchemeFilePath(index);
}
