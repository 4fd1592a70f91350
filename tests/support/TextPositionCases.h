#pragma once

#include "core/text/TextPosition.h"

#include <QString>
#include <string>
#include <vector>

// Texts with Cyrillic, characters outside the basic plane and every kind of line break, and
// places in them with the offset each part of the program counts: UTF-16 units, code-model
// positions (1-based, line breaks as two characters) and UTF-8 bytes (the editor's own
// positions and the engines'). Places are listed in increasing order.
struct TextPositionCase {
    struct Place {
        TTextPosition At;
        qsizetype Utf16 = 0;
        qsizetype Model = 0;
        qsizetype Utf8 = 0;
    };
    QString Text;
    std::vector<Place> Places;

    std::string Where(const Place& place) const {
        return QStringLiteral("%1 at %2:%3")
            .arg(Text)
            .arg(place.At.Line)
            .arg(place.At.Column)
            .toStdString();
    }
};

inline const std::vector<TextPositionCase>& TextPositionCases() {
    static const std::vector<TextPositionCase> cases = {
        {"", {{{0, 0}, 0, 1, 0}}},
        {"x😀 cat\r\nёж😀",
         {{{0, 0}, 0, 1, 0},
          {{0, 1}, 1, 2, 1},  // before the emoji
          {{0, 2}, 3, 3, 5},  // after it
          {{0, 3}, 4, 4, 6},  // "cat"
          {{0, 6}, 7, 7, 9},  // the end of the line
          {{1, 0}, 9, 9, 11}, // after CR LF
          {{1, 1}, 10, 10, 13},
          {{1, 2}, 11, 11, 15},
          {{1, 3}, 13, 12, 19}}}, // the end of the text
        {"<?php\nкласс A {\n\n}",
         {{{0, 5}, 5, 6, 5},
          {{1, 0}, 6, 8, 6}, // an LF is one UTF-16 unit and one byte, but two model characters
          {{1, 5}, 11, 13, 16},
          {{1, 9}, 15, 17, 20},
          {{2, 0}, 16, 19, 21},
          {{3, 0}, 17, 21, 22},
          {{3, 1}, 18, 22, 23}}},
        {"a\rб😀\r\n", // a lone CR ends a line; a final line break starts an empty one
         {{{0, 1}, 1, 2, 1},
          {{1, 0}, 2, 4, 2},
          {{1, 1}, 3, 5, 4},
          {{1, 2}, 5, 6, 8},
          {{2, 0}, 7, 8, 10}}},
    };
    return cases;
}
