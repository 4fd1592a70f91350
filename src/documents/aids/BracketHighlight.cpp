#include "documents/aids/BracketHighlight.h"

#include "core/editing/BracketPairs.h"
#include "documents/EditorHighlighting.h"

#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

// Brackets in strings and comments have other attributes.
const QString kSymbolAttribute = QStringLiteral("Symbol");

QChar CharAt(QsciScintilla* editor, long position) {
    if (position < 0 || position >= editor->length())
        return {};
    // Brackets are ASCII, so a single byte decides.
    const int byte = int(editor->SendScintilla(Sci::SCI_GETCHARAT, position)) & 0xff;
    return byte < 0x80 ? QChar(byte) : QChar();
}

} // namespace

BracketHighlight::BracketHighlight(QsciScintilla* editor, TSyntax& syntax)
    : QObject(editor), editor_(editor), syntax_(syntax),
      indicator_(editor->indicatorDefine(QsciScintilla::TextColorIndicator)) {
    editor_->setIndicatorForegroundColor(Qt::red, indicator_);
    connect(editor_, &QsciScintillaBase::SCN_UPDATEUI, this, &BracketHighlight::Update);
    connect(editor_, &QsciScintilla::textChanged, this, [this] { textChanged_ = true; });
}

void BracketHighlight::SetActive(bool active) {
    active_ = active;
    Update();
}

void BracketHighlight::Paint(long bracket, long partner) {
    editor_->SendScintilla(Sci::SCI_SETINDICATORCURRENT, indicator_);
    // The red moves with the text when it is edited, so clear it wherever it went.
    if (bracket_ >= 0)
        editor_->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0, editor_->length());
    bracket_ = bracket;
    partner_ = partner;
    for (long position : {bracket_, partner_})
        if (position >= 0)
            editor_->SendScintilla(Sci::SCI_INDICATORFILLRANGE, position, 1);
    textChanged_ = false;
}

void BracketHighlight::Update() {
    long bracket = -1, partner = -1;
    if (active_ && editor_->lexer() && !editor_->hasSelectedText()) {
        const long caret = editor_->SendScintilla(Sci::SCI_GETCURRENTPOS);
        if (const auto offset =
                BracketCandidateOffset(CharAt(editor_, caret), CharAt(editor_, caret - 1))) {
            const long candidate = caret + *offset;
            const HighlighterToken token = TokenAtPosition(syntax_, *editor_, candidate);
            if (token.AttributeName == kSymbolAttribute && token.Token.size() == 1 &&
                !BracketPartner(token.Token[0]).isNull()) {
                bracket = candidate;
                partner = editor_->SendScintilla(Sci::SCI_BRACEMATCH, candidate, 0L);
            }
        }
    }
    // Repainting only on a change keeps the indicator's own redraw from coming back here.
    if (bracket != bracket_ || partner != partner_ || (textChanged_ && bracket >= 0))
        Paint(bracket, partner);
}
