#include "documents/PhpLexer.h"

const char* PhpLexer::language() const {
    return "PHP";
}
