#pragma once

#include <QString>
#include <string_view>

// The text as a QString. The words a large file's model repeats thousands of times (the
// visibilities, the common declared types) come as copies of one string each, sharing its
// buffer: no allocation per declaration.
QString SharedWord(std::string_view text);
