#pragma once

#include "core/php/CodeElements.h"
#include "core/php/FoldedName.h"
#include "core/php/PHPDefinition.h"
#include "core/text/TextPosition.h"

#include <memory>
#include <string_view>
#include <vector>

// The lists of one parser: what it found in its own text, in source order. The parser
// records positions in bytes; ConvertPositions turns them into characters, and PublishTo hands
// the elements to the code model, after which the lists still point at them.
class ParserLists {
public:
    const std::vector<TPHPClass*>& Classes() const { return m_classes; }
    const std::vector<TPHPInclude*>& Includes() const { return m_includes; }
    const std::vector<TPHPDefine*>& Defines() const { return m_defines; }
    const std::vector<TPHPFunction*>& Functions() const { return m_functions; }
    const std::vector<TPHPVariable*>& Variables() const { return m_variables; }
    const std::vector<TPHPUse*>& Uses() const { return m_uses; }

    // name: the class name as a view into the parsed text, which outlives these lists.
    void Add(std::unique_ptr<TPHPClass> element, std::string_view name);
    // Includes go to the model at once; the list only points at them.
    void Add(TPHPInclude* element) { m_includes.push_back(element); }
    void Add(std::unique_ptr<TPHPDefine> element);
    void Add(std::unique_ptr<TPHPFunction> element);
    void Add(std::unique_ptr<TPHPVariable> element);
    void Add(std::unique_ptr<TPHPUse> element);

    // The first class added under this name, letters compared without case.
    const TPHPClass* ClassNamed(std::string_view name) const;

    void ConvertPositions(const TUtf8Characters& characters);
    // Classes, constants, functions, variables and imports, in source order.
    void PublishTo(TPHPDefinition& model);

private:
    std::vector<TPHPClass*> m_classes;
    std::vector<TPHPInclude*> m_includes;
    std::vector<TPHPDefine*> m_defines;
    std::vector<TPHPFunction*> m_functions;
    std::vector<TPHPVariable*> m_variables;
    std::vector<TPHPUse*> m_uses;
    std::vector<std::unique_ptr<TPHPClass>> m_newClasses;
    std::vector<std::unique_ptr<TPHPDefine>> m_newDefines;
    std::vector<std::unique_ptr<TPHPFunction>> m_newFunctions;
    std::vector<std::unique_ptr<TPHPVariable>> m_newVariables;
    std::vector<std::unique_ptr<TPHPUse>> m_newUses;
    FoldedNameMap<const TPHPClass*> m_classesByName;
};
