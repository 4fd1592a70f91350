#pragma once

#include <QFrame>
#include <QString>

// A sunken label that shortens a long text in the middle with an ellipsis, as paths are shortened.
class TPathLabel : public QFrame {
    Q_OBJECT

public:
    explicit TPathLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
