/*
 * Lists and finds the members a class has through its traits, its parents and, for interfaces, the
 * interfaces they extend. Levels flattens that hierarchy into an ordered list, nearest first,
 * pairing each entry with the class its members belong to for visibility. MembersOf filters this
 * list by access kind and visibility and keeps the first member of each name, while MethodOf,
 * PropertyOf and DeclaringClass search it in the same order.
 */
#include "core/codemodel/ClassMembers.h"

#include "core/codemodel/ClassLookup.h"
#include "core/php/PHPDefinition.h"

#include <QSet>
#include <functional>

namespace {

// Classes further away than this are not visited: cycles of extends and use end here too.
constexpr int kMaxClasses = 64;

// A class whose members count, and the class they belong to (the user of a trait).
struct TLevel {
    // The class or trait whose member lists are read.
    const TPHPClass* Source;
    // The class private visibility is checked against: the class itself, or for a trait the class
    // using it.
    const TPHPClass* Owner;
};

// The class, its traits (and theirs), then its parent with its traits, and so up; for an
// interface, the interfaces it extends.
std::vector<TLevel> Levels(const TClassLookup& lookup, const TPHPClass& target) {
    std::vector<TLevel> levels;
    QSet<const TPHPClass*> seen;
    // Goes depth-first through traits: a trait's own traits follow it, all owned by the same user;
    // `seen` keeps a trait already listed from repeating.
    std::function<void(const TPHPClass&, const TPHPClass&)> addTraits =
        [&](const TPHPClass& user, const TPHPClass& owner) {
            const TNameContext context = lookup.ContextOf(user);
            for (const QString& name : user.Traits) {
                const TPHPClass* trait = lookup.Resolve(context, name);
                if (!trait || seen.contains(trait) || int(levels.size()) >= kMaxClasses)
                    continue;
                seen.insert(trait);
                levels.push_back({trait, &owner});
                addTraits(*trait, owner);
            }
        };
    // Consumed from the front, giving breadth-first order over the parent interfaces of an
    // interface.
    std::vector<const TPHPClass*> pending{&target};
    while (!pending.empty() && int(levels.size()) < kMaxClasses) {
        const TPHPClass* current = pending.front();
        pending.erase(pending.begin());
        // A class reached twice, through two parent interfaces or an extends cycle, is listed
        // once.
        if (seen.contains(current))
            continue;
        seen.insert(current);
        levels.push_back({current, current});
        addTraits(*current, *current);
        // An interface follows its Extends name, then its Implements names; a class follows only
        // its Parent.
        if (current->Kind == QLatin1String("interface")) {
            const TNameContext context = lookup.ContextOf(*current);
            QStringList parents = current->Implements;
            if (!current->Extends.isEmpty())
                parents.prepend(current->Extends);
            for (const QString& name : parents)
                if (const TPHPClass* parent = lookup.Resolve(context, name))
                    pending.push_back(parent);
        } else if (const TPHPClass* parent = lookup.Parent(*current)) {
            pending.push_back(parent);
        }
    }
    return levels;
}

bool Visible(const TClassLookup& lookup, const QString& visibility, const TPHPClass& owner,
             const TPHPClass* scope) {
    // Private: only from the owning class, a trait member's owner being the class using the trait.
    if (visibility == QLatin1String("private"))
        return scope == &owner;
    // Protected: scope must be the owner, an ancestor or a descendant of it, and with no scope it
    // is hidden; any other visibility, empty included, is visible.
    if (visibility == QLatin1String("protected"))
        return scope && (lookup.DescendsFrom(*scope, owner) || lookup.DescendsFrom(owner, *scope));
    return true;
}

template <typename Member>
void AddOnce(std::vector<const Member*>& list, QSet<QString>& names, const Member& member) {
    // Names are folded, so «Find» at a nearer level hides «find» further up; the first one added
    // stays.
    const QString folded = FoldAscii(member.Name);
    if (names.contains(folded))
        return;
    names.insert(folded);
    list.push_back(&member);
}

} // namespace

TClassMembers MembersOf(const TClassLookup& lookup, const TPHPClass& target, const TPHPClass* scope,
                        TMemberAccess access) {
    TClassMembers members;
    QSet<QString> constants, methods, properties;
    // Constants only for Static and Parent access; methods: Instance gives non-static, Static
    // gives static, Parent gives both; properties: Instance gives non-static, the other two
    // static.
    const bool instance = access == TMemberAccess::Instance;
    for (const TLevel& level : Levels(lookup, target)) {
        for (const auto& constant : level.Source->Constants)
            if (!instance && Visible(lookup, constant->Visibility, *level.Owner, scope))
                AddOnce(members.Constants, constants, *constant);
        for (const auto& method : level.Source->Functions) {
            // E.g. «parent::» lists the parent's non-static «__construct», which Static access
            // would leave out.
            const bool fits = instance
                                  ? !method->Modifiers.Static
                                  : method->Modifiers.Static || access == TMemberAccess::Parent;
            if (fits && Visible(lookup, method->Modifiers.Visibility, *level.Owner, scope))
                AddOnce(members.Methods, methods, *method);
        }
        for (const auto& property : level.Source->Variables)
            if (instance != property->Modifiers.Static &&
                Visible(lookup, property->Modifiers.Visibility, *level.Owner, scope))
                AddOnce(members.Properties, properties, *property);
    }
    return members;
}

namespace {

template <typename Member, typename Get>
const Member* FindMember(const TClassLookup& lookup, const TPHPClass& target, const QString& name,
                         Get members) {
    // The first match in Levels order, so an override nearer the class wins; visibility is not
    // checked.
    for (const TLevel& level : Levels(lookup, target))
        for (const auto& member : members(*level.Source))
            if (member->Name.compare(name, Qt::CaseInsensitive) == 0)
                return member.get();
    return nullptr;
}

} // namespace

const TPHPFunction* MethodOf(const TClassLookup& lookup, const TPHPClass& target,
                             const QString& name) {
    return FindMember<TPHPFunction>(
        lookup, target, name, [](const TPHPClass& c) -> auto& { return c.Functions; });
}

const TPHPVariable* PropertyOf(const TClassLookup& lookup, const TPHPClass& target,
                               const QString& name) {
    // Property names are compared with their case, as PHP does.
    for (const TLevel& level : Levels(lookup, target))
        for (const auto& property : level.Source->Variables)
            if (property->Name == name)
                return property.get();
    return nullptr;
}

const TPHPClass* DeclaringClass(const TClassLookup& lookup, const TPHPClass& target,
                                const void* member) {
    // Matched by address; for a trait member the trait itself is returned, not its user, so the
    // member's types resolve in the trait's file and namespace.
    for (const TLevel& level : Levels(lookup, target)) {
        for (const auto& method : level.Source->Functions)
            if (method.get() == member)
                return level.Source;
        for (const auto& property : level.Source->Variables)
            if (property.get() == member)
                return level.Source;
    }
    // Null when `member` is none of the methods or properties met in target's levels.
    return nullptr;
}
