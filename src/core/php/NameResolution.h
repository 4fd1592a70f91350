#pragma once

#include "core/php/CodeElements.h"
#include "core/php/PHPDefinition.h"

#include <QString>
#include <vector>

// How PHP finds the class a name stands for: through the namespace the name is written in and
// the class imports (use) of that file and namespace. Names are compared without regard to the
// case of ASCII letters, as PHP compares class names.

// The namespace and class imports in force where a name is written.
struct TNameContext {
    QString Namespace;
    std::vector<const TPHPUse*> Uses;
};

// The context of the file `fileName` (as the model's elements carry it) in namespace `ns`.
TNameContext NameContextIn(const TPHPDefinition& model, const QString& fileName, const QString& ns);

// The fully qualified name, without a leading "\", that a class name written in `context`
// stands for: «\A\B» is A\B, an imported alias is what it imports, «namespace\X» and any other
// name are taken in the context's namespace. "self", "static" and "parent" are the caller's.
QString ResolveClassName(const TNameContext& context, const QString& name);

// «Namespace\Name» of a class, or its name in the global namespace.
QString QualifiedName(const TPHPClass& aClass);

// The first class of the model with this fully qualified name.
const TPHPClass* FindClass(const TPHPDefinition& model, const QString& qualifiedName);

// The class a name written in file `fileName`, namespace `ns`, stands for, when the model has
// it: what go to definition and the code aids look up.
const TPHPClass* ResolveClass(const TPHPDefinition& model, const QString& fileName,
                              const QString& ns, const QString& name);
