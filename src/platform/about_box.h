// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

// What the about box shows: the program's name in large letters, a further text under it, and
// the program's icon.
struct AboutText {
    QString application;
    QString further;
    QIcon icon;
};

// The about box: modal over its owner; it returns once the player has closed it.
class AboutBox {
public:
    virtual ~AboutBox() = default;
    virtual void show(QWidget* owner, const AboutText& text) = 0;
};

// The dialog that the desktop's about box runs, kept apart so that its look can be checked
// without running it.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(QWidget* owner, const AboutText& text);
};

class DesktopAboutBox : public AboutBox {
public:
    void show(QWidget* owner, const AboutText& text) override;
};
