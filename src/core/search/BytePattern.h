#pragma once

#include <QByteArray>

// A byte string to look for in a buffer, with or without regard to the case of the ASCII letters
// a to z (every other byte must match exactly). Ignoring case costs no extra pass: candidates
// are picked sixteen bytes at a time by their first and last byte in either case, then checked.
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
    // Or-ed into a text byte before comparing it with the pattern's first or last byte: 0x20
    // folds the two cases of a letter together, 0 keeps the byte as it is.
    char m_firstFold = 0;
    char m_lastFold = 0;
};
