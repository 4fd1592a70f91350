/*
 * Reads and writes the print settings through one key list, ForEachKey, applied to a mutable
 * settings object for reading and a const one for writing. Each field's type picks the bool or
 * integer call at compile time.
 */
#include "core/print/PrintSettings.h"

#include "core/settings/IniFile.h"

#include <type_traits>

namespace {

const QString kSection = QStringLiteral("Print");

// Each setting once: its key and field, for reading and writing alike.
template <class Settings, class Visit> void ForEachKey(Settings& s, Visit&& visit) {
    visit("Left", s.Left);
    visit("Right", s.Right);
    visit("Top", s.Top);
    visit("Bottom", s.Bottom);
    visit("cHighlight", s.Highlight);
    visit("cColors", s.Colors);
    visit("cSelected", s.Selected);
    visit("cLineNumbers", s.LineNumbers);
}

} // namespace

TPrintSettings ReadPrintSettings(const IniFile& ini) {
    TPrintSettings settings;
    // All reads happen inside one Read callback, and all writes happen inside one Update batch.
    ini.Read([&settings](const IniFile& once) {
        ForEachKey(settings, [&once](const char* key, auto& field) {
            // The field's current value, its TPrintSettings default, is the fallback for a missing
            // key.
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>)
                field = once.ReadBool(kSection, QLatin1String(key), field);
            else
                field = once.ReadInteger(kSection, QLatin1String(key), field);
        });
    });
    return settings;
}

void WritePrintSettings(IniFile& ini, const TPrintSettings& settings) {
    ini.Update([&settings](IniFile& batch) {
        ForEachKey(settings, [&batch](const char* key, const auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>)
                batch.WriteBool(kSection, QLatin1String(key), field);
            else
                batch.WriteInteger(kSection, QLatin1String(key), field);
        });
    });
}
