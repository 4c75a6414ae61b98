// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/message_boxes.h"

#include "controls/focus.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons)
{
    // The box stays above the window it is shown over, which the desktop activates as the box
    // closes; the player goes on at the window that was active before it, as with the old
    // toolkit, whose boxes belonged to that window.
    const QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(icon, ProgramTitle, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    const auto answer = QMessageBox::StandardButton(box.exec());
    if (active)
        giveFocus(active);
    return answer;
}

}

bool DesktopMessageBoxes::question(QWidget* parent, const QString& text)
{
    return show(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void DesktopMessageBoxes::warning(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

void DesktopMessageBoxes::information(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void DesktopMessageBoxes::error(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}
