#pragma once

#include "core/codemodel/HintList.h"

#include <QString>
#include <QStringList>
#include <optional>

// The words the code aids know: PHP function signatures, the signatures of the current document,
// and the fixed completion vocabulary.
struct TVocabulary {
    // Signatures of the PHP functions, loaded at start from Patterns/phphints.dat.
    THintList PhpHints;
    // Signatures of the functions and methods of the current document and its includes,
    // refilled by every re-parse.
    THintList DocumentHints;
    // The fixed completion vocabulary: line i of CompletionFull is shown, line i of
    // CompletionLite inserted.
    QStringList CompletionFull;
    QStringList CompletionLite;

    // Loads PhpHints, CompletionFull and CompletionLite from `patternsFolder` and empties
    // DocumentHints. Returns the warning to show when phphints.dat cannot be read, otherwise
    // nothing. The completion files are taken only as a pair; otherwise both lists stay empty.
    std::optional<QString> Load(const QString& patternsFolder);

    // PhpHints first, then DocumentHints.
    std::optional<QString> FindSignature(const QString& name) const;
};
