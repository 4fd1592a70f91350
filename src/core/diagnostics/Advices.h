#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The tips of "Advices.dat": one a line. A line that is empty or starts with "#" once blanks
// are trimmed is no tip.
QStringList AdviceLines(const QString& text);
// The tip as shown: every "<CR>", in any letter case, is a line break.
QString AdviceText(const QString& tip);

// Shows the tips one after another from a starting one, back to the first after the last.
class TAdviceCycle {
public:
    struct Shown {
        QString Text;    // with its line breaks
        QString Counter; // "2 из 5"
    };

    // `first` is the index of the first tip shown.
    TAdviceCycle(QStringList tips, qsizetype first);

    qsizetype Count() const { return m_tips.size(); }
    // The next tip, or nothing when there are no tips.
    std::optional<Shown> Next();

private:
    QStringList m_tips;
    qsizetype m_next;
};
