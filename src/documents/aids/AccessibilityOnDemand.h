#pragma once

#include <QAccessible>
#include <QObject>

class QsciScintilla;

// QScintilla's accessibility support for a document's editor only while an assistive technology
// listens. That support turns the place of every insertion, deletion and caret move into a
// character count from the start of the text, so a key typed far down a large document pays for
// the whole text before it, twice. Until a listener comes, the editor has a plain widget's
// accessibility and reports only that a change is coming; textChanged and linesChanged then
// follow once per turn of the event loop, after the changes. Once one listens, the editor gets
// QScintilla's support back, reports every change in full and sends both signals itself.
class AccessibilityOnDemand : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit AccessibilityOnDemand(QsciScintilla* editor);
    ~AccessibilityOnDemand() override;

    void accessibilityActiveChanged(bool active) override;
    // True while an assistive technology listens.
    bool Listened() const { return m_active; }
    // True from a change until textChanged has reported it.
    bool ChangesPending() const { return m_pending; }

private:
    void ChangeComing();
    void ReportChanges();

    QsciScintilla* m_editor;
    bool m_active = false;
    bool m_pending = false;
    int m_lines = 0;
};
