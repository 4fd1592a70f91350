#pragma once

class TApp;

// Fills the "Библиотека" panel from the snippet libraries; a snippet double-clicked, chosen
// from the menu or dropped onto an editor is inserted at the caret of the current document.
void WireLibrary(TApp& app);
