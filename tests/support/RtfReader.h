/*
 * Reads RTF byte by byte over a stack of group states. A '{' pushes a copy of the current state
 * and a '}' pops it, so colour, boldness and skipping set inside a group end with that group.
 * Control words either change the top state or add characters through put. put records each
 * character with its colour looked up in the colour table and its boldness, unless the group is
 * skipped. Table entries are built from \red, \green and \blue and closed by ';' inside the
 * colortbl group. Reading stops at a '}' that closes more groups than were opened.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cctype>
#include <vector>

// Reads the RTF our exporter writes, as a reader would: the text with the colour and boldness
// of every character, the colour table, and whether every group is closed.
struct RtfContent {
    QString text;
    std::vector<quint32> colors; // of each character of text, 0xRRGGBB
    std::vector<bool> bold;
    QList<quint32> colorTable; // entries from 1
    // Stays false when reading stopped at an unmatched '}' or groups were left open.
    bool balanced = false;
};

inline RtfContent ReadRtf(const QByteArray& rtf) {
    struct State {
        int color = 0;
        bool bold = false;
        bool skip = false; // inside the font or colour table
        bool colorTable = false;
    };
    RtfContent content;
    std::vector<State> stack{State{}};
    int red = 0, green = 0, blue = 0;
    int depth = 0;
    const auto put = [&](QChar ch) {
        const State& s = stack.back();
        if (s.skip)
            return;
        content.text += ch;
        // \cf counts table entries from 1. For example, \cf2 reads colorTable[1], while 0 or an
        // index past the table gives colour 0.
        content.colors.push_back(s.color > 0 && s.color <= content.colorTable.size()
                                     ? content.colorTable[s.color - 1]
                                     : 0);
        content.bold.push_back(s.bold);
    };
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            stack.push_back(stack.back());
            ++depth;
        } else if (c == '}') {
            // The bottom state is never popped, so stack.back() stays valid even after too many
            // '}'.
            if (stack.size() > 1)
                stack.pop_back();
            if (--depth < 0)
                return content;
        } else if (c == '\\') {
            const char next = i + 1 < rtf.size() ? rtf[i + 1] : 0;
            // An escaped backslash or brace is literal text.
            if (next == '\\' || next == '{' || next == '}') {
                put(QChar(next));
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            qsizetype k = j;
            // An optional sign and then digits make the parameter. \b0 gives hasNumber true and
            // number 0, which turns bold off.
            if (k < rtf.size() &&
                (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k]))))
                ++k;
            while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                ++k;
            const bool hasNumber = k > j;
            const int number = rtf.mid(j, k - j).toInt();
            // One space after a control word only ends it and is not text.
            if (k < rtf.size() && rtf[k] == ' ')
                ++k;
            // Set to k - 1 because the loop's ++i then moves on to k.
            i = k - 1;
            State& s = stack.back();
            if (word == "fonttbl")
                s.skip = true;
            else if (word == "colortbl")
                s.skip = s.colorTable = true;
            else if (word == "red")
                red = number;
            else if (word == "green")
                green = number;
            else if (word == "blue")
                blue = number;
            else if (word == "cf")
                s.color = number;
            else if (word == "b")
                s.bold = !hasNumber || number != 0;
            else if (word == "par")
                put(u'\n');
            else if (word == "tab")
                put(u'\t');
            else if (word == "u") {
                put(QChar(char16_t(qint16(number))));
                ++i; // the fallback character
            }
        } else if (c == ';' && stack.back().colorTable) {
            // A ';' right after a space, as in "\colortbl ;", ends the default entry without
            // adding it, so entries line up with \cf counting from 1. The components reset in
            // either case.
            if (i > 0 && rtf[i - 1] != ' ')
                content.colorTable << (quint32(red) << 16 | quint32(green) << 8 | quint32(blue));
            red = green = blue = 0;
        } else if (c != '\n' && c != '\r') {
            put(QChar(c));
        }
    }
    content.balanced = depth == 0;
    return content;
}
