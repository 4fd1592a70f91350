/*
 * Builds the unfiltered code completion list from the parsed model. It makes several passes over
 * the model, and each pass turns one kind of element into a display and insert pair through the
 * entry builders. Display and Insert grow in step, so index i of one list matches index i of the
 * other. The caller's fixed vocabulary goes on the end as given.
 */
#include "core/codemodel/CodeCompletionLists.h"

#include "core/php/PHPDefinition.h"
#include "core/php/Signatures.h"

TCompletionLists CodeCompletionLists(const TPHPDefinition& model, const QStringList& full,
                                     const QStringList& lite) {
    TCompletionLists lists;
    // The classes are walked three times so that every class comes before any method, and every
    // property comes after the global functions.
    for (const auto& aClass : model.Classes())
        lists.Append(ClassEntry(aClass->Name, aClass->Line));
    for (const auto& aClass : model.Classes())
        for (const auto& method : aClass->Functions)
            lists.Append(FunctionEntry(method->ReturnType, method->Name, ParamText(*method),
                                       TypeShown(method->DeclaredType)));
    for (const auto& function : model.Functions())
        lists.Append(FunctionEntry(function->ReturnType, function->Name, ParamText(*function),
                                   TypeShown(function->DeclaredType)));
    for (const auto& aClass : model.Classes())
        for (const auto& property : aClass->Variables)
            lists.Append(VariableEntry(ShownType(*property), property->Name, property->Value));
    for (const auto& variable : model.Variables())
        lists.Append(VariableEntry(variable->VarType, variable->Name, variable->Value));
    // The fixed lists are appended whole, so they are not filtered or reordered along with the
    // model entries.
    lists.Display += full;
    lists.Insert += lite;
    return lists;
}
