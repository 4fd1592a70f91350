#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A correction to make left of the caret: the last `Length` UTF-16 units become `Text`.
struct TCorrection {
    qsizetype Length = 0;
    QString Text;
    bool operator==(const TCorrection&) const = default;
};

// The corrections ("ACorrect.dci" of the "Patterns" folder): one entry a line, the original, "="
// and its correction.
class TAutoCorrect {
public:
    static inline const QString kFileName = QStringLiteral("ACorrect.dci");
    static constexpr QChar kSeparator = u'=';

    TAutoCorrect() = default;
    // Loads the file at `path` when it exists; it is written to the same place.
    TAutoCorrect(QString path, QString ansiCodePage);

    const QStringList& Items() const { return m_items; }
    // Takes `items` without writing them.
    void SetItems(QStringList items) { m_items = std::move(items); }
    // Writes `items` to the file and then takes them. Throws FileWriteError when the write is
    // refused, keeping the list as it was.
    void Publish(const QStringList& items);

    // The text before and after the first "=" of an entry.
    static QString Original(const QString& item);
    static QString Replacement(const QString& item);

    // Whether typing `c` finishes a word, so the word before it is looked at: any character
    // but a letter, a digit or "_" (a name goes on with it).
    static bool FinishesWord(QChar c);

    // The correction of what `before` (the line left of the caret) ends with: the text back to
    // the last blank (code 32 or below) is looked at, and the first original in list order that
    // it ends with, regardless of case and not as the tail of a longer name or a variable,
    // becomes its correction in the case pattern of what was typed. Nothing when none fits.
    std::optional<TCorrection> Correct(const QString& before) const;

private:
    QString m_path;
    QString m_ansiCodePage;
    QStringList m_items;
};

// `correction` in the case pattern of `typed`: all capitals, all small letters, or a capital
// first letter; as it is written when `typed` follows none of them.
QString WithCaseOf(const QString& typed, const QString& correction);
