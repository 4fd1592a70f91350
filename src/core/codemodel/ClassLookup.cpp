/*
 * Finds classes first in the freshly parsed document, then in the model, and resolves each name
 * against the file and namespace where the class using it is declared. ClassOfType splits a
 * written type into its alternatives and returns the first that names a known class, while Parent
 * and DescendsFrom climb the extends chain through Resolve.
 */
#include "core/codemodel/ClassLookup.h"

#include "core/php/PHPDefinition.h"

#include <algorithm>

namespace {

// Parents further up than this are not followed: a cycle of extends ends here too.
constexpr int kMaxAncestors = 32;

// Compares by address, telling whether a class object belongs to the document rather than to the
// model.
bool Holds(const TPHPDefinition& definition, const TPHPClass& aClass) {
    return std::any_of(definition.Classes().begin(), definition.Classes().end(),
                       [&](const auto& held) { return held.get() == &aClass; });
}

} // namespace

const TPHPClass* TClassLookup::Find(const QString& qualifiedName) const {
    // The document is searched first, so a class edited since the last re-parse is found in its
    // current form.
    if (const TPHPClass* found = FindClass(m_document, qualifiedName))
        return found;
    return FindClass(m_model, qualifiedName);
}

TNameContext TClassLookup::ContextOf(const TPHPClass& aClass) const {
    // A class's names are resolved with the imports of the definition it came from.
    return NameContextIn(Holds(m_document, aClass) ? m_document : m_model, aClass.FileName,
                         aClass.Namespace);
}

const TPHPClass* TClassLookup::Resolve(const TNameContext& context, const QString& name) const {
    return name.isEmpty() ? nullptr : Find(ResolveClassName(context, name));
}

const TPHPClass* TClassLookup::ClassOfType(const QString& type, const TPHPClass* where,
                                           const TNameContext& context) const {
    QString names = type;
    // «?User», «A&B» and «(A&B)|null» all become «|»-separated names, e.g. «?User» → «|User» →
    // [«User»]; the first part that resolves wins.
    names.replace(u'?', u'|').replace(u'&', u'|').remove(u'(').remove(u')').remove(u' ');
    for (const QString& name : names.split(u'|', Qt::SkipEmptyParts)) {
        const QString folded = FoldAscii(name);
        if (folded == QLatin1String("self") || folded == QLatin1String("static")) {
            // «self», «static» and «parent» need a class; without one they are skipped.
            if (where)
                return where;
            continue;
        }
        if (folded == QLatin1String("parent")) {
            if (where)
                return Parent(*where);
            continue;
        }
        if (const TPHPClass* found = Resolve(context, name))
            return found;
    }
    return nullptr;
}

const TPHPClass* TClassLookup::Parent(const TPHPClass& aClass) const {
    // Interfaces give null here, since ClassMembers' Levels reads their Extends itself; a class
    // naming itself as its parent also gives null.
    if (aClass.Extends.isEmpty() || aClass.Kind == QLatin1String("interface"))
        return nullptr;
    const TPHPClass* parent = Resolve(ContextOf(aClass), aClass.Extends);
    return parent == &aClass ? nullptr : parent;
}

bool TClassLookup::DescendsFrom(const TPHPClass& aClass, const TPHPClass& ancestor) const {
    const TPHPClass* current = &aClass;
    // aClass itself counts; the 32-level limit ends cycles such as A extends B extends A.
    for (int level = 0; current && level < kMaxAncestors; ++level) {
        if (current == &ancestor)
            return true;
        current = Parent(*current);
    }
    return false;
}
