// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control.h"

#include <QCheckBox>
#include <QPushButton>

// A push button. Pressing it from code is a direct call of its Click handler, which runs
// even while the button is disabled.
class PushButton : public Control<PushButton, QPushButton> {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const QString& name, Twips place, const QString& caption = {});

    QColor backColor() const;
    void setBackColor(const QColor& color);
    void setForeColor(const QColor& color);

signals:
    void MouseMove();

protected:
    void paintEvent(QPaintEvent*) override;
};

// The main window's OK button. Setting its Value to true presses it: its Click runs at once,
// enabled or not.
class OkButton : public PushButton {
    Q_OBJECT
public:
    using PushButton::PushButton;

    void setValue(bool pressed)
    {
        if (pressed)
            emit clicked();
    }
};

// A check box; its Click runs whenever its tick alters, by the player or by code.
class CheckBox : public Control<CheckBox, QCheckBox> {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, Twips place, const QString& caption);

    bool value() const { return isChecked(); }
    void setValue(bool ticked) { setChecked(ticked); }
    void setBackColor(const QColor& color);

signals:
    void Click();
    void MouseMove();
};

// A check box drawn as a push button, which stays down while ticked; its Click runs whenever
// its tick alters, by the player or by code.
class ToggleButton : public PushButton {
    Q_OBJECT
public:
    ToggleButton(QWidget* parent, const QString& name, Twips place, const QString& caption);

    bool value() const { return isChecked(); }
    void setValue(bool ticked) { setChecked(ticked); }

signals:
    void Click();
};

// One of a group of push-style option buttons; its Click runs when it becomes the chosen one.
class OptionButton : public PushButton {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& name, Twips place, const QString& caption);

    bool value() const { return isChecked(); }
    void setValue(bool chosen) { setChecked(chosen); }

signals:
    void Click();
};
