#pragma once

class TApp;

// Connects the print preview, printing and the exports to RTF and HTML.
void WirePrint(TApp& app);
