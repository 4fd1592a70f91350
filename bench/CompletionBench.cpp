// Building the code list for a 3,000-line document, at the places that ask the most of it:
// after "$" in a method, after "$this->" and "$object->", after "Name::", and anywhere else
// (the whole list with the shipped PHP vocabulary). Goal: each well under 20 ms.
#include "core/codemodel/ContextCompletion.h"
#include "core/codemodel/Vocabulary.h"
#include "core/php/PHPParser.h"

#include <benchmark/benchmark.h>

namespace {

// About 3,000 lines: classes of 30 methods each, one extending the next.
QString Document() {
    QString text = QStringLiteral("<?php\nnamespace App;\n");
    for (int c = 0; text.count(u'\n') < 3000; ++c) {
        text += QStringLiteral("class Part%1 extends Part%2 {\n"
                               "    private ?Part%2 $next = null;\n"
                               "    public const LIMIT_%1 = %1;\n")
                    .arg(c)
                    .arg(c + 1);
        for (int m = 0; m < 30; ++m)
            text += QStringLiteral("    public function method%1_%2(int $a, string $b = 'x'): "
                                   "?Part%1 {\n"
                                   "        $local = new Part%1();\n"
                                   "        return $local;\n    }\n")
                        .arg(c)
                        .arg(m);
        text += QStringLiteral("}\n");
    }
    return text;
}

struct TFixture {
    QString text = Document();
    TPHPDefinition model;
    TVocabulary vocabulary{model};
    TFixture() {
        vocabulary.Load(QStringLiteral(KESTRUNE_SOURCE_DIR "/data/Patterns"));
        TPHPParser parser(text.toUtf8(), true, model);
        parser.FileName = QStringLiteral("parts.php");
        parser.Parse();
    }
};

TFixture& Fixture() {
    static TFixture fixture;
    return fixture;
}

// The text with `typed` at the end of the body of the middle class's last method.
void Complete(benchmark::State& state, const QString& typed) {
    TFixture& fixture = Fixture();
    const qsizetype at =
        fixture.text.indexOf(QStringLiteral("return $local;"), fixture.text.size() / 2);
    const QString text = fixture.text.left(at) + typed + fixture.text.mid(at);
    const TTextPosition caret = TTextPositions(text).FromUtf16(at + typed.size());
    for (auto _ : state) {
        const TCompletionLists lists = ContextCompletionLists(
            fixture.model, fixture.vocabulary.CompletionFull, fixture.vocabulary.CompletionLite,
            text, caret, QStringLiteral("parts.php"));
        benchmark::DoNotOptimize(lists.Insert.size());
        state.counters["entries"] = double(lists.Insert.size());
    }
}

void BM_Dollar(benchmark::State& state) {
    Complete(state, QStringLiteral("$"));
}
void BM_ThisArrow(benchmark::State& state) {
    Complete(state, QStringLiteral("$this->"));
}
void BM_LocalArrow(benchmark::State& state) {
    Complete(state, QStringLiteral("$local->next->"));
}
void BM_StaticName(benchmark::State& state) {
    Complete(state, QStringLiteral("Part3::"));
}
void BM_Anywhere(benchmark::State& state) {
    Complete(state, QStringLiteral("str"));
}

} // namespace

BENCHMARK(BM_Dollar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThisArrow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocalArrow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaticName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Anywhere)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
