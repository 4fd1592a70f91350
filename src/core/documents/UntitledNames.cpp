/*
 * Counts up from 1 and returns the first "Документ n" that no name in the list already has; the
 * list is finite, so the loop always ends.
 */
#include "core/documents/UntitledNames.h"

QString UntitledCaption(const QStringList& documentNames) {
    for (qsizetype n = 1;; ++n) {
        const QString caption = QStringLiteral("Документ %1").arg(n);
        if (!documentNames.contains(caption))
            return caption;
    }
}
