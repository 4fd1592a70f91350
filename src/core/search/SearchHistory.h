#pragma once

#include <QString>
#include <QStringList>

// The one rule for search histories: a text already in the list (compared exactly, case
// included) leaves the list as it is; any other text, the empty one too, becomes the first entry.
void AddToHistory(QStringList& history, const QString& text);
