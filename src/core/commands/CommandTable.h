#pragma once

#include <QString>
#include <vector>

// When a command may run. `Tag` of the command picks the bookmark for the two bookmark rules.
enum class TEnableRule {
    Always,          // no rule
    Document,        // a document is open
    Selection,       // a document is open and its selection is not empty
    CanUndo,         // a document is open and its editor can undo
    CanRedo,         // ... can redo
    CanPaste,        // ... can paste
    Modified,        // a document is open and the current one is modified
    AnyModified,     // a document is open and some document is modified
    NavigateBack,    // the navigation history has a step back
    NavigateForward, // ... a step forward
    GotoBookmark,    // a document is open and its bookmark `Tag` is set
};

// Where a checkable command takes its check mark from.
enum class TCheckRule {
    None,         // not checkable
    Auto,         // flips on every run; the command's own work resets it
    Bookmark,     // bookmark `Tag` is set in the current document
    WordWrap,     // the current editor wraps lines
    SpecialChars, // the current editor shows spaces, tabs and line ends
    IndentGuides, // the current editor shows indent guides
};

// Whether a command may run while long work (find or replace in files, a preview run, a code
// check) goes on in the background. One runs at a time.
enum class TBusyRule {
    Any,        // no rule
    Idle,       // only while no long work goes on: it would start another
    FindInFiles // while idle, and while find in files runs, which it then stops
};

// One command of the main window. The shortcut is in its text form ("Shift+Ctrl+S"), the icon a
// freedesktop icon name; both may be empty.
struct TCommandInfo {
    QString Name;
    QString Category;
    QString Caption;
    QString Hint;
    QString ShortCut;
    QString Icon;
    TEnableRule Rule = TEnableRule::Always;
    TCheckRule Check = TCheckRule::None;
    int Tag = 0;
    TBusyRule Busy = TBusyRule::Any;
};

// The status of the application the rules are evaluated against.
struct TCommandState {
    bool HasDocument = false;
    bool Modified = false;
    bool AnyModified = false;
    bool Selection = false;
    bool CanUndo = false;
    bool CanRedo = false;
    bool CanPaste = false;
    bool CanGoBack = false;
    bool CanGoForward = false;
    bool WordWrap = false;
    bool SpecialChars = false;
    bool IndentGuides = false;
    unsigned Bookmarks = 0;      // bit N set: bookmark N is set in the current document
    bool Busy = false;           // long work goes on
    bool FindingInFiles = false; // ... and it is find or replace in files
};

// Every command in action list order (the order the shortcut file is written in).
const std::vector<TCommandInfo>& CommandTable();
// nullptr for an unknown name.
const TCommandInfo* FindCommand(const QString& name);

bool CommandEnabled(TEnableRule rule, int tag, const TCommandState& state);
bool CommandFree(TBusyRule busy, const TCommandState& state);
bool CommandChecked(TCheckRule check, int tag, const TCommandState& state);
