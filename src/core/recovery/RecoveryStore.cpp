/*
 * Keeps each recovery copy as a compact JSON file named by its key plus the suffix, all in one
 * folder. Write replaces a copy atomically, Remove deletes it by key, and List reads back every
 * file that parses. List takes the key from the file name, not from the JSON.
 */
#include "core/recovery/RecoveryStore.h"

#include "core/text/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

const QString kSuffix = QStringLiteral(".recovery");

} // namespace

TRecoveryStore::TRecoveryStore(QString folder) : m_folder(std::move(folder)) {}

QString TRecoveryStore::PathOf(const QString& key) const {
    return m_folder + u'/' + key + kSuffix;
}

void TRecoveryStore::Write(const TRecoveryCopy& copy) const {
    QDir().mkpath(m_folder);
    // Saved is written as UTC ISO text, and List reads it back with the same format.
    const QJsonObject object{{QStringLiteral("fileName"), copy.FileName},
                             {QStringLiteral("titled"), copy.Titled},
                             {QStringLiteral("saved"), copy.Saved.toUTC().toString(Qt::ISODate)},
                             {QStringLiteral("text"), copy.Text}};
    WriteFileAtomically(PathOf(copy.Key), QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QList<TRecoveryCopy> TRecoveryStore::List() const {
    QList<TRecoveryCopy> copies;
    const QDir folder(m_folder);
    for (const QString& name : folder.entryList({QLatin1Char('*') + kSuffix}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonValue text = object.value(QStringLiteral("text"));
        const QString fileName = object.value(QStringLiteral("fileName")).toString();
        // A file that is not a JSON object yields an empty object, so it fails this check and is
        // skipped, not deleted.
        if (!text.isString() || fileName.isEmpty())
            continue;
        TRecoveryCopy copy;
        copy.Key = name.chopped(kSuffix.size());
        copy.FileName = fileName;
        copy.Titled = object.value(QStringLiteral("titled")).toBool();
        copy.Saved =
            QDateTime::fromString(object.value(QStringLiteral("saved")).toString(), Qt::ISODate);
        copy.Text = text.toString();
        copies << copy;
    }
    // The sort is stable, so copies with equal times keep the order of the folder listing.
    std::stable_sort(
        copies.begin(), copies.end(),
        [](const TRecoveryCopy& a, const TRecoveryCopy& b) { return a.Saved < b.Saved; });
    return copies;
}

void TRecoveryStore::Remove(const QString& key) const {
    QFile::remove(PathOf(key));
}
