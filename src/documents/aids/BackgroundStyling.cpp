#include "documents/aids/BackgroundStyling.h"

#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

} // namespace

BackgroundStyling::BackgroundStyling(QsciScintilla* editor) : QObject(editor), m_editor(editor) {
    m_check.setInterval(kCheckInterval);
    connect(&m_check, &QTimer::timeout, this, &BackgroundStyling::CheckDone);
}

void BackgroundStyling::Start() {
    m_editor->SendScintilla(Sci::SCI_SETIDLESTYLING, Sci::SC_IDLESTYLING_ALL);
    m_check.start();
}

void BackgroundStyling::CheckDone() {
    if (m_editor->SendScintilla(Sci::SCI_GETENDSTYLED) <
        m_editor->SendScintilla(Sci::SCI_GETLENGTH))
        return;
    m_editor->SendScintilla(Sci::SCI_SETIDLESTYLING, Sci::SC_IDLESTYLING_NONE);
    m_check.stop();
    // The fold levels and line states grew a piece at a time; the blocks they outgrew are free.
    if (std::size_t(m_editor->SendScintilla(Sci::SCI_GETLENGTH)) >= kLargeTextBytes)
        m_returnPages.Start();
}
