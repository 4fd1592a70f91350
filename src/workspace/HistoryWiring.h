#pragma once

class TApp;

// Records every closed file in the history and lists it under "История" (also the arrow of
// the open button), with "Очистить историю".
void WireHistory(TApp& app);
