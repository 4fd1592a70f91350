#pragma once

#include "core/search/ByteScan.h"

#include <initializer_list>
#include <string_view>

// The bytes a context of the PHP parser reacts to: single characters, and the first two letters
// of its keywords (lower case; both cases match). A letter is a lead only before the second
// letter of one of its keywords, so the letters inside names and other words are passed over
// with the text around them, in vectors, instead of one by one.
ByteScan::Leads PhpLeads(std::initializer_list<std::string_view> characters,
                         std::initializer_list<std::string_view> keywordStarts);
