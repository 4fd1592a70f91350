#pragma once

class TApp;

// Fills the "Цвет" menu of the formatting toolbar: the colour grid of the palette in use, "Другие
// цвета...", "По умолчанию", the palette files and "Редактировать палитру". A colour goes in at
// the caret of the current document as its HTML code.
void WireColors(TApp& app);
