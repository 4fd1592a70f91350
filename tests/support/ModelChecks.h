#pragma once

#include "core/php/PHPParser.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <string>
#include <vector>

// The name characters at the start of text: as in PHP, letters, digits, "_", "\\" and every
// character beyond ASCII.
inline QString NameRun(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'_' ||
                                 text[end] == u'\\' || text[end].unicode() >= 0x80))
        ++end;
    return text.left(end);
}

// What is wrong with the elements a parser recorded in its own text: each must start inside the
// text, end inside it, and carry its name at its name position. Empty when all is well. Shared
// by the parser tests and the fuzzer.
inline std::vector<std::string> ModelProblems(const TPHPParser& parser) {
    // A byte order mark counts as a character, as it does for the parser.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QList<uint> characters = QString(utf8.decode(parser.Text().chopped(2))).toUcs4();
    const qsizetype size = characters.size();
    std::vector<std::string> problems;
    // The name at a 1-based character position, as far as the text reaches.
    auto nameAt = [&](int pos, qsizetype length) {
        const qsizetype from = std::clamp<qsizetype>(pos - 1, 0, size);
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()) + from,
                                 std::min(length, size - from));
    };
    // What must stand at the name position: the name, or, for a name partly built rather than
    // written (an include from a folder expression, an import in a group), its written end.
    auto written = [](const QString& name, const QString& text) {
        return text == name || (name.endsWith(text) && !text.isEmpty());
    };
    // builtPrefix: characters of the name not written at its position; -1: the name is written
    // from its position as far as name characters go.
    auto check = [&](const TPHPCodeElement& element, bool hasEnd, qsizetype builtPrefix = 0) {
        const std::string what = element.Name.toStdString() + " at " +
                                 std::to_string(element.Start) + "+" +
                                 std::to_string(element.Length);
        if (element.Start < 1 || element.Start > size || element.Length < 0 ||
            element.Start + element.Length - 1 > size || (hasEnd && element.Length == 0))
            problems.push_back("outside the text: " + what);
        else if (element.NamePos < element.Start ||
                 (element.Length > 0 && element.NamePos >= element.Start + element.Length) ||
                 !written(element.Name,
                          builtPrefix < 0
                              ? NameRun(nameAt(element.NamePos, element.Name.size()))
                              : nameAt(element.NamePos, element.Name.size() - builtPrefix)))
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
        for (const auto& constant : owner->Constants)
            check(*constant, true);
    }
    for (const TPHPInclude* include : parser.Includes()) {
        qsizetype up = 0;
        while (include->Name.mid(up).startsWith(QLatin1String("../")))
            up += 3;
        check(*include, true, up);
    }
    // An import of a group is written from the part after the group's prefix on.
    for (const TPHPUse* use : parser.Uses())
        check(*use, true, -1);
    for (const TPHPDefine* define : parser.Defines())
        check(*define, true);
    for (const TPHPFunction* function : parser.Functions())
        check(*function, true);
    for (const TPHPVariable* variable : parser.Variables())
        check(*variable, true);
    return problems;
}
