#pragma once

#include "core/php/CharSet.h"
#include "core/php/Parser.h"
#include "core/search/ByteScan.h"

#include <string_view>

// The lexical layer of the PHP parser over TParser: whether the cursor is inside a PHP block,
// the search for the next character a context reacts to, and the skipping of strings, heredocs,
// comments, attributes and the block marks "<?" and "?>". Its scans remember the runs they have
// measured, so attempts that fail and start again inside them never rescan them: the parse
// stays linear in the text size.
class TPHPScanner : public TParser {
public:
    bool InPhp() const { return m_inPhp; }

protected:
    TPHPScanner(QByteArray source, bool caseSensitive);

    // Resets the cursor; the text starts outside PHP.
    void Parse() override;

    // The last position of the source, before the appended LF CR.
    int End() const { return Len() - 2; }
    // The first position from `from` on that holds one of leads; outside PHP only the "<" of
    // "<?" counts. End() + 1 when there is none.
    int NextLead(const ByteScan::Leads& leads, int from) const;
    // At Pos: a string, comment, attribute, heredoc, "<?" or "?>" is passed, the cursor left on
    // its last character; anything else leaves the cursor where it is.
    void SkipCommon(unsigned char c);
    void SkipComment();
    void SkipString();

    // The folded text at pos equals word (lower case).
    bool WordAt(int pos, std::string_view word) const;
    // The first position from `from` on whose folded byte is not in set.
    int SkipRun(const TCharSet& set, int from) const;
    // The end of the run of identifier characters, blanks, or parent and interface names
    // (namespaced, separated by commas) from `from`.
    int ReadIdent(int from);
    int ReadBlanks(int from);
    int ReadInheritance(int from);
    // After a number at pos: a "." comes before the next line end or ";".
    bool DotBeforeStatementEnd(int pos);
    // The name and end of «define( 'NAME', 1);» or «include "a/b.php";», read from the blanks
    // after the keyword: spaces, at least one of "(" and the quotes, spaces, quotes, the name
    // (an identifier, or a file name), then the ";" ending the statement at least one character
    // after the name. Line ends inside the parentheses do not end it.
    struct NameStatement {
        int nameStart = 0;
        int nameEnd = 0;
        int end = 0; // the ";"
    };
    bool ReadNameStatement(int from, bool fileName, NameStatement& statement);
    std::string_view Slice(int from, int to) const;

private:
    // A known run [from, end) of one character set.
    struct Run {
        int from = -1;
        int end = -1;
    };
    int ReadRun(const TCharSet& set, Run& known, int from);
    int FirstAhead(const TCharSet& set, Run& known, int from);
    int StatementEnd(int from, int depth);

    bool m_inPhp = false;
    Run m_identRun, m_blankRun, m_inheritanceRun, m_dotAhead, m_endAhead, m_failedStatement;
};
