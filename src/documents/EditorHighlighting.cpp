#include "documents/EditorHighlighting.h"

#include "core/syntax/TokenSpan.h"
#include "documents/Syntax.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#include <vector>

namespace {

// With a lexer the editor's text font is the lexer's (the editor settings put it there and
// QsciScintilla::setFont then does nothing); without one it is the widget's.
QFont TextFont(const QsciScintilla& editor) {
    return editor.lexer() ? editor.lexer()->defaultFont() : editor.font();
}

} // namespace

void ApplyHighlighter(TSyntax& syntax, QsciScintilla& editor, int typeIndex) {
    const QFont font = TextFont(editor);
    THighlighter* highlighter = syntax.Highlighter(typeIndex);
    if (!highlighter) {
        editor.setLexer(nullptr);
        // Detaching resets the styles: give the plain text its font again.
        editor.setFont(font);
        return;
    }
    if (highlighter->Font() != font)
        highlighter->SetFont(font);
    editor.setLexer(highlighter->Lexer());
}

int DocumentTypeOf(const TSyntax& syntax, const QsciScintilla& editor) {
    return syntax.IndexOf(editor.lexer());
}

HighlighterToken TokenAt(TSyntax& syntax, QsciScintilla& editor, int line, int index) {
    THighlighter* highlighter = syntax.Highlighter(DocumentTypeOf(syntax, editor));
    if (!highlighter || line < 0 || line >= editor.lines())
        return {};
    const long lineStart = editor.positionFromLineIndex(line, 0);
    const long lineEnd = editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, lineEnd);

    // One attribute per character of the line; a character's style is its first byte's.
    QString text = editor.text(line);
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    std::vector<int> attributes;
    attributes.reserve(static_cast<size_t>(text.size()));
    long position = lineStart;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int style =
            static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position));
        attributes.push_back(highlighter->AttributeOfStyle(style));
        // A surrogate pair is one character to the editor.
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            attributes.push_back(attributes.back());
            ++i;
        }
        position = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, position);
    }

    const TokenSpan span = FindTokenSpan(text, attributes, index, highlighter->Attributes(),
                                         highlighter->DefaultAttribute());
    if (span.Length == 0)
        return {};
    HighlighterToken token;
    token.Token = text.mid(span.Start, span.Length);
    token.Attribute = span.Attribute;
    if (span.Attribute >= 0)
        token.AttributeName = highlighter->Attributes()[static_cast<size_t>(span.Attribute)].Name;
    token.Line = line;
    token.Start = span.Start;
    return token;
}

HighlighterToken TokenAtPosition(TSyntax& syntax, QsciScintilla& editor, long position) {
    int line = 0;
    int index = 0;
    editor.lineIndexFromPosition(static_cast<int>(position), &line, &index);
    return TokenAt(syntax, editor, line, index);
}
