#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The line end a file is written with.
enum class LineBreak { Lf, CrLf, Cr };

// How often each line end occurs in a text; a CR LF counts once, as CR LF.
struct LineBreakCounts {
    qsizetype Lf = 0;
    qsizetype CrLf = 0;
    qsizetype Cr = 0;

    // The most frequent one; `none` when the text holds no line break. A tie goes to the first of
    // LF, CR LF, CR.
    LineBreak MostFrequent(LineBreak none) const;
    // Every line break of the text is `lineBreak`.
    bool OnlyOf(LineBreak lineBreak) const;
    bool operator==(const LineBreakCounts&) const = default;
};

LineBreakCounts CountLineBreaks(QStringView text);
LineBreakCounts CountLineBreaks(QByteArrayView bytes);

// "\n", "\r\n" or "\r".
QString LineBreakText(LineBreak lineBreak);
// The setting's value "LF", "CRLF" or "CR" (any case); anything else gives LF.
LineBreak LineBreakFromSetting(const QString& value);
// The setting's name of a line break: "LF", "CRLF" or "CR".
QString LineBreakSetting(LineBreak lineBreak);

// Every line, the last one included, followed by `lineBreak`.
QString JoinLines(const QStringList& lines, LineBreak lineBreak);
// Every CR LF, lone LF and lone CR of `bytes` replaced by `lineBreak`.
QByteArray WithLineBreaks(const QByteArray& bytes, LineBreak lineBreak);
// The same, and `lineBreak` after a last line without one: the bytes of JoinLines over the
// lines SplitLines finds.
QByteArray EndLinesWith(const QByteArray& bytes, LineBreak lineBreak);
