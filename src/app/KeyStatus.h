#pragma once

#include <QLabel>

// The status-bar pane KeyStatus: the state of the Caps Lock key, "CAPS" written out while it is
// on and greyed while it is off. Read from the X server; on a platform without one it stays off.
class TKeyStatus : public QLabel {
    Q_OBJECT
public:
    explicit TKeyStatus(QWidget* parent);

    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Whether Caps Lock is on; false where the platform cannot tell.
bool CapsLockOn();
