// kestrune-cli: the editor's engines from the command line, no window needed.
#include "cli/ModelCommand.h"

#include <QCoreApplication>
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
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    if (args.first() == QLatin1String("model"))
        return RunModelCommand(args.mid(1));
    return Usage();
}
