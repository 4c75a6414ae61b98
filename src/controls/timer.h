// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// A window's timer. Enabling a timer that already runs keeps its rhythm; it does not restart.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, const QString& name, int intervalMs, bool enabled);

    bool isEnabled() const { return m_timer->isActive(); }
    void setEnabled(bool enabled);
    int interval() const { return m_timer->interval(); }

signals:
    void tick();

private:
    // A child, so that the running program and its tests can find the clock behind a timer.
    QTimer* m_timer;
};
