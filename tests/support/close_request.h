// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCloseEvent>
#include <QSpontaneKeyEvent>
#include <QWidget>

// A close request as the window system sends it when the player clicks the title bar's close
// box: a spontaneous close event, which QWidget::close() never gives. Qt offers no public way
// to send a spontaneous event, so it goes to the window's event handler itself, which
// QObject's public entry reaches; the window's answer is whether it accepted.
inline bool requestClose(QWidget& window)
{
    QCloseEvent request;
    QSpontaneKeyEvent::setSpontaneous(&request);
    static_cast<QObject&>(window).event(&request);
    return request.isAccepted();
}
