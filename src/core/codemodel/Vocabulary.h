#pragma once

#include "core/codemodel/HintList.h"

#include <QString>
#include <QStringList>
#include <optional>

class TPHPDefinition;

// The words the code aids know: PHP function signatures, the signatures of the current document
// and its includes, and the fixed completion vocabulary.
struct TVocabulary {
    // The signatures of the current document are those of the functions and methods of
    // `documentModel`, the code model of the document and its includes, made when asked: kept for
    // every function of a large file they would cost megabytes.
    explicit TVocabulary(const TPHPDefinition& documentModel) : DocumentModel(documentModel) {}

    // Signatures of the PHP functions, loaded at start from Patterns/phphints.dat.
    THintList PhpHints;
    const TPHPDefinition& DocumentModel;
    // The fixed completion vocabulary: line i of CompletionFull is shown, line i of
    // CompletionLite inserted.
    QStringList CompletionFull;
    QStringList CompletionLite;

    // Loads PhpHints, CompletionFull and CompletionLite from `patternsFolder`. Returns the warning
    // to show when phphints.dat cannot be read, otherwise nothing. The completion files are taken
    // only as a pair; otherwise both lists stay empty.
    std::optional<QString> Load(const QString& patternsFolder);

    // PhpHints first, then the signatures of DocumentModel.
    std::optional<QString> FindSignature(const QString& name) const;
};
