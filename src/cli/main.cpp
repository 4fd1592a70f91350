// kestrune-cli: the editor's engines from the command line, no window needed.
#include "cli/FindCommand.h"
#include "cli/ModelCommand.h"

#include <QStringList>
#include <cstdio>

namespace {

int Usage() {
    std::fputs("usage: kestrune-cli model [--hints] FILE\n"
               "       kestrune-cli find DIR TEXT [--masks M] [--subdirs] [--match-case] "
               "[--whole-words]\n"
               "       kestrune-cli replace DIR TEXT --replace-text R [--masks M] [--subdirs] "
               "[--match-case] [--whole-words]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // No application object: the commands need no event loop, and start-up time counts when a
    // search is measured against grep.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty())
        return Usage();
    const QString& command = args.first();
    if (command == QLatin1String("model"))
        return RunModelCommand(args.mid(1));
    if (command == QLatin1String("find") || command == QLatin1String("replace"))
        return RunFindCommand(args.mid(1), command == QLatin1String("replace"));
    return Usage();
}
