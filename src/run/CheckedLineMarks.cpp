/*
 * Marks the editor lines named by a syntax check's errors and warnings as tinted line backgrounds.
 */
#include "run/CheckedLineMarks.h"

#include <Qsci/qsciscintilla.h>

namespace {

const QColor kErrorLineColor(255, 205, 205);
const QColor kWarningLineColor(255, 240, 190);

} // namespace

void MarkCheckedLines(QsciScintilla& editor, const QList<TDebugInfo>& infos) {
    // The markers are defined again on each call, so an editor that never had them gets them
    // before any mark is added.
    editor.markerDefine(QsciScintilla::Background, kCheckErrorMarker);
    editor.setMarkerBackgroundColor(kErrorLineColor, kCheckErrorMarker);
    editor.markerDefine(QsciScintilla::Background, kCheckWarningMarker);
    editor.setMarkerBackgroundColor(kWarningLineColor, kCheckWarningMarker);
    editor.markerDeleteAll(kCheckErrorMarker);
    editor.markerDeleteAll(kCheckWarningMarker);
    for (const TDebugInfo& info : infos) {
        bool whole = false;
        const int line = info.Line.toInt(&whole) - 1;
        if (!whole || line < 0 || line >= editor.lines() || info.Kind == TDebugInfo::Information)
            continue;
        editor.markerAdd(line,
                         info.Kind == TDebugInfo::Error ? kCheckErrorMarker : kCheckWarningMarker);
    }
}
