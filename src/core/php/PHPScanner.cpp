/*
 * Implements the lexical layer of the PHP parser. NextLead finds the next character a context
 * reacts to: outside PHP it jumps with memchr from one "<" to the next, and inside PHP it hands
 * the search to ByteScan. SkipCommon switches the in-PHP flag at "<?" and "?>" and passes strings,
 * comments and heredocs through PhpScan. PhpScan works on 0-based indexes of Source(), so each
 * call passes Pos - 1, and the 0-based end it returns, one past the construct, is the 1-based
 * position of the construct's last character. Each Run remembers a measured stretch, so a retry
 * that starts inside it gets its end without a rescan.
 */
#include "core/php/PHPScanner.h"

#include "core/php/PhpScan.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes 0 to 32: control characters, line ends and space.
const TCharSet kBlanks = TCharSet::Range(0, 32);
// Only lower-case letters are listed because every byte is read folded through At, so "A" to "Z"
// match as well.
const TCharSet kIdentChars =
    TCharSet::Range('0', '9') | TCharSet::Of("_") | TCharSet::Range('a', 'z');
// Parent and interface names after extends or implements, namespaced, separated by commas.
const TCharSet kInheritance = kBlanks | kIdentChars | TCharSet::Of("\\,");
// Used only as the stop of the look-ahead in DotBeforeStatementEnd.
const TCharSet kStatementEnd = TCharSet::Of("\n\r;");
const TCharSet kDot = TCharSet::Of(".");
const TCharSet kSpaces = TCharSet::Of("\t ");
// File names also take the path characters "-", ".", "/", ":" and "\".
const TCharSet kFileNameChars = kIdentChars | TCharSet::Of("-./:\\");
// At least one of these must follow the keyword for ReadNameStatement to go on.
const TCharSet kOpeners = TCharSet::Of("\"'(");
const TCharSet kQuotes = TCharSet::Of("\"'");

// Runs shorter than this are cheap to scan again and are not remembered.
constexpr int kRememberedRun = 32;

} // namespace

TPHPScanner::TPHPScanner(QByteArray source, bool caseSensitive)
    : TParser(std::move(source), caseSensitive) {}

void TPHPScanner::Parse() {
    TParser::Parse();
    m_inPhp = false;
}

int TPHPScanner::NextLead(const ByteScan::Leads& leads, int from) const {
    const std::string_view source = Source();
    // The 0-based index of `from`.
    size_t i = static_cast<size_t>(from - 1);
    if (m_inPhp) {
        // The source is followed by LF CR: the byte after its last one can be read.
        const auto size = static_cast<std::ptrdiff_t>(source.size());
        // The start is clamped to the source size when `from` runs past it, and 1 is added to make
        // the 0-based result a 1-based position.
        return static_cast<int>(ByteScan::NextLead(
                   source.data(), std::min(static_cast<std::ptrdiff_t>(i), size), size, leads)) +
               1;
    }
    // Outside PHP, only the "<" of "<?" counts. i is 0-based, so the "<" is at position i + 1 and
    // its successor is at i + 2.
    while (i < source.size()) {
        const void* found = std::memchr(source.data() + i, '<', source.size() - i);
        if (!found)
            break;
        i = static_cast<const char*>(found) - source.data();
        if (At(static_cast<int>(i) + 2) == '?')
            return static_cast<int>(i) + 1;
        ++i;
    }
    // No "<?" remains.
    return End() + 1;
}

void TPHPScanner::SkipCommon(unsigned char c) {
    switch (c) {
    case '"':
    case '\'':
        SkipString();
        break;
    // A "/" that starts no comment, such as a division, leaves Pos where it is.
    case '#':
    case '/':
        SkipComment();
        break;
    case '<':
        // Inside PHP a "<" may open a heredoc, so that check comes first. Any other "<" falls
        // through to the "<?" test.
        if (m_inPhp) {
            const size_t heredoc = PhpScan::HeredocEnd(Source(), Pos - 1);
            if (heredoc != PhpScan::kNone) {
                Pos = static_cast<int>(heredoc);
                break;
            }
        }
        // Pos moves onto the "?", which is the last character of the mark.
        if (At(Pos + 1) == '?') {
            m_inPhp = true;
            ++Pos;
        }
        break;
    case '?':
        // Leaving PHP: Pos moves onto the ">".
        if (At(Pos + 1) == '>') {
            m_inPhp = false;
            ++Pos;
        }
        break;
    }
}

void TPHPScanner::SkipComment() {
    // Pos - 1 is the 0-based index of the current character.
    const size_t end = PhpScan::CommentEnd(Source(), Pos - 1);
    if (end != PhpScan::kNone)
        Pos = static_cast<int>(end);
}

void TPHPScanner::SkipString() {
    const size_t end = PhpScan::StringEnd(Source(), Pos - 1);
    if (end != PhpScan::kNone)
        Pos = static_cast<int>(end);
}

// At returns 0 past the text, so a word that runs off the end never matches.
bool TPHPScanner::WordAt(int pos, std::string_view word) const {
    for (size_t i = 0; i < word.size(); ++i) {
        if (At(pos + static_cast<int>(i)) != static_cast<unsigned char>(word[i]))
            return false;
    }
    return true;
}

int TPHPScanner::SkipRun(const TCharSet& set, int from) const {
    int end = from;
    // The scan stops at End(), so the appended LF CR, which are blanks, are never counted in a
    // run.
    while (end <= End() && set.Contains(At(end)))
        ++end;
    return end;
}

int TPHPScanner::ReadRun(const TCharSet& set, Run& known, int from) {
    // A start inside a remembered run of the same set ends where that run ends. Example: with [10,
    // 50) known, ReadIdent(30) returns 50 at once.
    if (from >= known.from && from < known.end)
        return known.end;
    const int end = SkipRun(set, from);
    if (end - from >= kRememberedRun)
        known = {from, end};
    return end;
}

int TPHPScanner::ReadIdent(int from) {
    return ReadRun(kIdentChars, m_identRun, from);
}

int TPHPScanner::ReadBlanks(int from) {
    return ReadRun(kBlanks, m_blankRun, from);
}

int TPHPScanner::ReadInheritance(int from) {
    return ReadRun(kInheritance, m_inheritanceRun, from);
}

int TPHPScanner::FirstAhead(const TCharSet& set, Run& known, int from) {
    // The test uses <= because a start anywhere up to the found character has no set member before
    // it and so finds the same one. Unlike ReadRun, every result is remembered.
    if (from >= known.from && from <= known.end)
        return known.end;
    int at = from;
    while (at <= End() && !set.Contains(At(at)))
        ++at;
    known = {from, at};
    return at;
}

bool TPHPScanner::DotBeforeStatementEnd(int pos) {
    // Example: "1.5;" with pos on "1" finds the "." at pos + 1 before the ";" at pos + 3, giving
    // true. "1;" gives false.
    return FirstAhead(kDot, m_dotAhead, pos + 1) < FirstAhead(kStatementEnd, m_endAhead, pos + 1);
}

bool TPHPScanner::ReadNameStatement(int from, bool fileName, NameStatement& statement) {
    // For «define( 'NAME', 1);» the openers run is "(". For «include("a.php");» it is `("`.
    const int openers = SkipRun(kSpaces, from);
    const int openersEnd = SkipRun(kOpeners, openers);
    if (openersEnd == openers)
        return false;
    int depth = 0;
    unsigned char quote = 0; // the quote the name stands in, if any
    // Each "(" adds one to the depth. A quote in the run is the one the name stands in.
    for (int p = openers; p < openersEnd; ++p) {
        if (At(p) == '(')
            ++depth;
        else
            quote = At(p);
    }
    // Inside parentheses the name may follow a line end. Outside them only tabs and spaces may
    // come before it.
    const int quotes = SkipRun(depth > 0 ? kBlanks : kSpaces, openersEnd);
    statement.nameStart = SkipRun(kQuotes, quotes);
    // A quote read after the blanks replaces one taken from the openers.
    if (statement.nameStart > quotes)
        quote = At(statement.nameStart - 1);
    statement.nameEnd =
        fileName ? SkipRun(kFileNameChars, statement.nameStart) : ReadIdent(statement.nameStart);
    if (statement.nameEnd == statement.nameStart)
        return false;
    int rest = statement.nameEnd;
    // After a quoted name, the rest starts past its closing quote. The search starts at the
    // character after the name (0-based rest - 1), and 1 is added to return to a 1-based position.
    if (quote)
        rest =
            static_cast<int>(PhpScan::QuoteCloseEnd(Source(), rest - 1, static_cast<char>(quote))) +
            1;
    // StatementEnd returns 0 on failure, so the test below fails with it.
    statement.end = StatementEnd(rest, depth);
    return statement.end > statement.nameEnd;
}

int TPHPScanner::StatementEnd(int from, int depth) {
    // A scan starting inside one that failed fails as well: no ";" lies between, and its depth
    // never exceeds that of the outer scan.
    if (from > m_failedStatement.from && from <= m_failedStatement.end)
        return 0;
    const PhpScan::StatementStop stop = PhpScan::StatementEnd(Source(), from - 1, depth);
    if (stop.found)
        return static_cast<int>(stop.at) + 1;
    // The stretch the failed scan covered is recorded, so later scans starting inside it return 0
    // without searching.
    m_failedStatement = {from, static_cast<int>(stop.at) + 1};
    return 0;
}

std::string_view TPHPScanner::Slice(int from, int to) const {
    // A 1-based [from, to) is converted to a 0-based substring.
    return Source().substr(static_cast<size_t>(from - 1), static_cast<size_t>(to - from));
}
