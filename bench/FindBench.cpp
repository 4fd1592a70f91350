// Find in files: the cost of a hit, and of a whole tree. A search's time must grow with the bytes
// and the hits, never with hits times line length: the MB/s of one minified line stay flat as
// it grows fourfold, and a file with a hit every few bytes is searched as quickly per byte as
// grep would. The whole tree is KESTRUNE_BENCH_TREE, else Debian's WordPress and phpMyAdmin
// when installed; each run keeps none of its results, as `kestrune-cli find` does.
#include "core/search/FindInFiles.h"
#include "core/search/TextSearch.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// One line of minified script: a call every few bytes, no line break but the last.
QByteArray MinifiedLine(qsizetype size) {
    const QByteArray piece = "function(e){return e&&e.t?n(e.a,\"ж\"):r[e]},";
    QByteArray text;
    text.reserve(size + piece.size() + 1);
    while (text.size() < size)
        text += piece;
    return text + '\n';
}

// Short lines, several hits on each.
QByteArray ManyLines(qsizetype size) {
    const QByteArray line = "    $a = f($b) + f($c) * f($d); // f(f(x))\n";
    QByteArray text;
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    return text;
}

void Find(benchmark::State& state, const QByteArray& text, const QString& what) {
    const TextSearch search(what, true, false);
    qsizetype hits = 0;
    for (auto _ : state) {
        hits = search.FindInText(text).size();
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["hits"] = double(hits);
}

void BM_FindOneMinifiedLine(benchmark::State& state) {
    Find(state, MinifiedLine(state.range(0) << 20), QStringLiteral("("));
}

void BM_FindManyHitsOnShortLines(benchmark::State& state) {
    Find(state, ManyLines(state.range(0) << 20), QStringLiteral("f("));
}

void BM_FindInAllFiles(benchmark::State& state) {
    const QString tree = qEnvironmentVariable("KESTRUNE_BENCH_TREE");
    const QStringList folders = tree.isEmpty()
                                    ? QStringList{QStringLiteral("/usr/share/wordpress"),
                                                  QStringLiteral("/usr/share/phpmyadmin")}
                                    : QStringList{tree};
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const QString& folder : folders) {
            if (!QDir(folder).exists()) {
                state.SkipWithError("no tree: set KESTRUNE_BENCH_TREE or install wordpress");
                return;
            }
            TFindInFilesParams params;
            params.Folder = folder;
            params.SearchText = QStringLiteral("function");
            params.Masks = QStringLiteral("*.*");
            params.SubDirs = true;
            params.MatchCase = true;
            TFindInFiles run(params, nullptr, TFindInFiles::KeepResults::No);
            run.Execute();
            hits += run.TotalFound();
        }
    }
    state.counters["hits"] = hits;
}

} // namespace

BENCHMARK(BM_FindOneMinifiedLine)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindManyHitsOnShortLines)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindInAllFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
