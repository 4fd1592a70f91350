#include "documents/EditorHighlighting.h"

#include "core/syntax/TokenSpan.h"
#include "documents/EditorPositions.h"
#include "documents/Syntax.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <vector>

namespace {

// With a lexer the editor's text font is the lexer's (the editor settings put it there and
// QsciScintilla::setFont then does nothing); without one it is the widget's.
QFont TextFont(const QsciScintilla& editor) {
    return editor.lexer() ? editor.lexer()->defaultFont() : editor.font();
}

// Styles the text up to `position` where the editor has not styled it yet, as painting does. The
// lexer goes on from the line where the styled part ends: a text styled already costs nothing.
void StyleUpTo(QsciScintilla& editor, long position) {
    const long styled = editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    if (styled >= position)
        return;
    const long line = editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, styled);
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE,
                         editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line),
                         position);
}

// Takes the editor's lexer away. Detaching puts the stock font back in every style, and the text
// keeps the styles and fold points the lexer gave it: the text all becomes style 0 in `font`,
// the line numbers take `font` too, and what was folded opens.
void ShowAsPlainText(QsciScintilla& editor, const QFont& font) {
    using Sci = QsciScintillaBase;
    editor.setLexer(nullptr);
    editor.setFont(font);
    editor.setMarginsFont(font);
    editor.SendScintilla(Sci::SCI_STARTSTYLING, 0L, 0L);
    editor.SendScintilla(Sci::SCI_SETSTYLING, editor.SendScintilla(Sci::SCI_GETLENGTH), 0L);
    editor.SendScintilla(Sci::SCI_FOLDALL, Sci::SC_FOLDACTION_EXPAND);
    for (int line = 0; line < editor.lines(); ++line)
        editor.SendScintilla(Sci::SCI_SETFOLDLEVEL, line, Sci::SC_FOLDLEVELBASE);
}

} // namespace

void ApplyHighlighter(TSyntax& syntax, QsciScintilla& editor, int typeIndex) {
    const QFont font = TextFont(editor);
    THighlighter* highlighter = syntax.Highlighter(typeIndex);
    if (!highlighter) {
        ShowAsPlainText(editor, font);
        return;
    }
    if (highlighter->Font() != font)
        highlighter->SetFont(font);
    editor.setLexer(highlighter->Lexer());
}

int DocumentTypeOf(const TSyntax& syntax, const QsciScintilla& editor) {
    return syntax.IndexOf(editor.lexer());
}

HighlighterToken TokenAt(TSyntax& syntax, QsciScintilla& editor, TTextPosition at) {
    THighlighter* highlighter = syntax.Highlighter(DocumentTypeOf(syntax, editor));
    TEditorPositions positions(editor);
    if (!highlighter || at.Line < 0 || at.Line >= positions.LineCount() || at.Column < 0)
        return {};
    const int from = std::max(at.Column - kTokenReach, 0);
    const TTextRange piece{
        {at.Line, from},
        {at.Line, std::min(at.Column + kTokenReach, positions.LineLength(at.Line))}};
    StyleUpTo(editor, positions.ByteOffset(piece.To));

    // One attribute per UTF-16 unit of the piece; a character's style is its first byte's.
    const QString text = positions.Text(piece);
    std::vector<int> attributes;
    attributes.reserve(static_cast<size_t>(text.size()));
    long position = positions.ByteOffset(piece.From);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int style =
            static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position));
        attributes.push_back(highlighter->AttributeOfStyle(style));
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            attributes.push_back(attributes.back());
            ++i;
        }
        position = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, position);
    }

    const TTextPositions inLine(text);
    const TokenSpan span =
        FindTokenSpan(text, attributes, int(inLine.ToUtf16({0, at.Column - from})),
                      highlighter->Attributes(), highlighter->DefaultAttribute());
    if (span.Length == 0)
        return {};
    HighlighterToken token;
    token.Token = text.mid(span.Start, span.Length);
    token.Attribute = span.Attribute;
    if (span.Attribute >= 0)
        token.AttributeName = highlighter->Attributes()[static_cast<size_t>(span.Attribute)].Name;
    token.Start = {at.Line, from + inLine.FromUtf16(span.Start).Column};
    return token;
}

HighlighterToken TokenAtPosition(TSyntax& syntax, QsciScintilla& editor, long position) {
    return TokenAt(syntax, editor, TEditorPositions(editor).At(position));
}
