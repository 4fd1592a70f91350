#pragma once

#include "core/php/CodeElements.h"

#include <QSet>
#include <QString>
#include <memory>
#include <vector>

enum class TElementList { Classes, Includes, Defines, Functions, Variables };

// The code model: what the parser found in a document and in every file it includes, for
// completion, hints and go to definition. It owns every element in its lists; the lists keep the
// order in which the parsers handed the elements over.
class TPHPDefinition {
public:
    TPHPDefinition() = default;
    TPHPDefinition(const TPHPDefinition&) = delete;
    TPHPDefinition& operator=(const TPHPDefinition&) = delete;
    // A model parsed elsewhere takes the place of this one; its elements keep their addresses.
    TPHPDefinition(TPHPDefinition&&) = default;
    TPHPDefinition& operator=(TPHPDefinition&&) = default;

    const std::vector<std::unique_ptr<TPHPClass>>& Classes() const { return m_classes; }
    const std::vector<std::unique_ptr<TPHPInclude>>& Includes() const { return m_includes; }
    const std::vector<std::unique_ptr<TPHPDefine>>& Defines() const { return m_defines; }
    const std::vector<std::unique_ptr<TPHPFunction>>& Functions() const { return m_functions; }
    const std::vector<std::unique_ptr<TPHPVariable>>& Variables() const { return m_variables; }
    // The imports of every file, each with its file name and namespace.
    const std::vector<std::unique_ptr<TPHPUse>>& Uses() const { return m_uses; }

    void Add(std::unique_ptr<TPHPClass> element) { m_classes.push_back(std::move(element)); }
    void Add(std::unique_ptr<TPHPInclude> element);
    void Add(std::unique_ptr<TPHPDefine> element) { m_defines.push_back(std::move(element)); }
    void Add(std::unique_ptr<TPHPFunction> element) { m_functions.push_back(std::move(element)); }
    void Add(std::unique_ptr<TPHPVariable> element) { m_variables.push_back(std::move(element)); }
    void Add(std::unique_ptr<TPHPUse> element) { m_uses.push_back(std::move(element)); }

    // Frees every element: classes with their members, includes, constants, functions, variables,
    // imports.
    void Clear();
    // True when an element of the list has this name, ASCII letters compared without case.
    bool ContainsName(const QString& name, TElementList list) const;

private:
    std::vector<std::unique_ptr<TPHPClass>> m_classes;
    std::vector<std::unique_ptr<TPHPInclude>> m_includes;
    std::vector<std::unique_ptr<TPHPDefine>> m_defines;
    std::vector<std::unique_ptr<TPHPFunction>> m_functions;
    std::vector<std::unique_ptr<TPHPVariable>> m_variables;
    std::vector<std::unique_ptr<TPHPUse>> m_uses;
    // Folded include names: the parser asks for every include it meets.
    QSet<QString> m_includeNames;
};

// ASCII letters turned to lower case, every other character kept.
QString FoldAscii(const QString& name);
