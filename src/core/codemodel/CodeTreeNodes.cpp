/*
 * Builds the inspector tree from the parser's lists. Group wraps one list under a named group node
 * and copies each element's position and name into a TCodeNode by value. CodeTreeNodes then walks
 * the class group a second time to set each class's kind picture and namespaced hint and to add
 * its members. That second pass relies on Group making one child per class in the same order, so
 * child i belongs to class i.
 */
#include "core/codemodel/CodeTreeNodes.h"

#include "core/php/NameResolution.h"
#include "core/php/PHPParser.h"

namespace {

TCodeNode Node(const TPHPCodeElement& element, int kind) {
    // The hint starts empty; only a namespaced class gets one later.
    return {{element.Start, element.Length, element.Line, element.NamePos, kind, element.Name, {}},
            {}};
}

int KindOf(const TPHPClass& aClass) {
    if (aClass.Kind == QLatin1String("interface"))
        return ckInterface;
    if (aClass.Kind == QLatin1String("trait"))
        return ckTrait;
    return aClass.Kind == QLatin1String("enum") ? ckEnum : ckClass;
}

template <typename List> TCodeNode Group(const QString& name, const List& elements, int kind) {
    // A group has no place in the text, so its positions are zero, and NamePos -1 makes IsGroup
    // true.
    TCodeNode group{{0, 0, 0, -1, ckGroup, name, {}}, {}};
    // The window keeps the nodes: no room to spare.
    group.Children.reserve(elements.size());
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
    // Classes are first grouped as plain ckClass nodes; the loop below corrects their kind and
    // adds their members.
    TCodeNode classes = Group(QStringLiteral("Classes"), parser.Classes(), ckClass);
    for (std::size_t i = 0; i < parser.Classes().size(); ++i) {
        const TPHPClass& aClass = *parser.Classes()[i];
        TCodeNode& node = classes.Children[i];
        // For example, Kind "trait" gives picture 9, and any kind other than interface, trait or
        // enum stays 2.
        node.Info.Kind = KindOf(aClass);
        if (!aClass.Namespace.isEmpty())
            node.Info.Hint = QualifiedName(aClass);
        // The exact number of children is known here, so one reservation covers constants,
        // properties and methods.
        node.Children.reserve(aClass.Constants.size() + aClass.Variables.size() +
                              aClass.Functions.size());
        for (const auto& constant : aClass.Constants)
            node.Children.push_back(Node(*constant, ckVariable));
        for (const auto& property : aClass.Variables)
            node.Children.push_back(Node(*property, ckVariable));
        for (const auto& method : aClass.Functions)
            node.Children.push_back(Node(*method, ckFunction));
    }
    groups.push_back(std::move(classes));
    return groups;
}
