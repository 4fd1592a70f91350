#pragma once

class TApp;

// Puts the settings to work in the documents: the editor settings and the bracket highlight on
// every editor, and the ANSI code page of loading and saving; "Параметры..." opens the options
// dialog.
void WireSettings(TApp& app);
