#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// One check message: what kind it is, where it was raised and what it says.
struct TDebugInfo {
    enum : std::uint8_t { Information = 0, Warning = 1, Error = 2 };

    std::uint8_t Kind = Information;
    QString Line; // 1-based line number as text; empty when the message has no line
    QString Description;
    QString FileName; // full path of the file the message is about

    bool operator==(const TDebugInfo&) const = default;
};

// "Information", "Warning" or "Error".
QString DebugKindWord(std::uint8_t kind);
// The kind of a message the interpreter labelled `label` ("Parse error", "Warning",
// "Deprecated" ...): an error when the label says so, a warning otherwise.
std::uint8_t DebugKindOfLabel(const QString& label);
// Kind word, Line, Description and FileName joined by ":", as the saved message file holds them.
QString DebugInfoLine(const TDebugInfo& info);
// One DebugInfoLine per message, each followed by CR LF.
QString DebugInfoText(const QList<TDebugInfo>& infos);
