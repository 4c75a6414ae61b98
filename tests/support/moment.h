// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

// A moment some milliseconds after its creation, kept by a precise clock of the test's own.
// Qt serves the timers that have fallen due in the order in which they fell due, however busy
// the machine is: a moment created before an action comes before the action's timers of a
// longer interval, and one created after it comes after those of a shorter interval. So a
// test tells a 400 ms flash from a 300 ms one without measuring any time.
class Moment {
public:
    explicit Moment(int milliseconds)
    {
        m_clock.setTimerType(Qt::PreciseTimer);
        m_clock.setSingleShot(true);
        QObject::connect(&m_clock, &QTimer::timeout, &m_loop, [this] {
            if (m_atTheMoment)
                m_atTheMoment();
            m_loop.quit();
        });
        m_clock.start(milliseconds);
    }

    // Runs the event loop, and with it every timer of the game, until the moment has come.
    void wait()
    {
        if (m_clock.isActive())
            m_loop.exec();
    }

    // What the probe finds at the moment itself. On a busy machine Qt serves every overdue
    // timer in one pass, so a look taken after wait() may already see a tick that fell due
    // just after the moment; "not yet" is only ever asked this way.
    template <class Probe>
    auto see(Probe probe) -> decltype(probe())
    {
        decltype(probe()) seen{};
        m_atTheMoment = [&] { seen = probe(); };
        wait();
        m_atTheMoment = nullptr;
        return seen;
    }

private:
    QTimer m_clock;
    QEventLoop m_loop;
    std::function<void()> m_atTheMoment;
};
