#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// How text of one style looks; colours as 0xRRGGBB.
struct TTextStyle {
    quint32 Fore = 0x000000;
    quint32 Back = 0xFFFFFF;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const TTextStyle&) const = default;
};

// A highlighted text as the exporters take it: runs of one style each, and the look of every
// style a run uses. Runs may hold line breaks of any kind.
struct TStyledText {
    struct Run {
        QString Text;
        int Style = 0;
    };
    std::vector<Run> Runs;
    std::map<int, TTextStyle> Styles;
    // The look of the text around the runs.
    TTextStyle Default;
    QString FontName = QStringLiteral("Courier New");
    int FontSize = 10; // points
    int TabWidth = 8;

    // The runs' text.
    QString Text() const;
    // The look of `style`; the default look for a style without one.
    const TTextStyle& Look(int style) const;
};

// The runs split at line breaks: one list of runs a line, line breaks left out.
std::vector<std::vector<TStyledText::Run>> StyledLines(const TStyledText& text);
