#include "snippets/SnippetsWiring.h"

#include "snippets/LibraryWiring.h"

void WireSnippets(TApp& app) {
    WireLibrary(app);
}
