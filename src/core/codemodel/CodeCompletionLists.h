#pragma once

#include "core/codemodel/CompletionEntries.h"

class TPHPDefinition;

// The code list in its fixed order: classes, methods of every class, functions, properties of
// every class, global variables, then the fixed vocabulary. Nothing is sorted or de-duplicated.
TCompletionLists CodeCompletionLists(const TPHPDefinition& model, const QStringList& full,
                                     const QStringList& lite);
