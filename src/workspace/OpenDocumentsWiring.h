#pragma once

#include <functional>

class TApp;
class TDocuments;
class TOpenDocuments;

// The documents of the last session: returns the step, run once the window is on the screen,
// that opens them again when `reopen` (no file was given) and the option is on.
std::function<void()> WireOpenDocuments(TApp& app, bool reopen);

// Puts the documents open now, those with a file, into `store` as the session's end.
void RememberOpenDocuments(const TDocuments& documents, TOpenDocuments& store);
