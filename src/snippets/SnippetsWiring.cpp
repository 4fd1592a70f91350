/*
 * Wires the library panel, the insert palettes, the colours and the document templates, in that
 * order.
 */
#include "snippets/SnippetsWiring.h"

#include "snippets/ColorMenu.h"
#include "snippets/InsertMenu.h"
#include "snippets/LibraryWiring.h"
#include "snippets/TemplatesMenu.h"

void WireSnippets(TApp& app) {
    WireLibrary(app);
    WireInsertPalettes(app);
    WireColors(app);
    WireTemplates(app);
}
