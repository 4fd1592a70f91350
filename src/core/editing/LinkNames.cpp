/*
 * An empty name is never a link; otherwise only the script of its first character counts.
 */
#include "core/editing/LinkNames.h"

bool MayBeLink(const QString& name) {
    return !name.isEmpty() && name[0].script() != QChar::Script_Cyrillic;
}
