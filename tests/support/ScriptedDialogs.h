#pragma once

#include "ui/Dialogs.h"

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// Answers dialogs from queues filled by the test, and records every message shown.
// Installed for the lifetime of a ScriptedDialogsScope.
class ScriptedDialogs final : public Dialogs {
public:
    struct FileAnswer {
        QString path; // empty: cancel
        int filterIndex = 0;
    };

    std::deque<QMessageBox::StandardButton> buttons;
    std::deque<FileAnswer> files;        // save dialogs
    std::deque<QStringList> openedFiles; // open dialogs: the files chosen, none to cancel
    std::deque<QString> folders;
    std::deque<QColor> colors;
    std::deque<std::pair<bool, QString>> inputs;
    // The program's own dialogs are answered in turn: each answer gets the dialog, unshown, may
    // work its controls, and gives the result it ends with.
    std::deque<std::function<int(QDialog&)>> answers;
    QStringList messages;      // texts of every message box shown
    QList<QWidget*> parents;   // and the owner of each
    QStringList proposedPaths; // the path each open or save dialog started from
    QStringList dialogTitles;  // the title of each of the program's own dialogs shown

    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon, const QString& text,
                                        QMessageBox::StandardButtons choices) override {
        messages << text;
        parents << parent;
        if (choices == QMessageBox::Ok) // nothing to decide
            return QMessageBox::Ok;
        return Take(buttons, QMessageBox::Cancel);
    }
    QStringList OpenFileNames(QWidget*, const QString&, const QString& folder, const QString&, int*,
                              FileChoice) override {
        proposedPaths << folder;
        return Take(openedFiles, QStringList());
    }
    QString SaveFileName(QWidget*, const QString&, const QString& path, const QString&,
                         int* filterIndex) override {
        proposedPaths << path;
        FileAnswer answer = Take(files, FileAnswer{});
        if (filterIndex)
            *filterIndex = answer.filterIndex;
        return answer.path;
    }
    QString FolderName(QWidget*, const QString&, const QString&) override {
        return Take(folders, QString());
    }
    QColor Color(QWidget*, const QColor&) override { return Take(colors, QColor()); }
    bool InputLine(QWidget*, const QString&, const QString&, QString& value) override {
        auto [ok, text] = Take(inputs, std::pair<bool, QString>(false, QString()));
        if (ok)
            value = text;
        return ok;
    }
    int Exec(QDialog& dialog) override {
        dialogTitles << dialog.windowTitle();
        const std::function<int(QDialog&)> answer = Take(answers, {});
        return answer ? answer(dialog) : QDialog::Rejected;
    }

private:
    template <class T> static T Take(std::deque<T>& queue, T fallback) {
        if (queue.empty()) {
            ADD_FAILURE() << "a dialog was shown that the test did not answer";
            return fallback;
        }
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

// Installs a ScriptedDialogs for the scope's lifetime.
class ScriptedDialogsScope {
public:
    ScriptedDialogsScope() {
        auto owned = std::make_unique<ScriptedDialogs>();
        m_dialogs = owned.get();
        InstallDialogs(std::move(owned));
    }
    ~ScriptedDialogsScope() { InstallDialogs(nullptr); }
    ScriptedDialogs* operator->() { return m_dialogs; }
    ScriptedDialogs& operator*() { return *m_dialogs; }

private:
    ScriptedDialogs* m_dialogs;
};
