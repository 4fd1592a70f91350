#pragma once

#include "core/syntax/SchemeFile.h"

// The attributes of type `index`'s highlighter in their fixed order, with the colours the
// program starts from before the scheme file is applied (a light scheme: dark text on white).
Scheme DefaultScheme(int index);

// The attribute that covers blanks and plain text: "Space", or "Text" in HTML and XML. Its
// colours are the ones an attribute without colours of its own shows.
int DefaultAttributeIndex(const Scheme& scheme);
