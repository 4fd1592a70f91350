#pragma once

#include <QString>

class IniFile;

// The print preview's settings, section [Print] of the settings file. Margins are millimetres:
// Left and Right those of the text, Top the header's distance from the top of the paper and
// Bottom the footer's from the bottom.
struct TPrintSettings {
    int Left = 25;
    int Right = 15;
    int Top = 15;
    int Bottom = 15;
    bool Highlight = true;    // key "cHighlight"
    bool Colors = true;       // key "cColors"
    bool Selected = false;    // key "cSelected": the selection only
    bool LineNumbers = false; // key "cLineNumbers"

    bool operator==(const TPrintSettings&) const = default;
};

// Reads [Print]; a missing key gives its default.
TPrintSettings ReadPrintSettings(const IniFile& ini);
// Writes all eight keys in one replacement of the file; throws IniFileError when it cannot.
void WritePrintSettings(IniFile& ini, const TPrintSettings& settings);
