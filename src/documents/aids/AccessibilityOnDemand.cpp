#include "documents/aids/AccessibilityOnDemand.h"

#include <QAccessibleWidget>
#include <Qsci/qsciscintilla.h>
#include <utility>

namespace {

using Sci = QsciScintillaBase;

// Notices that carry no text: a change about to be made, and fold changes, which QsciScintilla
// acts on itself.
constexpr unsigned long kChangeComingMask =
    Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE | Sci::SC_MOD_CHANGEFOLD;
constexpr unsigned long kEveryChangeMask = Sci::SC_MODEVENTMASKALL;

// Asked before QScintilla's own factory, which the first editor installed: a document's editor
// is a plain editable widget to Qt's accessibility while no one listens.
QAccessibleInterface* PlainEditorInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QsciScintillaBase"))
        return nullptr;
    const auto* onDemand =
        object->findChild<AccessibilityOnDemand*>(QString(), Qt::FindDirectChildrenOnly);
    if (!onDemand || onDemand->Listened())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

} // namespace

AccessibilityOnDemand::AccessibilityOnDemand(QsciScintilla* editor)
    : QObject(editor), m_editor(editor) {
    connect(editor, &Sci::SCN_MODIFIED, this, [this](int, int type) {
        if (type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE))
            ChangeComing();
    });
    QAccessible::installFactory(PlainEditorInterface);
    QAccessible::installActivationObserver(this);
    // An interface Qt made for the editor already would be QScintilla's: it is dropped here.
    accessibilityActiveChanged(QAccessible::isActive());
}

AccessibilityOnDemand::~AccessibilityOnDemand() {
    QAccessible::removeActivationObserver(this);
}

void AccessibilityOnDemand::accessibilityActiveChanged(bool active) {
    m_active = active;
    // While a listener was there the editor counted its lines itself.
    m_lines = m_editor->lines();
    m_editor->SendScintilla(Sci::SCI_SETMODEVENTMASK,
                            active ? kEveryChangeMask : kChangeComingMask);
    // The interface Qt keeps for the editor may be of the other kind: the next one asked for is
    // made afresh.
    if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(m_editor))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

void AccessibilityOnDemand::ChangeComing() {
    if (m_active || std::exchange(m_pending, true))
        return;
    QMetaObject::invokeMethod(this, &AccessibilityOnDemand::ReportChanges, Qt::QueuedConnection);
}

void AccessibilityOnDemand::ReportChanges() {
    m_pending = false;
    emit m_editor->textChanged();
    const int lines = m_editor->lines();
    if (std::exchange(m_lines, lines) != lines)
        emit m_editor->linesChanged();
}
