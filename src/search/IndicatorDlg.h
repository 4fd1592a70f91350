#pragma once

#include <QDialog>
#include <chrono>

class QLabel;
class QTimer;
class TPathLabel;

// The small window on top while find in files runs: the folder and the name of the last file with
// a hit and the running total, under a turning magnifier. Escape or an attempt to close it asks
// the run to stop; it goes away when the run has ended.
class TIndicatorDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kFrameInterval{300};
    static constexpr int kFrameCount = 4;

    explicit TIndicatorDlg(QWidget* owner);

    TPathLabel* lbFolder = nullptr;
    TPathLabel* lbFile = nullptr;
    QLabel* lbFound = nullptr;
    QLabel* Animation = nullptr;
    QTimer* tmAnimate = nullptr;

    void ShowProgress(const QString& filePath, int total);
    void tmAnimateTimer();
    int Frame() const { return m_frame; }

signals:
    void StopRequested();

public slots:
    void reject() override; // Escape

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int m_frame = 0;
};
