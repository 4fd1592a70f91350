/*
 * Colours the bracket at or beside the caret, and its partner, red through one text-colour
 * indicator on every UI update. Update takes the position BracketCandidateOffset points at. It
 * keeps that position only if the highlighter calls that single character a Symbol with a partner,
 * then asks Scintilla's brace match for the other end. Paint clears the old marks and fills the
 * new ones.
 */
#include "documents/aids/BracketHighlight.h"

#include "core/editing/BracketPairs.h"
#include "documents/EditorHighlighting.h"

#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

// Brackets in strings and comments have other attributes.
const QString kSymbolAttribute = QStringLiteral("Symbol");

QChar CharAt(QsciScintilla* editor, long position) {
    // Outside the text the result is null, so a caret at 0 that checks position -1 finds nothing.
    if (position < 0 || position >= editor->length())
        return {};
    // Brackets are ASCII, so a single byte decides.
    const int byte = int(editor->SendScintilla(Sci::SCI_GETCHARAT, position)) & 0xff;
    // SCI_GETCHARAT returns a char that may come back negative. The mask and the 0x80 test turn
    // any byte of a non-ASCII character into a null QChar.
    return byte < 0x80 ? QChar(byte) : QChar();
}

} // namespace

BracketHighlight::BracketHighlight(QsciScintilla* editor, TSyntax& syntax)
    : QObject(editor), m_editor(editor), m_syntax(syntax),
      m_indicator(editor->indicatorDefine(QsciScintilla::TextColorIndicator)) {
    m_editor->setIndicatorForegroundColor(Qt::red, m_indicator);
    connect(m_editor, &QsciScintillaBase::SCN_UPDATEUI, this, &BracketHighlight::Update);
    connect(m_editor, &QsciScintilla::textChanged, this, [this] { m_textChanged = true; });
}

void BracketHighlight::SetActive(bool active) {
    m_active = active;
    Update();
}

void BracketHighlight::Paint(long bracket, long partner) {
    m_editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, m_indicator);
    // The red moves with the text when it is edited, so clear it wherever it went.
    if (m_bracket >= 0)
        m_editor->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0, m_editor->length());
    m_bracket = bracket;
    m_partner = partner;
    for (long position : {m_bracket, m_partner})
        if (position >= 0)
            m_editor->SendScintilla(Sci::SCI_INDICATORFILLRANGE, position, 1);
    // After an edit, m_textChanged forces a repaint even when both positions stay the same,
    // because the old marks moved with the text. Clearing the flag here ends that.
    m_textChanged = false;
}

void BracketHighlight::Update() {
    long bracket = -1, partner = -1;
    if (m_active && m_editor->lexer() && !m_editor->hasSelectedText()) {
        const long caret = m_editor->SendScintilla(Sci::SCI_GETCURRENTPOS);
        if (const auto offset =
                BracketCandidateOffset(CharAt(m_editor, caret), CharAt(m_editor, caret - 1))) {
            const long candidate = caret + *offset;
            const HighlighterToken token = TokenAtPosition(m_syntax, *m_editor, candidate);
            if (token.AttributeName == kSymbolAttribute && token.Token.size() == 1 &&
                !BracketPartner(token.Token[0]).isNull()) {
                bracket = candidate;
                // Brace match gives -1 for an unmatched bracket, and Paint skips it, so the
                // bracket is coloured alone.
                partner = m_editor->SendScintilla(Sci::SCI_BRACEMATCH, candidate, 0L);
            }
        }
    }
    // Repainting only on a change keeps the indicator's own redraw from coming back here.
    if (bracket != m_bracket || partner != m_partner || (m_textChanged && bracket >= 0))
        Paint(bracket, partner);
}
