#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Runs the desktop's xdg-mime with `arguments`; its standard output, or nothing when it could not
// run or failed.
using TXdgMimeRunner = std::function<std::optional<QString>(const QStringList& arguments)>;

// The real xdg-mime, run as a program with an argument list (never through a shell).
std::optional<QString> RunXdgMime(const QStringList& arguments);

// The desktop id this program is installed under.
inline const QString kDesktopId = QStringLiteral("kestrune.desktop");

// Which file extensions open with this program by default, through the desktop's MIME database:
// an extension stands for its MIME type, and the desktop's default application of that type is
// asked of and given to xdg-mime. Taking the default away edits the user's own mimeapps.list.
class TDesktopAssociations {
public:
    // `mimeAppsList`: the user's mimeapps.list (in XDG_CONFIG_HOME).
    TDesktopAssociations(TXdgMimeRunner runner, QString mimeAppsList,
                         QString desktopId = kDesktopId);

    // ".php" → "application/x-php"; empty when the desktop knows no type for the extension.
    static QString MimeTypeOf(const QString& extension);
    // ".PHP", "php" → ".php".
    static QString NormalizedExtension(const QString& text);

    bool IsDefault(const QString& extension);
    // False when xdg-mime refused or the extension has no type.
    bool SetDefault(const QString& extension);
    // Takes this program away as the default of the extension's type in the user's list; other
    // applications named there stay. Throws FileWriteError when the list cannot be written.
    void RemoveDefault(const QString& extension);

private:
    TXdgMimeRunner m_runner;
    QString m_mimeAppsList;
    QString m_desktopId;
    QHash<QString, bool> m_isDefault; // by MIME type, asked once
};

// The text of a mimeapps.list without `desktopId` in the entry of `mimeType` in its section
// [Default Applications]; an entry left without applications goes. Everything else is kept.
QString WithoutDefaultApplication(const QString& list, const QString& mimeType,
                                  const QString& desktopId);
