#pragma once

#include <QStringList>

// `find DIR TEXT [options]` and `replace DIR TEXT --replace-text R [options]`: find and replace in
// files from the command line. Prints one line per hit (path, line, column) or per changed file
// (path, count), tab-separated, then "total N". Files that could not be read or written are
// named on stderr. Returns the exit status: 0 done, 1 some file failed, 2 bad arguments.
int RunFindCommand(const QStringList& arguments, bool replace);
