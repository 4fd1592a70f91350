#pragma once

// Call in main() before the browser engine is loaded. Its sandbox refuses to start as root, so
// it is switched off then (QTWEBENGINE_DISABLE_SANDBOX=1, unless the environment already says
// otherwise). The OpenGL contexts it shares with the widgets are made when the first preview
// window is (TCodePreviewDlg).
void PrepareWebEngine();
