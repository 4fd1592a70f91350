#pragma once

class QsciScintilla;

// Creates the two hint windows (ParamHint, IconHint) once at start; frees them at the end.
void CreateHintWindows();
void FreeHintWindows();

// Finds the call around the caret and shows its signature above the line, its current
// parameter in bold. Nothing happens when the name before the open "(" has no signature.
void ShowParamHint(QsciScintilla& editor);
// Moves the bold part to the parameter the caret is in, or hides the hint when the caret left
// the call.
void UpdateParamHint(QsciScintilla& editor);

// Keeps the call hint following the caret of `editor`: moves within the line update it, any
// other move, a scroll or the loss of the focus hide it. Attaching twice changes nothing.
void AttachCallHint(QsciScintilla& editor);
