#include "core/codemodel/CodeTreeNodes.h"

#include "core/php/PHPParser.h"

namespace {

TCodeNode Node(const TPHPCodeElement& element, int kind) {
    return {{element.Start, element.Length, element.Line, element.NamePos, kind, element.Name}, {}};
}

template <typename List> TCodeNode Group(const QString& name, const List& elements, int kind) {
    TCodeNode group{{0, 0, 0, -1, ckGroup, name}, {}};
    for (const auto& element : elements)
        group.Children.push_back(Node(*element, kind));
    return group;
}

} // namespace

std::vector<TCodeNode> CodeTreeNodes(const TPHPParser& parser) {
    std::vector<TCodeNode> groups;
    groups.push_back(Group(QStringLiteral("Includes"), parser.Includes(), ckInclude));
    groups.push_back(Group(QStringLiteral("Constants"), parser.Defines(), ckVariable));
    groups.push_back(Group(QStringLiteral("Variables"), parser.Variables(), ckVariable));
    groups.push_back(Group(QStringLiteral("Functions"), parser.Functions(), ckFunction));
    TCodeNode classes = Group(QStringLiteral("Classes"), parser.Classes(), ckClass);
    for (std::size_t i = 0; i < parser.Classes().size(); ++i) {
        const TPHPClass& aClass = *parser.Classes()[i];
        for (const auto& property : aClass.Variables)
            classes.Children[i].Children.push_back(Node(*property, ckVariable));
        for (const auto& method : aClass.Functions)
            classes.Children[i].Children.push_back(Node(*method, ckFunction));
    }
    groups.push_back(std::move(classes));
    return groups;
}
