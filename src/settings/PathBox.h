#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A path box with a browse button. The button opens the open dialog over all files, starting
// from the box's text; only a confirmed choice replaces the text. With `folders` it browses for
// a folder instead, under `caption`.
class TPathBox : public QWidget {
    Q_OBJECT
public:
    enum class Kind { File, Folder };
    explicit TPathBox(Kind kind = Kind::File, QString caption = {}, QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    // Runs the browse button.
    void Browse();

    QLineEdit* Edit;
    QToolButton* Button;

private:
    Kind m_kind;
    QString m_caption;
};
