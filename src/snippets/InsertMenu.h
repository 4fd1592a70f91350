#pragma once

class TApp;

// Fills the "Вставка" menu of the formatting toolbar with the six palettes of HTML fragments; a
// cell puts its fragment in at the caret of the current document.
void WireInsertPalettes(TApp& app);
