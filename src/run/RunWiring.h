#pragma once

class TApp;

// Connects the run and check commands to the PHP runner and the "Отладка" list.
void WireRun(TApp& app);
