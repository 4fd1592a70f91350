#pragma once

class TApp;

// Fills the "Мой компьютер" panel from the prepared files; a double-clicked item is inserted at
// the caret of the current document.
void WirePreparations(TApp& app);
