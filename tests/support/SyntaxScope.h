#pragma once

#include "documents/Syntax.h"

// The application's highlighters for one test. Declare it before the main window so it is freed
// after it, as at run time: the editors use its highlighters to the end.
class SyntaxScope {
public:
    SyntaxScope() { Syntax = &m_syntax; }
    ~SyntaxScope() { Syntax = nullptr; }
    SyntaxScope(const SyntaxScope&) = delete;
    SyntaxScope& operator=(const SyntaxScope&) = delete;

private:
    TSyntax m_syntax;
};
