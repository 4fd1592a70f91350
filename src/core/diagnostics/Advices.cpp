/*
 * Reads tips from the tips file and shows them one at a time in a loop. AdviceLines drops blank
 * and "#" lines, TAdviceCycle hands out the rest, and AdviceText turns each shown tip's "<CR>"
 * markers into line breaks.
 */
#include "core/diagnostics/Advices.h"

#include "core/text/TextCodec.h"

QStringList AdviceLines(const QString& text) {
    QStringList tips;
    for (const QString& line : SplitLines(text)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'#'))
            tips << line;
    }
    return tips;
}

QString AdviceText(const QString& tip) {
    QString text = tip;
    return text.replace(QStringLiteral("<CR>"), QStringLiteral("\n"), Qt::CaseInsensitive);
}

TAdviceCycle::TAdviceCycle(QStringList tips, qsizetype first)
    : m_tips(std::move(tips)), m_next(first) {}

std::optional<TAdviceCycle::Shown> TAdviceCycle::Next() {
    // With no tips, or a starting index out of range, every call returns nothing, because m_next
    // is then never moved.
    if (m_next < 0 || m_next >= m_tips.size())
        return std::nullopt;
    Shown shown{AdviceText(m_tips.at(m_next)),
                QStringLiteral("%1 из %2").arg(m_next + 1).arg(m_tips.size())};
    // Wraps to 0 after the last tip: with 5 tips, index 4 shows as "5 из 5" and index 0 comes
    // next.
    m_next = (m_next + 1) % m_tips.size();
    return shown;
}
