#pragma once

class TApp;

// Gives the commands the keys of the shortcut file of the program home, and lets the user change
// them in "Настройка клавиш", which writes the file after OK.
void WireShortCuts(TApp& app);
