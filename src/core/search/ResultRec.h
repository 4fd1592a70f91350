#pragma once

#include <QList>
#include <QString>

// One hit of find in files: 1-based line, and 1-based column of its first character.
struct TResultHit {
    int Line = 0;
    int Column = 0;
    bool operator==(const TResultHit&) const = default;
};

// What a run found in one file. Only files with a hit (find) or a replacement (replace) get one.
struct TResultRec {
    QString FileName;
    QList<TResultHit> Hits; // find only, in the order found
    int Count = 0;          // hits (find) or replacements (replace)
};

// A file the run could not read or rewrite, or chose not to rewrite, and why; a file that
// failed to be rewritten is left as it was.
struct TFailedFile {
    QString FileName;
    QString Reason;
};
