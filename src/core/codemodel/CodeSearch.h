#pragma once

#include <QString>

// The inspector's search box marks every node whose name begins with its text; only ASCII
// letters are folded. An empty search marks nothing.
bool IsSearchHit(const QString& name, const QString& search);
