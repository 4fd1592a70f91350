#pragma once

class TApp;

// Shows the working sets in "Вид" › "Рабочий набор" and the toolbar list, switches between
// them, and saves and deletes sets.
void WireWorkingSets(TApp& app);
