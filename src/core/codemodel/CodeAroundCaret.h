#pragma once

#include "core/text/TextPosition.h"

#include <QString>
#include <optional>

class TPHPDefinition;

// The code aids read at most this many lines above and below the caret of a document: a key
// typed in a large text never copies, indexes and parses it whole.
inline constexpr int kLinesAboveCaret = 5000;
inline constexpr int kLinesBelowCaret = 2000;

// Lines of a document read around its caret, or around another place the code aids ask about
// (the "(" of a call): Caret is that place.
struct TLinesAroundCaret {
    QString Text; // lines FirstLine on, with their own line ends
    int FirstLine = 0;
    bool Whole = false;  // they are the whole document
    TTextPosition Caret; // in the document
};

// What the code aids parse to know the caret's place, and where the caret is in it.
struct TCodeAroundCaret {
    QString Text;
    TTextPosition Caret;
};

// The whole document when `lines` holds it. Otherwise the lines read from the top-level
// declaration the caret is in on: from the nearest line above it that starts with «<?php», a
// namespace, or a class or function the last re-parse (`model`) saw declared there in the file
// `fileName`; the namespace and imports that re-parse saw there come first. Nothing when no such
// line is among those above the caret: then only the whole text tells.
std::optional<TCodeAroundCaret> CodeAroundCaret(const TLinesAroundCaret& lines,
                                                const TPHPDefinition& model,
                                                const QString& fileName);
