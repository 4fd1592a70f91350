#pragma once

#include <QString>
#include <array>
#include <limits>

#include "core/search/SearchOptions.h"
#include "core/settings/WindowPlacement.h"
#include "core/text/TextCodec.h"

// Paths of the help files, and where the help menu and the about box send the user.
struct THelp {
    QString PHPHelp;
    QString HTMHelp;
    QString CSSHelp;
    QString SQLHelp;
    // "Обратная связь" writes to this e-mail address; "Проверка обновления" opens this page.
    QString FeedbackAddress = QStringLiteral("kestrune@example.org");
    QString UpdateAddress = QStringLiteral("https://kestrune.example.org/");
};

// The PHP interpreter settings, section [PHP].
struct TPHP {
    QString Interpreter;
    QString SettingsFile;
    bool UseSettings = false;
    bool UseLocalServer = false;
    QString LocalServerPath;
    QString LocalServerPort = QStringLiteral("8080");
    int RunTimeLimit = 30; // seconds a script may run before it is stopped
    int OutputLimit = 64;  // megabytes a script may write before it is stopped
    // With no usable Interpreter, run php-cgi found on the PATH instead of php.
    bool UseCgi = false;
};

// The range a number of the settings is brought into when it is read; the options dialog keeps
// its boxes to the same ranges, so what it stores reads back unchanged.
struct TSettingRange {
    int Min;
    int Max;
};
namespace SettingRange {
inline constexpr TSettingRange RightEdge{0, 1000};
inline constexpr TSettingRange MaxUndo{0, std::numeric_limits<int>::max()};
inline constexpr TSettingRange GutterWidth{0, 200};
inline constexpr TSettingRange TabWidth{1, 32};
inline constexpr TSettingRange AutoSaveTime{1, 1440};
inline constexpr TSettingRange AutoCodeDelay{1, 15};
inline constexpr TSettingRange FontSize{1, 255}; // a byte; size 0 would hide the text
inline constexpr TSettingRange RunTimeLimit{1, 3600};
inline constexpr TSettingRange OutputLimit{1, 1024};
} // namespace SettingRange

// The program's settings, kept in memory and persisted in Settings.ini. The file is touched at
// three moments only: every key is read at creation, SaveOptions writes what the options dialog
// edits, SaveOnExit writes the window placement, the tips switch and the search settings. The
// initial values below are the defaults a missing file or key gives; a new setting is a field
// here plus its line (section, key, when written, and for a number its sane range) in
// ForEachSetting in Options.cpp. A number read out of its range is brought to the nearest end of
// it; the file keeps what it holds until the setting is written.
class TOptions {
public:
    // Reads every key of `iniPath` and places the main window through `window`.
    explicit TOptions(QString iniPath, WindowPlacer window = {});

    // Writes the keys the options dialog edits, all in one replacement of the file; throws
    // IniFileError when the file cannot be written, leaving it as it was.
    void SaveOptions();
    // The shut-down writes. The main window calls this before freeing the options, while it can
    // still tell its placement; it throws like SaveOptions.
    void SaveOnExit();

    bool ShowLineColor = true;
    bool RightEdgeVisible = true;   // key "ShowGutter"
    int ActiveLineColor = 16381168; // $00BBGGRR: $F9F4F0, a pale blue-grey
    int RightEdge = 80;
    int GutterWidth = 38;
    bool GroupUndo = true;
    // Kept for the options dialog only: the editor offers no undo depth (its history can only
    // be switched off), so every editor keeps its whole history.
    int MaxUndo = 100;
    bool GutterVisible = true; // key "ShowLine"
    bool ShowNumber = true;
    int HintColor = 16777215;
    bool ShowAbout = true;
    bool ShowAdvices = true;
    // Recovery copies of modified documents, written every AutoSaveTime minutes at the latest.
    bool AutoSave = true;
    int AutoSaveTime = 5;
    // An untitled document opens at start when no other document does.
    bool NewDocument = true;
    // The documents open at exit open again at the next start when no file is given.
    bool ReopenDocuments = true;
    QString Associations; // comma-separated extensions
    // Where the file explorer starts: the folder it showed last, or MyComputerFolder.
    bool MyComputerLastFolder = true;
    QString MyComputerFolder;
    QString ExplorerLastFolder; // written at exit
    // The completion list and the call hint open by themselves, the list AutoCodeDelay tenths
    // of a second after its trigger character.
    bool AutoCodeHints = true;
    int AutoCodeDelay = 1;
    QString IniPath;
    bool Bracket = true;
    bool SpacesInTabs = true;
    int TabWidth = 2;
    // Closing character typed after "{", "[", "(", '"' and "'", in that order.
    std::array<bool, 5> AutoClose{true, true, true, true, true};
    QString FontName = QStringLiteral("Courier New");
    quint8 FontSize = 10; // the stored integer's low 8 bits
    QString AnsiCodePage = kDefaultAnsiCodePage;
    // The line end of new files and of files without any: "LF", "CRLF" or "CR".
    QString LineBreak = QStringLiteral("LF");
    THelp Help;
    TSROptions Search;
    TPHP PHP;

private:
    WindowPlacer m_window;
};
