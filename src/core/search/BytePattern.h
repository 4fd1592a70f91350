#pragma once

#include "core/search/ByteScan.h"

#include <QByteArray>

// A byte string to look for in a buffer, with or without regard to the case of the ASCII letters
// a to z (every other byte must match exactly). Ignoring case costs no extra pass: candidates
// are picked a vector at a time by their first and last byte in either case, then checked.
class BytePattern {
public:
    BytePattern(const QByteArray& pattern, bool matchCase);

    qsizetype Size() const { return m_pattern.size(); }
    // Offset of the first occurrence at or after `from`, or -1. An empty pattern never matches.
    qsizetype IndexIn(const char* data, qsizetype size, qsizetype from) const;

private:
    bool MatchesAt(const char* candidate) const;

    QByteArray m_pattern; // lower-cased when case is ignored
    bool m_matchCase;
    ByteScan::Ends m_ends; // what picks the candidates
};
