/*
 * Turns a class name as written in PHP source into a fully qualified name and finds that class in
 * the model. NameContextIn collects the class imports of one file and namespace, ResolveClassName
 * applies them and the namespace to a name, and FindClass compares the result with each class's
 * qualified name without regard to case.
 */
#include "core/php/NameResolution.h"

namespace {

QString WithoutLeadingSlash(QString name) {
    // Removes every leading backslash, not just one.
    while (name.startsWith(u'\\'))
        name.remove(0, 1);
    return name;
}

QString InNamespace(const QString& ns, const QString& name) {
    return ns.isEmpty() ? name : ns + u'\\' + name;
}

} // namespace

TNameContext NameContextIn(const TPHPDefinition& model, const QString& fileName,
                           const QString& ns) {
    TNameContext context{ns, {}};
    for (const auto& use : model.Uses()) {
        if (use->Kind == QLatin1String("class") && use->FileName == fileName &&
            use->Namespace.compare(ns, Qt::CaseInsensitive) == 0)
            context.Uses.push_back(use.get());
    }
    return context;
}

QString ResolveClassName(const TNameContext& context, const QString& name) {
    if (name.startsWith(u'\\'))
        return WithoutLeadingSlash(name);
    if (name.startsWith(QLatin1String("namespace\\"), Qt::CaseInsensitive))
        return InNamespace(context.Namespace, name.mid(10));
    const qsizetype slash = name.indexOf(u'\\');
    const QString first = slash < 0 ? name : name.left(slash);
    for (const TPHPUse* use : context.Uses) {
        // Only the first segment is matched against aliases, and the first matching import wins:
        // with Foo\Bar imported as B, «B\C» gives Foo\Bar\C.
        if (use->Alias.compare(first, Qt::CaseInsensitive) == 0)
            return slash < 0 ? use->Name : use->Name + name.mid(slash);
    }
    return InNamespace(context.Namespace, name);
}

QString QualifiedName(const TPHPClass& aClass) {
    return InNamespace(aClass.Namespace, aClass.Name);
}

const TPHPClass* FindClass(const TPHPDefinition& model, const QString& qualifiedName) {
    const QString wanted = WithoutLeadingSlash(qualifiedName);
    for (const auto& aClass : model.Classes()) {
        if (QualifiedName(*aClass).compare(wanted, Qt::CaseInsensitive) == 0)
            return aClass.get();
    }
    return nullptr;
}

const TPHPClass* ResolveClass(const TPHPDefinition& model, const QString& fileName,
                              const QString& ns, const QString& name) {
    return FindClass(model, ResolveClassName(NameContextIn(model, fileName, ns), name));
}
