#pragma once

class TMainForm;

// Connects the run and check commands to the PHP runner and the "Отладка" list.
void WireRunCommands(TMainForm& window);
// Connects the find, replace, go-to and find-in-files commands and their result lists.
void WireSearchCommands(TMainForm& window);
