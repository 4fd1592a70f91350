#pragma once

#include "core/codemodel/CompletionEntries.h"
#include "core/text/TextPosition.h"

class TPHPDefinition;

// The code list as the caret's place asks for it, in the current document's text as it is now
// (`text`: the whole of it or the code around the caret, CodeAroundCaret; any line ends, with the
// caret at `caret`; `fileName` its bare file name):
// - after «$» inside a function or method: its parameters and the variables assigned in it
//   before the caret, then $this inside a method, then the global variables of the model and
//   the fixed entries that insert a variable (the superglobals);
// - after «->» on an expression whose class is known ($this, a typed parameter or property,
//   «new Name», a method's declared return type): that class's methods and properties, its own
//   first, then its traits' and its parents';
// - after «self::», «static::», «parent::» or «Name::»: constants and cases, static methods and
//   static properties (for parent:: its other methods too);
// - anywhere else, and where the class is not known, the whole list of CodeCompletionLists.
TCompletionLists ContextCompletionLists(const TPHPDefinition& model, const QStringList& full,
                                        const QStringList& lite, const QString& text,
                                        TTextPosition caret, const QString& fileName);
// True when a caret after `lineBeforeCaret` (its line's text up to it) stands where the whole list
// of CodeCompletionLists is offered, which the rest of the text cannot change.
bool OffersWholeCodeList(const QString& lineBeforeCaret);
