/*
 * Puts a text at the front of a history unless an exact copy is already there.
 */
#include "core/search/SearchHistory.h"

void AddToHistory(QStringList& history, const QString& text) {
    if (!history.contains(text, Qt::CaseSensitive))
        history.prepend(text);
}
