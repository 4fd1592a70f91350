#pragma once

// Call in main() before the QApplication is created. The browser engine shares OpenGL contexts
// with the widgets, and its sandbox refuses to start as root, so it is switched off then
// (QTWEBENGINE_DISABLE_SANDBOX=1, unless the environment already says otherwise).
void PrepareWebEngine();
