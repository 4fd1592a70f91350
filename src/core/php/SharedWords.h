#pragma once

#include "core/php/CodeElements.h"

#include <QString>
#include <string_view>

// The text as a QString. The words a large file's model repeats thousands of times (the
// visibilities, the common declared types and default values) come as copies of one string each,
// sharing its buffer: no allocation per declaration.
QString SharedWord(std::string_view text);

// "public", "protected" or "private"; empty for none.
QString VisibilityWord(TVisibility visibility);
// The visibility `word` names in any case; None for any other word.
TVisibility VisibilityNamed(std::string_view word);
