/*
 * Loads the code-aid word lists from a Patterns folder and looks signatures up, first in the
 * loaded PHP hints and then in the document model. Load clears everything before reading, so a
 * failed reload leaves empty lists.
 */
#include "core/codemodel/Vocabulary.h"

#include "core/php/Signatures.h"
#include "core/text/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <exception>

namespace {

// Gives none, rather than a list, for a missing path or a read that throws, so that Load can tell
// a missing file from an empty one.
std::optional<QStringList> ReadLines(const QString& path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    try {
        return SplitLines(ReadTextFile(path).text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> TVocabulary::Load(const QString& patternsFolder) {
    // Cleared first, so that after a reload from a folder lacking a file, no entries from the old
    // folder remain.
    PhpHints.Clear();
    CompletionFull.clear();
    CompletionLite.clear();

    const auto full = ReadLines(patternsFolder + QStringLiteral("/autocomp_full.dat"));
    const auto lite = ReadLines(patternsFolder + QStringLiteral("/autocomp_lite.dat"));
    if (full && lite) {
        // The lists are read at the same index, so a longer file's extra lines are dropped.
        const qsizetype count = std::min(full->size(), lite->size());
        CompletionFull = full->first(count);
        CompletionLite = lite->first(count);
    }

    const QString hintsPath = patternsFolder + QStringLiteral("/phphints.dat");
    const auto hints = ReadLines(hintsPath);
    // PhpHints stays empty in this case, while the completion lists read above are kept.
    if (!hints)
        return QStringLiteral("Не найден файл \"%1\" подсказки работать не будут.\t")
            .arg(QDir::toNativeSeparators(QFileInfo(hintsPath).absoluteFilePath()));
    PhpHints.SetLines(*hints);
    return std::nullopt;
}

std::optional<QString> TVocabulary::FindSignature(const QString& name) const {
    // A PHP hint is preferred over a document function of the same name, the names compared
    // without regard to case.
    if (auto signature = PhpHints.Find(name))
        return signature;
    return DocumentSignature(DocumentModel, name);
}
