#pragma once

class QString;
class TApp;

// Puts the file explorer into the collapsible panel under the editors, listing `startFolder`:
// a file opened there collapses the panel and opens as a document.
void WireExplorer(TApp& app, const QString& startFolder);
