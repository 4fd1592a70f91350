// Feeds arbitrary bytes to the PHP parser, as they are and as the editor would load them. Beyond
// the sanitizers' checks, every element recorded must lie inside the text with its name at its
// name position.
#include "core/php/CodeText.h"
#include "core/php/PHPParser.h"

#include <cstdio>
#include <cstdlib>

#include "support/ModelChecks.h"

namespace {

void ParseAndCheck(const QByteArray& text, bool checkPositions) {
    TPHPDefinition model;
    TPHPParser parser(text, true, model);
    parser.BasePath = QStringLiteral("/nonexistent-kestrune-fuzz/"); // follow no include
    parser.FileName = QStringLiteral("input.php");
    parser.Parse();
    if (!checkPositions)
        return;
    const std::vector<std::string> problems = ModelProblems(parser);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Positions count UTF-8 sequences, so they are checked where the text is valid UTF-8.
    ParseAndCheck(bytes, IsValidUtf8(bytes));
    ParseAndCheck(CodeText(bytes), true);
    return 0;
}
