#pragma once

#include "core/print/StyledText.h"

class QsciScintillaBase;

// The text of `editor` between the byte positions `from` and `to` (-1: the end), highlighted as
// the editor shows it: the runs of each style and the look of every style they use, the editor's
// tab width; font and size stay those of the printed page.
TStyledText EditorStyledText(QsciScintillaBase& editor, long from = 0, long to = -1);

// The look of one of the editor's styles.
TTextStyle EditorStyleLook(const QsciScintillaBase& editor, int style);
