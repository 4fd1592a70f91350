/*
 * Runs find or replace in files for the command-line tool. ParseArguments fills TFindInFilesParams
 * from the arguments. A problem goes to BadArguments, which prints it with the usage text and
 * returns status 2. RunFindCommand then runs TFindInFiles and prints each result as the
 * ResultAdded signal delivers it, through Output. Output formats lines straight into a 64 KiB
 * OutputBuffer.
 */
#include "cli/FindCommand.h"

#include "cli/OutputBuffer.h"
#include "core/search/FindInFiles.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>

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
    // This is the mask used when --masks is not given.
    params.Masks = QStringLiteral("*.*");
    params.ReplaceMode = replace;
    bool hasReplaceText = false;
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // Any argument not starting with "--", including one with a single dash, is positional.
        // After "--", every argument is, so `find DIR -- --x` searches for "--x".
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
            // An option given as the last argument has no value: "find d t --masks" fails here.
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
    // Exactly two positionals are needed. One too few or one too many fails, before any emptiness
    // check.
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

// Lines of text and numbers, each number after a separator, written to stdout in large pieces.
class Output {
public:
    void Line(std::string_view text, std::initializer_list<int> numbers, char separator = '\t') {
        constexpr size_t kNumber = 12; // a separator and an int's digits and sign
        // The room covers the text, each number with its separator at the worst case, and the
        // newline. The digits actually written are then committed by Written.
        char* out = m_out.Room(text.size() + kNumber * numbers.size() + 1);
        out = std::copy(text.begin(), text.end(), out);
        for (int number : numbers) {
            *out++ = separator;
            out = std::to_chars(out, out + kNumber, number).ptr;
        }
        *out++ = '\n';
        m_out.Written(out);
        // The buffer is handed to stdout only once it is full, so many result lines leave in one
        // write.
        m_out.FlushWhenFull();
    }
    void Flush() { m_out.Flush(); }

private:
    OutputBuffer m_out{stdout, size_t{1} << 16};
};

} // namespace

int RunFindCommand(const QStringList& arguments, bool replace) {
    TFindInFilesParams params;
    const QString problem = ParseArguments(arguments, replace, params);
    if (!problem.isEmpty())
        return BadArguments(problem);

    // Results are not kept by the search. The handler below prints each one as it arrives.
    TFindInFiles run(params, nullptr, TFindInFiles::KeepResults::No);
    Output out;
    // Written while the search goes on, as grep does.
    QObject::connect(&run, &TFindInFiles::ResultAdded, [&out, replace](const TResultRec& rec) {
        const QByteArray utf8 = rec.FileName.toUtf8();
        const std::string_view path(utf8.constData(), size_t(utf8.size()));
        // In replace mode, a file first gets a line with its replacement count, then one line per
        // hit.
        if (replace)
            out.Line(path, {rec.Count});
        for (const TResultHit& hit : rec.Hits)
            out.Line(path, {hit.Line, hit.Column});
    });
    run.Execute();
    // The total uses a space, not a tab: "total 42".
    out.Line("total", {run.TotalFound()}, ' ');
    out.Flush();
    // Skipped files were left alone on purpose: named, but no failure.
    for (const TFailedFile& file : run.Failures() + run.Skipped())
        std::fprintf(stderr, "kestrune-cli: %s: %s\n", file.FileName.toUtf8().constData(),
                     file.Reason.toUtf8().constData());
    // Only failures set status 1. Skipped files were printed above but never change the status.
    return run.Failures().isEmpty() ? 0 : 1;
}
