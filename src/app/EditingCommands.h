#pragma once

class TApp;

// Wires the editing commands to the current document's operations: undo and clipboard, block
// indent, case changes, line comments, bookmarks, special characters, the "Режим выделения"
// radio items, the "Вставка" output statements, the HTML formatting buttons and collapsing or
// expanding all fold regions.
void WireEditingCommands(TApp& app);
