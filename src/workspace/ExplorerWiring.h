#pragma once

class QString;
class TApp;

// Puts the file explorer into the collapsible panel under the editors: a file opened there
// collapses the panel and opens as a document. It starts in `startFolder` when one is given,
// otherwise where the settings say ("Последний каталог" or "Этот каталог:"), and in the program
// home when that folder is unset or gone. The folder it lists last is remembered at exit.
void WireExplorer(TApp& app, const QString& startFolder);
