#pragma once

#include "php/PHPParser.h"

#include <QList>
#include <QString>
#include <string>
#include <vector>

// What is wrong with the elements a parser recorded in its own text: each must start inside the
// text, end inside it, and carry its name at its name position. Empty when all is well. Shared
// by the parser tests and the fuzzer.
inline std::vector<std::string> ModelProblems(const TPHPParser& parser) {
    const QList<uint> characters = QString::fromUtf8(parser.Text().chopped(2)).toUcs4();
    const int size = static_cast<int>(characters.size());
    std::vector<std::string> problems;
    auto check = [&](const TPHPCodeElement& element, bool hasEnd) {
        const std::string what = element.Name.toStdString() + " at " +
                                 std::to_string(element.Start) + "+" +
                                 std::to_string(element.Length);
        if (element.Start < 1 || element.Start > size || element.Length < 0 ||
            element.Start + element.Length - 1 > size || (hasEnd && element.Length == 0))
            problems.push_back("outside the text: " + what);
        else if (element.NamePos < element.Start ||
                 (element.Length > 0 && element.NamePos >= element.Start + element.Length) ||
                 QString::fromUcs4(
                     characters.mid(element.NamePos - 1, element.Name.size()).constData(),
                     element.Name.size()) != element.Name)
            problems.push_back("name not at its position: " + what);
        if (element.Line < 1)
            problems.push_back("no line: " + what);
    };
    for (const TPHPClass* owner : parser.Classes()) {
        check(*owner, false);
        for (const auto& method : owner->Functions)
            check(*method, true);
        for (const auto& property : owner->Variables)
            check(*property, true);
    }
    for (const TPHPInclude* include : parser.Includes())
        check(*include, true);
    for (const TPHPDefine* define : parser.Defines())
        check(*define, true);
    for (const TPHPFunction* function : parser.Functions())
        check(*function, true);
    for (const TPHPVariable* variable : parser.Variables())
        check(*variable, true);
    return problems;
}
