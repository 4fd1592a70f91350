// Throughput of the PHP parser with the code model built, on real PHP code: the folders in
// KESTRUNE_BENCH_PHP (separated by ":"), else Debian's WordPress and phpMyAdmin when installed,
// else a generated text in their style. Also patterns that would expose a path slower than
// linear: their MB/s must stay flat as the size grows tenfold.
#include "core/php/CodeText.h"
#include "core/php/PHPParser.h"

#include <QDirIterator>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QStringList CorpusFolders() {
    const QString chosen = qEnvironmentVariable("KESTRUNE_BENCH_PHP");
    if (!chosen.isEmpty())
        return chosen.split(u':', Qt::SkipEmptyParts);
    return {QStringLiteral("/usr/share/wordpress"), QStringLiteral("/usr/share/phpmyadmin")};
}

// A file in the style of real code, for machines without a PHP code base installed.
QByteArray GeneratedFile(int n) {
    return QStringLiteral(
               "<?php\n/**\n * Helpers for part %1: it's generated.\n */\n"
               "require_once __DIR__ . '/part%2.php';\ndefine('PART_%1', '%1');\n"
               "$config_%1 = array('name' => \"Part %1\", 'size' => %1.5);\n"
               "class Part%1 extends Base implements \\Countable {\n"
               "    private $items = [];\n    protected static $count = 0;\n"
               "    public function __construct(array $items = [], $name = 'p%1') {\n"
               "        $this->items = $items; // keep them\n"
               "        foreach ($items as $key => $value) {\n"
               "            if (is_string($value) && strpos($value, '{') !== false) {\n"
               "                $this->items[$key] = sprintf(\"%%s: %%d\", $value, $key);\n"
               "            }\n        }\n    }\n"
               "    public function count(): int { return count($this->items); }\n"
               "    public function render() { ?>\n<div class=\"part\"><?php echo "
               "esc_html($this->name); ?></div>\n<?php return true; }\n}\n"
               "function part_%1_total($a, $b = 2) {\n    $sql = <<<SQL\n"
               "SELECT * FROM parts WHERE id = {$a}\nSQL;\n    return $a * $b;\n}\n")
        .arg(n)
        .arg(n + 1)
        .toUtf8();
}

// The corpus as the editor would load each file.
const std::vector<QByteArray>& Files() {
    static const std::vector<QByteArray> files = [] {
        std::vector<QByteArray> found;
        for (const QString& folder : CorpusFolders()) {
            QDirIterator it(folder, {QStringLiteral("*.php")}, QDir::Files,
                            QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
            while (it.hasNext()) {
                if (std::optional<QByteArray> text = ReadCodeText(it.next()))
                    found.push_back(std::move(*text));
            }
        }
        for (int n = 0; found.empty() && n < 20000; ++n)
            found.push_back(CodeText(GeneratedFile(n)));
        return found;
    }();
    return files;
}

// The corpus joined until size bytes (all of it when size is 0).
QByteArray Joined(qsizetype size) {
    QByteArray text;
    for (const QByteArray& file : Files()) {
        if (size && text.size() >= size)
            break;
        text += file;
    }
    return size ? text.left(size) : text;
}

// Parses text into a model cleared first, as every re-parse does. The copy of the text, which
// the editor hands over without copying, is made outside the measured time.
void ParseRepeatedly(benchmark::State& state, const QByteArray& text) {
    TPHPDefinition model;
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray copy;
        copy.reserve(text.size() + 2);
        copy.append(text);
        state.ResumeTiming();
        model.Clear();
        TPHPParser parser(std::move(copy), true, model);
        parser.Parse();
        benchmark::DoNotOptimize(model.Functions().size());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["elements"] = static_cast<double>(
        model.Classes().size() + model.Functions().size() + model.Variables().size() +
        model.Defines().size() + model.Includes().size());
}

void BM_ParseCorpusJoined(benchmark::State& state) {
    ParseRepeatedly(state, Joined(0));
}

void BM_ParseOneMegabyte(benchmark::State& state) {
    ParseRepeatedly(state, Joined(1 << 20));
}

void BM_ParseEachFile(benchmark::State& state) {
    qsizetype bytes = 0;
    TPHPDefinition model;
    for (auto _ : state) {
        for (const QByteArray& file : Files()) {
            model.Clear();
            TPHPParser parser(file, true, model);
            parser.Parse();
            bytes += file.size();
        }
    }
    state.SetBytesProcessed(bytes);
}

const char* const kPatterns[] = {
    "classclass  ", "class A extends B C ",     "define(define('X', ",
    "include 'a' ", "function f() { return 1 ", "$a=1?><?",
    "{{{{}}",       "'it\\'s' \"a\\\"b\" ",     "<<<EOT\nx\nEOT;\n",
    "#[A('[')]",    "/* a */ // b\n",           "enum E: ",
};

void BM_Pattern(benchmark::State& state) {
    const char* pattern = kPatterns[state.range(0)];
    QByteArray text = "<?php ";
    while (text.size() < state.range(1))
        text += pattern;
    state.SetLabel(QByteArray(pattern).replace('\n', "\\n").toStdString());
    ParseRepeatedly(state, text);
}

void PatternArgs(benchmark::internal::Benchmark* benchmark) {
    for (int p = 0; p < static_cast<int>(std::size(kPatterns)); ++p) {
        benchmark->Args({p, 1 << 20});
        benchmark->Args({p, 10 << 20});
    }
}

} // namespace

BENCHMARK(BM_ParseCorpusJoined)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseOneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseEachFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pattern)->Apply(PatternArgs)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
