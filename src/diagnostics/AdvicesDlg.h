#pragma once

#include "core/diagnostics/Advices.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

// "Полезные советы": one tip of "Advices.dat" at a time, "Следующий" going on to the next, and
// the switch that keeps the window from opening at start. Stays on top; Escape does nothing.
class TAdvicesDlg : public QDialog {
    Q_OBJECT
public:
    // Picks the index of the first tip shown out of `count` tips.
    using FirstTip = std::function<qsizetype(qsizetype count)>;

    // Reads `file` (`ansiCodePage` for a file that is no UTF-8). `showAtStart` is the setting
    // the check box stands for: read now, written when the window closes.
    TAdvicesDlg(QWidget* window, const QString& file, const QString& ansiCodePage,
                bool& showAtStart, const FirstTip& firstTip = RandomTip);

    // BtnNextClick: the next tip and its number.
    void ShowNextTip();
    void done(int result) override;

    static qsizetype RandomTip(qsizetype count);

    QLabel* Label1; // heading
    QLabel* Label2; // the tip
    QLabel* Label3; // "2 из 5"
    QCheckBox* cbDontShow;
    QPushButton* BtnNext;
    QPushButton* BtnCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();

    bool& m_showAtStart;
    std::optional<TAdviceCycle> m_cycle;
};
