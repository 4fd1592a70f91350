#pragma once

class TApp;

// Connects the find, replace, go-to and find-in-files commands and their result lists.
void WireSearch(TApp& app);
