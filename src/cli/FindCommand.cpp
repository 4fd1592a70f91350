#include "cli/FindCommand.h"

#include "search/FindInFiles.h"

#include <cstdio>

namespace {

int BadArguments(const QString& problem) {
    std::fprintf(stderr, "kestrune-cli: %s\n", qPrintable(problem));
    std::fputs("usage: kestrune-cli find DIR TEXT [--masks M] [--subdirs] [--match-case] "
               "[--whole-words]\n"
               "       kestrune-cli replace DIR TEXT --replace-text R [--masks M] [--subdirs] "
               "[--match-case] [--whole-words]\n",
               stderr);
    return 2;
}

// Reads the arguments into `params`; returns an empty string or what is wrong with them.
QString ParseArguments(const QStringList& arguments, bool replace, TFindInFilesParams& params) {
    params.Masks = QStringLiteral("*.*");
    params.ReplaceMode = replace;
    bool hasReplaceText = false;
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (optionsEnded || !arg.startsWith(QLatin1String("--"))) {
            positional << arg;
        } else if (arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (arg == QLatin1String("--subdirs")) {
            params.SubDirs = true;
        } else if (arg == QLatin1String("--match-case")) {
            params.MatchCase = true;
        } else if (arg == QLatin1String("--whole-words")) {
            params.WholeWords = true;
        } else if (arg == QLatin1String("--masks") || (replace && arg == "--replace-text")) {
            if (i + 1 == arguments.size())
                return arg + QLatin1String(" needs a value");
            const QString& value = arguments.at(++i);
            if (arg == QLatin1String("--masks")) {
                params.Masks = value;
            } else {
                params.ReplaceText = value;
                hasReplaceText = true;
            }
        } else {
            return QLatin1String("unknown option ") + arg;
        }
    }
    if (positional.size() != 2)
        return QStringLiteral("expected DIR and TEXT");
    params.Folder = positional.at(0);
    params.SearchText = positional.at(1);
    if (params.Folder.isEmpty() || params.SearchText.isEmpty())
        return QStringLiteral("DIR and TEXT must not be empty");
    if (replace && !hasReplaceText)
        return QStringLiteral("replace needs --replace-text");
    return {};
}

} // namespace

int RunFindCommand(const QStringList& arguments, bool replace) {
    TFindInFilesParams params;
    const QString problem = ParseArguments(arguments, replace, params);
    if (!problem.isEmpty())
        return BadArguments(problem);

    TFindInFiles run(params);
    run.Execute();

    for (const TResultRec& rec : run.Results()) {
        const QByteArray path = rec.FileName.toUtf8();
        if (replace)
            std::printf("%s\t%d\n", path.constData(), rec.Count);
        for (const TResultHit& hit : rec.Hits)
            std::printf("%s\t%d\t%d\n", path.constData(), hit.Line, hit.Column);
    }
    std::printf("total %d\n", run.TotalFound());
    for (const TFailedFile& failed : run.Failures())
        std::fprintf(stderr, "kestrune-cli: %s: %s\n", failed.FileName.toUtf8().constData(),
                     failed.Reason.toUtf8().constData());
    return run.Failures().isEmpty() ? 0 : 1;
}
