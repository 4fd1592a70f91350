/*
 * Keeps two views of what a parser found. The raw pointer lists stay in source order and outlive
 * publishing. The owning lists are emptied by PublishTo when ownership moves to the model.
 * Includes have only a raw list. ConvertPositions rewrites the byte positions the parser stamped
 * into 1-based character positions through TUtf8Characters.
 */
#include "core/php/ParserLists.h"

namespace {

// A 1-based byte position as a 1-based character position.
int CharacterPosition(const TUtf8Characters& characters, int bytePosition) {
    // The byte's 0-based offset is passed, and the count of characters before it plus one is its
    // character position. Example: in "éab", "é" takes bytes 1 and 2, so byte 4 ("b") is character
    // 3.
    return int(characters.Before(bytePosition - 1)) + 1;
}

void Convert(TPHPCodeElement& element, const TUtf8Characters& characters) {
    // The end is taken in bytes before Start is overwritten. The length is then the difference of
    // the two converted positions, and a zero length stays zero.
    const int end = element.Start + element.Length;
    element.NamePos = CharacterPosition(characters, element.NamePos);
    const int start = CharacterPosition(characters, element.Start);
    if (element.Length > 0)
        element.Length = CharacterPosition(characters, end) - start;
    element.Start = start;
}

void Convert(TPHPFunction& function, const TUtf8Characters& characters) {
    // A BodyStart of zero is left as it is.
    if (function.BodyStart > 0)
        function.BodyStart = CharacterPosition(characters, function.BodyStart);
    Convert(static_cast<TPHPCodeElement&>(function), characters);
}

template <typename Element>
void ConvertAll(const std::vector<Element*>& list, const TUtf8Characters& characters) {
    for (Element* element : list)
        Convert(*element, characters);
}

template <typename Element>
void Hand(std::vector<std::unique_ptr<Element>>& elements, TPHPDefinition& model) {
    for (auto& element : elements)
        model.Add(std::move(element));
    elements.clear();
}

} // namespace

void ParserLists::Add(std::unique_ptr<TPHPClass> element, std::string_view name) {
    m_classes.push_back(element.get());
    // emplace keeps an existing entry, so a later class of the same name does not replace the
    // first.
    m_classesByName.emplace(name, element.get());
    m_newClasses.push_back(std::move(element));
}

void ParserLists::Add(std::unique_ptr<TPHPDefine> element) {
    m_defines.push_back(element.get());
    m_newDefines.push_back(std::move(element));
}

void ParserLists::Add(std::unique_ptr<TPHPFunction> element) {
    m_functions.push_back(element.get());
    m_newFunctions.push_back(std::move(element));
}

void ParserLists::Add(std::unique_ptr<TPHPVariable> element) {
    m_variables.push_back(element.get());
    m_newVariables.push_back(std::move(element));
}

void ParserLists::Add(std::unique_ptr<TPHPUse> element) {
    m_uses.push_back(element.get());
    m_newUses.push_back(std::move(element));
}

const TPHPClass* ParserLists::ClassNamed(std::string_view name) const {
    const auto found = m_classesByName.find(name);
    return found == m_classesByName.end() ? nullptr : found->second;
}

void ParserLists::ConvertPositions(const TUtf8Characters& characters) {
    // Class members are reached only through their class, not through the flat lists, so they are
    // converted here.
    for (TPHPClass* owner : m_classes) {
        Convert(*owner, characters);
        for (auto& method : owner->Functions)
            Convert(*method, characters);
        for (auto& property : owner->Variables)
            Convert(*property, characters);
        for (auto& constant : owner->Constants)
            Convert(*constant, characters);
    }
    ConvertAll(m_includes, characters);
    ConvertAll(m_defines, characters);
    ConvertAll(m_functions, characters);
    ConvertAll(m_variables, characters);
    ConvertAll(m_uses, characters);
}

void ParserLists::PublishTo(TPHPDefinition& model) {
    // Kinds are handed over in this order, each in source order.
    Hand(m_newClasses, model);
    Hand(m_newDefines, model);
    Hand(m_newFunctions, model);
    Hand(m_newVariables, model);
    Hand(m_newUses, model);
}
