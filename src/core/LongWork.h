#pragma once

#include "core/search/FileMasks.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// The files a replace in files may rewrite: those under Folder (its subfolders too with
// SubDirs) whose names match Masks.
struct TRewrittenFiles {
    QString Folder;
    QString Masks;
    bool SubDirs = false;
};

// The long work the program does in the background while the user goes on: find or replace in
// files, a preview run, a code check. One runs at a time. The command rules read it to disable
// what would start another, saving a file a replace may be rewriting is held until it ends, and
// exit asks before stopping it.
class TLongWork : public QObject {
    Q_OBJECT
public:
    enum class Kind { None, FindInFiles, ReplaceInFiles, Run, Check };

    Kind Current() const { return m_kind; }
    bool Busy() const { return m_kind != Kind::None; }

    // Marks `kind` as running; throws std::logic_error while other work goes on. `stop` must
    // end it, calling End, before it returns. `rewritten` counts for a replace in files only.
    void Begin(Kind kind, std::function<void()> stop, const TRewrittenFiles& rewritten = {});
    // The work has ended, normally or stopped.
    void End();
    // Stops the work going on, if any; it has ended when this returns.
    void Stop();

    // True while a replace in files may rewrite the file at `path`.
    bool Rewrites(const QString& path) const;
    // The question exit asks while the work goes on.
    QString ExitQuestion() const;

signals:
    // Work began or ended.
    void Changed();

private:
    Kind m_kind = Kind::None;
    std::function<void()> m_stop;
    // The folder as typed and as it is on disk after links, each ending with "/".
    QStringList m_folders;
    FileMasks m_masks{QString()};
    bool m_subDirs = false;
};

// The message that refuses to write the files at `paths` while a replace in files may be
// rewriting them.
QString HeldWriteMessage(const QStringList& paths);
