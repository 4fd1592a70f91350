#pragma once

#include "core/php/NameResolution.h"

class TPHPDefinition;

// The classes the code aids look in: the current document as it is now, then the code model of
// the last re-parse, which also holds the files the document includes. Each class name is
// resolved in the file and namespace it is written in.
class TClassLookup {
public:
    TClassLookup(const TPHPDefinition& document, const TPHPDefinition& model)
        : m_document(document), m_model(model) {}

    const TPHPDefinition& Document() const { return m_document; }

    const TPHPClass* Find(const QString& qualifiedName) const;
    // The namespace and imports where the class is declared.
    TNameContext ContextOf(const TPHPClass& aClass) const;
    const TPHPClass* Resolve(const TNameContext& context, const QString& name) const;
    // A type as written in `where`'s file ("?User", "User|null", "self"): the class it names,
    // when one part of it names a known class.
    const TPHPClass* ClassOfType(const QString& type, const TPHPClass* where,
                                 const TNameContext& context) const;
    const TPHPClass* Parent(const TPHPClass& aClass) const;
    // True when `aClass` is `ancestor` or extends it, directly or further up.
    bool DescendsFrom(const TPHPClass& aClass, const TPHPClass& ancestor) const;

private:
    const TPHPDefinition& m_document;
    const TPHPDefinition& m_model;
};
