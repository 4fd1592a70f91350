#pragma once

class TApp;

// Connects the "Помощь" menu: the help topics, the user's reference files, the tips window
// (also shown when the window first shows, while the setting says so), the two addresses and
// the about box.
void WireHelp(TApp& app);
