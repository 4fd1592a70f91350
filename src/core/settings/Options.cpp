/*
 * Loads and saves TOptions through IniFile, driven by the single key list in ForEachSetting. The
 * constructor reads the window placement from [Form] and hands it to the window, then visits every
 * key with Read. SaveOptions and SaveOnExit visit the list with Write, each writing only the keys
 * tagged with its own WrittenBy moment, all inside one IniFile::Update so the file is replaced
 * once. Overloads of Read and Write choose the stored form by field type: booleans as 0 or 1,
 * numbers in decimal, lists as one comma-separated line, and a Bounded number clamped after
 * reading.
 */
#include "core/settings/Options.h"

#include <algorithm>
#include <utility>

#include "core/settings/IniFile.h"

namespace {

// Each key in ForEachSetting carries one of these, so SaveOptions and SaveOnExit never write the
// same key.
enum class WrittenBy { OptionsDialog, Exit };

// A numeric setting with the range its sane values lie in.
template <class T> struct Bounded {
    // A reference to the field itself, so reading through a Bounded stores straight into TOptions.
    T& Value;
    int Min;
    int Max;
};
template <class T> Bounded<T> Within(T& value, int min, int max) {
    return {value, min, max};
}
template <class T> Bounded<T> Within(T& value, TSettingRange range) {
    return {value, range.Min, range.Max};
}

// The window's stored position and size are kept to numbers a rectangle holds; fitting them to
// a screen is the window's own work.
constexpr int kFormLimit = 100000;

const QString kForm = QStringLiteral("Form");
const QString kOptions = QStringLiteral("Options");
const QString kSearch = QStringLiteral("FindRepDlg");
const QString kPHP = QStringLiteral("PHP");

// Every key of the store in reading order, with its section, its field (whose initial value is
// the default; a number with its range) and the moment it is written.
template <class Visit> void ForEachSetting(TOptions& o, Visit&& visit) {
    using enum WrittenBy;
    // Keys and fields differ in places: "ShowLine" fills GutterVisible and "ShowGutter" fills
    // RightEdgeVisible.
    visit(kOptions, "ActiveLineColor", o.ActiveLineColor, OptionsDialog);
    visit(kOptions, "RightEdge", Within(o.RightEdge, SettingRange::RightEdge), OptionsDialog);
    visit(kOptions, "MaxUndo", Within(o.MaxUndo, SettingRange::MaxUndo), OptionsDialog);
    visit(kOptions, "GutterWidth", Within(o.GutterWidth, SettingRange::GutterWidth), OptionsDialog);
    visit(kOptions, "TabWidth", Within(o.TabWidth, SettingRange::TabWidth), OptionsDialog);
    visit(kOptions, "ShowLine", o.GutterVisible, OptionsDialog);
    visit(kOptions, "ShowNumber", o.ShowNumber, OptionsDialog);
    visit(kOptions, "ShowGutter", o.RightEdgeVisible, OptionsDialog);
    visit(kOptions, "GroupUndo", o.GroupUndo, OptionsDialog);
    visit(kOptions, "ShowLineColor", o.ShowLineColor, OptionsDialog);
    visit(kOptions, "SpacesInTabs", o.SpacesInTabs, OptionsDialog);
    // The five AutoClose switches are keys cb_1 to cb_5, in the order of the array.
    for (int i = 0; i < int(o.AutoClose.size()); ++i)
        visit(kOptions, QStringLiteral("cb_%1").arg(i + 1), o.AutoClose[i], OptionsDialog);
    visit(kOptions, "HintColor", o.HintColor, OptionsDialog);
    visit(kOptions, "ShowAdvices", o.ShowAdvices, Exit);
    visit(kOptions, "ShowAbout", o.ShowAbout, OptionsDialog);
    visit(kOptions, "AutoSave", o.AutoSave, OptionsDialog);
    visit(kOptions, "AutoSaveTime", Within(o.AutoSaveTime, SettingRange::AutoSaveTime),
          OptionsDialog);
    visit(kOptions, "NewDocument", o.NewDocument, OptionsDialog);
    visit(kOptions, "ReopenDocuments", o.ReopenDocuments, OptionsDialog);
    visit(kOptions, "Associations", o.Associations, OptionsDialog);
    visit(kOptions, "MyCompLastFolder", o.MyComputerLastFolder, OptionsDialog);
    visit(kOptions, "MyCompFolder", o.MyComputerFolder, OptionsDialog);
    visit(kOptions, "ExplorerFolder", o.ExplorerLastFolder, Exit);
    visit(kOptions, "AutoCodeHints", o.AutoCodeHints, OptionsDialog);
    visit(kOptions, "AutoCodeDelay", Within(o.AutoCodeDelay, SettingRange::AutoCodeDelay),
          OptionsDialog);
    visit(kOptions, "FontName", o.FontName, OptionsDialog);
    visit(kOptions, "FontSize", Within(o.FontSize, SettingRange::FontSize), OptionsDialog);
    visit(kOptions, "PHPHelp", o.Help.PHPHelp, OptionsDialog);
    visit(kOptions, "HTMHelp", o.Help.HTMHelp, OptionsDialog);
    visit(kOptions, "CSSHelp", o.Help.CSSHelp, OptionsDialog);
    visit(kOptions, "SQLHelp", o.Help.SQLHelp, OptionsDialog);
    visit(kOptions, "AnsiCodePage", o.AnsiCodePage, OptionsDialog);
    visit(kOptions, "LineBreak", o.LineBreak, OptionsDialog);

    visit(kSearch, "MatchCase", o.Search.MatchCase, Exit);
    visit(kSearch, "WholeWord", o.Search.WholeWord, Exit);
    visit(kSearch, "SelectedOnly", o.Search.SelectedOnly, Exit);
    visit(kSearch, "RegExp", o.Search.RegExp, Exit);
    visit(kSearch, "SubDir", o.Search.SubDir, Exit);
    visit(kSearch, "Find", o.Search.FindList, Exit);
    visit(kSearch, "Replace", o.Search.ReplaceList, Exit);
    visit(kSearch, "Folder", o.Search.FolderList, Exit);
    visit(kSearch, "FileType", o.Search.FileTypeList, Exit);

    visit(kOptions, "Bracket", o.Bracket, OptionsDialog);
    visit(kOptions, "FeedbackAddress", o.Help.FeedbackAddress, OptionsDialog);
    visit(kOptions, "UpdateAddress", o.Help.UpdateAddress, OptionsDialog);
    visit(kPHP, "file_name", o.PHP.Interpreter, OptionsDialog);
    visit(kPHP, "settings", o.PHP.SettingsFile, OptionsDialog);
    visit(kPHP, "settings_use", o.PHP.UseSettings, OptionsDialog);
    visit(kPHP, "local_server_use", o.PHP.UseLocalServer, OptionsDialog);
    visit(kPHP, "local_server_path", o.PHP.LocalServerPath, OptionsDialog);
    visit(kPHP, "local_server_port", o.PHP.LocalServerPort, OptionsDialog);
    visit(kPHP, "run_time_limit", Within(o.PHP.RunTimeLimit, SettingRange::RunTimeLimit),
          OptionsDialog);
    visit(kPHP, "output_limit", Within(o.PHP.OutputLimit, SettingRange::OutputLimit),
          OptionsDialog);
    visit(kPHP, "cgi_use", o.PHP.UseCgi, OptionsDialog);
}

// A history list is stored on one line: every entry followed by ",", the whole cut at the last
// "," within the first 1024 characters when longer.
constexpr qsizetype kListLimit = 1024;

// ["a", "b"] becomes "a,b,". Past 1024 characters the text ends just before the last comma at
// index 1023 or earlier, dropping that comma and everything after it; with no comma there, the
// text stays whole.
QString ListToIni(const QStringList& list) {
    QString text;
    for (const QString& entry : list)
        text += entry + QLatin1Char(',');
    if (text.size() > kListLimit) {
        const qsizetype cut = text.lastIndexOf(QLatin1Char(','), kListLimit - 1);
        if (cut >= 0)
            text.truncate(cut);
    }
    return text;
}

QStringList ListFromIni(QString text) {
    // Commas become line breaks and SplitLines does the splitting, so an entry cannot hold a
    // comma.
    return SplitLines(text.replace(QLatin1Char(','), QLatin1Char('\n')));
}

void Read(const IniFile& ini, const QString& section, const QString& key, bool& field) {
    field = ini.ReadBool(section, key, field);
}
void Read(const IniFile& ini, const QString& section, const QString& key, int& field) {
    field = ini.ReadInteger(section, key, field);
}
void Read(const IniFile& ini, const QString& section, const QString& key, quint8& field) {
    // Only the low 8 bits are kept: 266 reads as 10.
    field = quint8(ini.ReadInteger(section, key, field) & 0xFF);
}
void Read(const IniFile& ini, const QString& section, const QString& key, QString& field) {
    field = ini.ReadString(section, key, field);
}
void Read(const IniFile& ini, const QString& section, const QString& key, QStringList& field) {
    // The current list goes through ListToIni as the default, so a missing key gives back that
    // same list.
    field = ListFromIni(ini.ReadString(section, key, ListToIni(field)));
}
template <class T>
void Read(const IniFile& ini, const QString& section, const QString& key, Bounded<T> field) {
    Read(ini, section, key, field.Value);
    // Clamped after the plain read: TabWidth 0 becomes 1, and FontSize 256 is first cut to 0 by
    // the quint8 read, then raised to 1.
    field.Value = T(std::clamp<int>(field.Value, field.Min, field.Max));
}

void Write(IniFile& ini, const QString& section, const QString& key, bool value) {
    ini.WriteBool(section, key, value);
}
void Write(IniFile& ini, const QString& section, const QString& key, int value) {
    ini.WriteInteger(section, key, value);
}
void Write(IniFile& ini, const QString& section, const QString& key, quint8 value) {
    ini.WriteInteger(section, key, value);
}
void Write(IniFile& ini, const QString& section, const QString& key, const QString& value) {
    ini.WriteString(section, key, value);
}
void Write(IniFile& ini, const QString& section, const QString& key, const QStringList& value) {
    ini.WriteString(section, key, ListToIni(value));
}
template <class T>
void Write(IniFile& ini, const QString& section, const QString& key, Bounded<T> field) {
    // Written as held, unclamped; ranges apply only when reading.
    Write(ini, section, key, field.Value);
}

void WriteAll(IniFile& ini, TOptions& options, WrittenBy when) {
    // auto&& binds both plain field references and Bounded temporaries, and each key picks its
    // Write overload by type.
    ForEachSetting(options, [&](const QString& section, const QString& key, auto&& field,
                                WrittenBy writtenBy) {
        if (writtenBy == when)
            Write(ini, section, key, field);
    });
}

} // namespace

TOptions::TOptions(QString iniPath, WindowPlacer window)
    : IniPath(std::move(iniPath)), m_window(std::move(window)) {
    const IniFile ini(IniPath);
    WindowPlacement placement;
    QRect& normal = placement.Normal;
    // The WindowPlacement defaults serve as the defaults of the four keys, so a missing key keeps
    // that part of the rectangle.
    int left = normal.left();
    int top = normal.top();
    int width = normal.width();
    int height = normal.height();
    Read(ini, kForm, "Left", Within(left, -kFormLimit, kFormLimit));
    Read(ini, kForm, "Top", Within(top, -kFormLimit, kFormLimit));
    // Width and height cannot go below 0, while left and top may go down to -kFormLimit.
    Read(ini, kForm, "Width", Within(width, 0, kFormLimit));
    Read(ini, kForm, "Height", Within(height, 0, kFormLimit));
    normal = QRect(left, top, width, height);
    placement.Maximized = ini.ReadBool(kForm, "Maximized", placement.Maximized);
    // Without a Place callback the placement is read but not applied.
    if (m_window.Place)
        m_window.Place(placement);

    // The fields' current values, their initializers, become the defaults of their keys.
    ForEachSetting(*this, [&](const QString& section, const QString& key, auto&& field, WrittenBy) {
        Read(ini, section, key, field);
    });
}

void TOptions::SaveOptions() {
    // A refused write throws IniFileError, and the file keeps every key it had.
    IniFile(IniPath).Update(
        [this](IniFile& ini) { WriteAll(ini, *this, WrittenBy::OptionsDialog); });
}

void TOptions::SaveOnExit() {
    IniFile(IniPath).Update([this](IniFile& ini) {
        // Without a Current callback the [Form] keys stay as the file has them.
        if (m_window.Current) {
            const WindowPlacement placement = m_window.Current();
            // A maximised exit keeps the last normal placement in the file.
            if (!placement.Maximized) {
                ini.WriteInteger(kForm, "Left", placement.Normal.left());
                ini.WriteInteger(kForm, "Top", placement.Normal.top());
                ini.WriteInteger(kForm, "Width", placement.Normal.width());
                ini.WriteInteger(kForm, "Height", placement.Normal.height());
            }
            ini.WriteBool(kForm, "Maximized", placement.Maximized);
        }
        // The tips switch, explorer folder and search settings go into the same single replacement
        // as the placement.
        WriteAll(ini, *this, WrittenBy::Exit);
    });
}
