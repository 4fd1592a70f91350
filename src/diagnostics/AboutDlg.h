#pragma once

#include <QDialog>
#include <QLabel>
#include <functional>

struct THelp;

// A label that shows an address and opens it when clicked, underlined while the mouse is on it.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    TLinkLabel(const QString& text, std::function<void()> open, QWidget* parent);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetUnderline(bool on);

    std::function<void()> m_open;
};

// "О программе": a borderless picture with the version and the two addresses over it. A click
// anywhere but on an address, or Escape, closes it.
class TAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 319;
    static constexpr int kHeight = 324;

    TAboutDlg(QWidget* parent, const THelp& addresses);

    QLabel* lbVersion;
    TLinkLabel* lbMail;
    TLinkLabel* lbPage;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
