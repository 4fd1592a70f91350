/*
 * Keeps the model's element lists and answers whether a list holds a name, with only ASCII letters
 * folded. Includes also keep a set of folded names, filled by Add and emptied by Clear, so that
 * check is a hash lookup; the other lists are scanned, folding each element's name on every call.
 */
#include "core/php/PHPDefinition.h"

#include <algorithm>

namespace {

template <typename Element>
bool AnyNamed(const std::vector<std::unique_ptr<Element>>& list, const QString& folded) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& element) { return FoldAscii(element->Name) == folded; });
}

} // namespace

QString FoldAscii(const QString& name) {
    QString folded = name;
    for (QChar& c : folded) {
        // Only A to Z change; letters beyond ASCII such as É keep their case.
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return folded;
}

void TPHPDefinition::Add(std::unique_ptr<TPHPInclude> element) {
    m_includeNames.insert(FoldAscii(element->Name));
    m_includes.push_back(std::move(element));
}

void TPHPDefinition::Clear() {
    m_classes.clear();
    m_includes.clear();
    m_includeNames.clear();
    m_defines.clear();
    m_functions.clear();
    m_variables.clear();
    m_uses.clear();
}

bool TPHPDefinition::ContainsName(const QString& name, TElementList list) const {
    const QString folded = FoldAscii(name);
    switch (list) {
    case TElementList::Classes:
        return AnyNamed(m_classes, folded);
    case TElementList::Includes:
        return m_includeNames.contains(folded);
    case TElementList::Defines:
        return AnyNamed(m_defines, folded);
    case TElementList::Functions:
        return AnyNamed(m_functions, folded);
    case TElementList::Variables:
        return AnyNamed(m_variables, folded);
    }
    return false;
}
