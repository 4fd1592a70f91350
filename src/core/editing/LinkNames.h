#pragma once

#include <QString>

// The Ctrl-hover link never underlines a name that starts with a Cyrillic letter.
bool MayBeLink(const QString& name);
