// `kestrune-cli model` without its JSON: a large PHP file read as the editor would load it and
// parsed into a fresh code model, as the command does once. The file is KESTRUNE_BENCH_MODEL,
// else the PHP files of Debian's WordPress and phpMyAdmin joined to 20 MB.
#include "core/php/CodeText.h"
#include "core/php/PHPParser.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr qsizetype kJoinedSize = qsizetype{20} << 20;

// The joined corpus in a file of its own; null when no PHP code is installed.
std::unique_ptr<QTemporaryFile> JoinedCorpus() {
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open())
        return nullptr;
    qsizetype written = 0;
    for (const QString folder : {"/usr/share/wordpress", "/usr/share/phpmyadmin"}) {
        QDirIterator it(folder, {QStringLiteral("*.php")}, QDir::Files,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext() && written < kJoinedSize) {
            QFile php(it.next());
            if (php.open(QIODevice::ReadOnly))
                written += file->write(php.readAll());
        }
    }
    file->close();
    return written > 0 ? std::move(file) : nullptr;
}

void BM_ModelOfALargeFile(benchmark::State& state) {
    static const std::unique_ptr<QTemporaryFile> joined = JoinedCorpus();
    const QString chosen = qEnvironmentVariable("KESTRUNE_BENCH_MODEL");
    const QString path = !chosen.isEmpty() ? chosen : joined ? joined->fileName() : QString();
    if (path.isEmpty()) {
        state.SkipWithError("no PHP code: set KESTRUNE_BENCH_MODEL or install wordpress");
        return;
    }
    qsizetype bytes = 0;
    for (auto _ : state) {
        std::optional<QByteArray> text = ReadCodeText(path);
        if (!text) {
            state.SkipWithError("cannot read the file");
            return;
        }
        bytes += text->size();
        TPHPDefinition model;
        TPHPParser parser(std::move(*text), true, model);
        parser.Parse();
        benchmark::DoNotOptimize(model.Functions().size());
    }
    state.SetBytesProcessed(bytes);
}

} // namespace

BENCHMARK(BM_ModelOfALargeFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
