#pragma once

#include "core/php/CodeElements.h"

#include <vector>

class TClassLookup;

// How members are reached: «$object->» (methods and properties of the object), «Name::»,
// «self::», «static::» (constants, static methods and static properties), «parent::» (as «Name::»,
// and the parent's other methods too, which «parent::method()» calls).
enum class TMemberAccess { Instance, Static, Parent };

// The members of a class that code in `scope` (the class the caret is in, or none) may reach:
// the class's own, then those of the traits it uses, then its parent's and so on up; an
// interface's, then those of the interfaces it extends. A name overridden nearer the class is
// listed once. Private members only of the class that declares them (a trait's count as its
// user's), protected ones within the family of classes.
struct TClassMembers {
    std::vector<const TPHPConstant*> Constants;
    std::vector<const TPHPFunction*> Methods;
    std::vector<const TPHPVariable*> Properties;
};

TClassMembers MembersOf(const TClassLookup& lookup, const TPHPClass& target, const TPHPClass* scope,
                        TMemberAccess access);

// The method named `name` (without regard to case) that `target` has, its own or inherited,
// whatever its visibility.
const TPHPFunction* MethodOf(const TClassLookup& lookup, const TPHPClass& target,
                             const QString& name);
// The property named `name` that `target` has, its own or inherited.
const TPHPVariable* PropertyOf(const TClassLookup& lookup, const TPHPClass& target,
                               const QString& name);
// The class whose body declares (or whose trait brings) a member, for resolving its types.
const TPHPClass* DeclaringClass(const TClassLookup& lookup, const TPHPClass& target,
                                const void* member);
