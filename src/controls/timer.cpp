// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/timer.h"

// Passes a child QTimer's timeout on as tick; that QTimer's active state is the only on/off
// record.
Timer::Timer(QObject* parent, const QString& name, int intervalMs, bool enabled)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(name);
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, &Timer::tick);
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    // start() on a running QTimer would begin its interval anew.
    if (enabled == m_timer->isActive())
        return;
    if (enabled)
        m_timer->start();
    else
        m_timer->stop();
}
