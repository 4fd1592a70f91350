#pragma once

#include "core/run/DebugInfo.h"

class QsciScintilla;

// Markers that show the lines a syntax check found fault with, as a tinted line background.
// Other editor aids keep to other marker numbers.
inline constexpr int kCheckErrorMarker = 22;
inline constexpr int kCheckWarningMarker = 23;

// Replaces the marks of the previous check with one per error or warning of `infos` that has a
// line number; information messages and lines outside the text mark nothing.
void MarkCheckedLines(QsciScintilla& editor, const QList<TDebugInfo>& infos);
