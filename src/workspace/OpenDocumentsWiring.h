#pragma once

#include <functional>

class TApp;
class TDocuments;
class TOpenDocuments;

// The documents of the last session: returns the step, run once the window is on the screen,
// that opens them again when `reopen` (no file was given) and the option is on.
std::function<void()> WireOpenDocuments(TApp& app, bool reopen);

// The step, run after the others of the first show, that opens an untitled document when no
// file was given (`noFile`), none has opened and the option "Новый документ" is on.
std::function<void()> NewDocumentAtStart(TApp& app, bool noFile);

// Puts the documents open now, those with a file, into `store` as the session's end.
void RememberOpenDocuments(const TDocuments& documents, TOpenDocuments& store);
