#pragma once

#include "core/syntax/SchemeFile.h"

#include <QStringView>
#include <span>

// A token of a highlighted line: `Length` characters from `Start`, shown with `Attribute`
// (an index into the highlighter's scheme, -1 for none). Length 0 means no token.
struct TokenSpan {
    int Start = 0;
    int Length = 0;
    int Attribute = -1;
};

// The token under character `index` of `line`, given the attribute of every character.
// Comments, strings, numbers and the like are one token over their whole run; in other
// attributes a token is a name (letters, digits, "_", "#", "$", "-", non-ASCII), a single other
// character, or a run of blanks, which is shown with `defaultAttribute`.
TokenSpan FindTokenSpan(QStringView line, std::span<const int> attributes, int index,
                        const Scheme& scheme, int defaultAttribute);
