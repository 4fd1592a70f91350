#pragma once

#include "core/MemoryPages.h"

#include <QObject>
#include <QTimer>

class QsciScintilla;

// Styles a newly loaded text beyond the screen while the program is idle, a piece at a time, so
// that a jump to the end of a large file finds it styled and the load waits for none of it.
// Once the whole text is styled the editor goes back to styling only what it shows: an edit
// near the top of a large text then restyles no more than the screen.
class BackgroundStyling : public QObject {
    Q_OBJECT
public:
    // How often it looks whether the editor has styled the whole text.
    static constexpr int kCheckInterval = 250;

    explicit BackgroundStyling(QsciScintilla* editor);

    // The text was replaced: style all of it while idle.
    void Start();
    // True while the editor styles the rest of the text when idle.
    bool Running() const { return m_check.isActive(); }
    // Ends the background styling once the whole text is styled; the timer's handler.
    void CheckDone();

private:
    QsciScintilla* m_editor;
    QTimer m_check;
    TFreePagesReturn m_returnPages; // once a large text is styled
};
