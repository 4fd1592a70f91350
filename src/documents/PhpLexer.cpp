/*
 * Keeps the whole hypertext lexer and swaps in its own words for keyword set 5 only; it names its
 * language "PHP".
 */
#include "documents/PhpLexer.h"

const char* PhpLexer::language() const {
    return "PHP";
}

const char* PhpLexer::keywords(int set) const {
    // Set 5 holds the words of PHP blocks; the lexer compares them lower-cased.
    if (set == 5)
        return "__class__ __dir__ __file__ __function__ __halt_compiler __line__ __method__ "
               "__namespace__ __trait__ abstract and array as break callable case catch class "
               "clone const continue declare default die do echo else elseif empty enddeclare "
               "endfor endforeach endif endswitch endwhile enum eval exit extends false final "
               "finally fn for foreach function global goto if implements include include_once "
               "instanceof insteadof interface isset list match namespace new null or parent "
               "print private protected public readonly require require_once return self static "
               "switch throw trait true try unset use var while xor yield";
    // Every other set comes from QsciLexerHTML unchanged, so the HTML around the PHP blocks keeps
    // its own word lists.
    return QsciLexerHTML::keywords(set);
}
