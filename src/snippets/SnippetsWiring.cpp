#include "snippets/SnippetsWiring.h"

#include "snippets/ColorMenu.h"
#include "snippets/InsertMenu.h"
#include "snippets/LibraryWiring.h"

void WireSnippets(TApp& app) {
    WireLibrary(app);
    WireInsertPalettes(app);
    WireColors(app);
}
