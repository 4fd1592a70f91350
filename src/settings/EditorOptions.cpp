/*
 * Pushes the settings onto one QScintilla editor. ApplyEditorOptions sets the caret line, right
 * edge, indentation, the four margins and the font directly, then hands the event-driven settings
 * to the EditorBehaviour attached to the editor. StoredColor turns the stored colour integer into
 * a QColor. ApplyFont spreads the font over the editor, its margins and each described style of
 * the lexer present at the time of the call, so a lexer set later is reached only by calling
 * again.
 */
#include "settings/EditorOptions.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include "core/settings/Options.h"
#include "documents/aids/MarkedLines.h"
#include "settings/EditorBehaviour.h"
#include "settings/EditorFont.h"

namespace {

// Stored colours are $00BBGGRR; anything outside that range (a system colour) means none.
QColor StoredColor(int value) {
    if (value < 0 || value > 0xFFFFFF)
        return {};
    // Red sits in the low byte: 0x0080FF gives red 0xFF, green 0x80 and blue 0x00.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void ApplyFont(QsciScintilla& editor, const QFont& font) {
    editor.setFont(font);
    editor.setMarginsFont(font);
    QsciLexer* lexer = editor.lexer();
    if (!lexer)
        return;
    // Keep each style's own weight and slant; only the family and size are the editor's.
    lexer->setDefaultFont(font);
    // Only styles the lexer describes are touched; an empty description marks a style number the
    // lexer does not define.
    for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
        if (lexer->description(style).isEmpty())
            continue;
        const QFont own = lexer->font(style);
        QFont styled = font;
        styled.setBold(own.bold());
        styled.setItalic(own.italic());
        styled.setUnderline(own.underline());
        styled.setStrikeOut(own.strikeOut());
        lexer->setFont(styled, style);
    }
}

} // namespace

void ApplyEditorOptions(QsciScintilla& editor, const TOptions& options) {
    const QColor lineColor = StoredColor(options.ActiveLineColor);
    // The caret line shows only when it is enabled and the stored colour is in range, so an
    // out-of-range value hides it even with ShowLineColor on.
    editor.setCaretLineVisible(options.ShowLineColor && lineColor.isValid());
    if (lineColor.isValid())
        editor.setCaretLineBackgroundColor(lineColor);

    editor.setEdgeMode(options.RightEdgeVisible ? QsciScintilla::EdgeLine
                                                : QsciScintilla::EdgeNone);
    editor.setEdgeColumn(options.RightEdgeVisible ? options.RightEdge : 0);

    editor.setTabWidth(options.TabWidth);
    editor.setFolding(QsciScintilla::BoxedTreeFoldStyle, kFoldMargin);
    editor.setAutoIndent(true);
    editor.setIndentationsUseTabs(!options.SpacesInTabs);
    editor.SendScintilla(QsciScintillaBase::SCI_SETVIRTUALSPACEOPTIONS,
                         QsciScintillaBase::SCVS_USERACCESSIBLE);

    const int gutter = options.GutterVisible ? qMax(0, options.GutterWidth) : 0;
    // The mark margin takes at most kToggleWidth + 1 pixels of the gutter and the marker margin
    // takes the rest. A gutter narrower than that goes wholly to the mark margin and leaves the
    // marker margin zero wide.
    const int markWidth = qMin(gutter, MarkedLines::kToggleWidth + 1);
    constexpr int markGlyph = 1 << MarkedLines::kGlyphMarker;
    editor.setMarginType(kMarkMargin, QsciScintilla::SymbolMargin);
    editor.setMarginMarkerMask(kMarkMargin, markGlyph);
    editor.setMarginWidth(kMarkMargin, markWidth);
    editor.setMarginType(kMarkerMargin, QsciScintilla::SymbolMargin);
    // The masks split the markers: the mark glyph draws only in the mark margin, every other
    // non-fold marker draws in the marker margin, and the number margin draws none.
    editor.setMarginMarkerMask(kMarkerMargin, ~QsciScintillaBase::SC_MASK_FOLDERS & ~markGlyph);
    editor.setMarginWidth(kMarkerMargin, gutter - markWidth);
    editor.setMarginType(kNumberMargin, QsciScintilla::NumberMargin);
    editor.setMarginMarkerMask(kNumberMargin, 0);

    ApplyFont(editor, EditorFont(options));
    editor.setIndentationGuides(true);

    // Undo grouping, right-click caret moves and the number margin's width need the editor's
    // events, so they live in an object attached to it.
    EditorBehaviour::Of(editor).Apply(options);
}
