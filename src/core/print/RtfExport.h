#pragma once

#include <QByteArray>

struct TStyledText;

// The text as an RTF document that keeps its colours, bold, italic and underline: one colour
// table, the font of the text, every character beyond ASCII as a Unicode escape.
QByteArray ExportRtf(const TStyledText& text);
