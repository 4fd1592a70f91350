#pragma once

#include <QString>

// A short text of type `index` that shows most of its highlighter's attributes, for the preview
// of the options dialog's syntax page. Empty for plain text.
QString SchemeSample(int index);
