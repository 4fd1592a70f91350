/*
 * Reads a byte range of a Scintilla editor together with its style bytes and groups it into runs
 * of one style, collecting the look of each style the runs use. Colours are turned from
 * Scintilla's byte order into RGB on the way.
 */
#include "print/EditorStyledText.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

// Scintilla keeps colours as 0xBBGGRR.
quint32 Rgb(long bgr) {
    // Swaps the red and blue bytes: 0x0000FF, red in Scintilla's order, becomes 0xFF0000.
    return quint32((bgr & 0xFF) << 16 | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF));
}

// In UTF-8, every byte after a character's first byte has 10 as its top bits.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

TTextStyle EditorStyleLook(const QsciScintillaBase& editor, int style) {
    TTextStyle look;
    look.Fore = Rgb(editor.SendScintilla(Sci::SCI_STYLEGETFORE, style));
    look.Back = Rgb(editor.SendScintilla(Sci::SCI_STYLEGETBACK, style));
    look.Bold = editor.SendScintilla(Sci::SCI_STYLEGETBOLD, style) != 0;
    look.Italic = editor.SendScintilla(Sci::SCI_STYLEGETITALIC, style) != 0;
    look.Underline = editor.SendScintilla(Sci::SCI_STYLEGETUNDERLINE, style) != 0;
    return look;
}

TStyledText EditorStyledText(QsciScintillaBase& editor, long from, long to) {
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    if (to < 0 || to > length)
        to = length;
    // An out-of-range end becomes the end of the text, and the start is held between 0 and the
    // end; a start past the end, such as 10 to 4, gives an empty text.
    from = std::clamp(from, 0L, to);
    // Styles the whole text so that the style bytes read below are current.
    editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);

    // Pairs of text byte and style byte, then two zero bytes.
    QByteArray cells(2 * (to - from) + 2, '\0');
    editor.SendScintilla(Sci::SCI_GETSTYLEDTEXT, from, to, cells.data());

    TStyledText text;
    text.Default = EditorStyleLook(editor, Sci::STYLE_DEFAULT);
    text.TabWidth = int(editor.SendScintilla(Sci::SCI_GETTABWIDTH));
    QByteArray run;
    int runStyle = -1;
    const auto endRun = [&] {
        if (!run.isEmpty())
            text.Runs.push_back({QString::fromUtf8(run), runStyle});
        run.clear();
    };
    for (qsizetype i = 0; i < to - from; ++i) {
        const char byte = cells[2 * i];
        const int style = static_cast<unsigned char>(cells[2 * i + 1]);
        // A character's bytes stay in one run.
        if (style != runStyle && !IsContinuationByte(byte)) {
            endRun();
            runStyle = style;
            // Each style's look is read only once.
            if (!text.Styles.count(style))
                text.Styles[style] = EditorStyleLook(editor, style);
        }
        run += byte;
    }
    // Closes the last run; an empty range yields no runs.
    endRun();
    return text;
}
