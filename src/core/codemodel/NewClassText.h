#pragma once

#include <QString>
#include <QStringList>

// What the new-class wizard was given.
struct TNewClassFields {
    QString ClassName;
    bool Inherited = false;
    QString Parent;     // the class to extend, when inherited
    QString HeaderFile; // the file to include for the parent, when inherited; may be empty
    QStringList Variables;
    QStringList Functions;
};

// The skeleton of the class, every line ended by CR LF: a header comment, the include of the
// parent's file, the class line, a property per variable and an empty method per function.
// Nothing is checked: whatever was typed is written as it is.
QString NewClassText(const TNewClassFields& fields);

// The lines of a memo as the wizard reads them: none when it is empty, and no empty line after
// a final line break.
QStringList MemoLines(const QString& text);
