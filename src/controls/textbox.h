// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control.h"

#include <QLineEdit>

#include <functional>

// A one-line text box. Typed keys reach KeyPress as Windows-1252 codes first; the handler may
// replace the code, and 0 drops the key. Characters outside that set cannot be typed.
class TextBox : public Control<TextBox, QLineEdit> {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, Twips place);

    // Called for every typed key with its code, before the box edits anything.
    std::function<void(int& keyAscii)> KeyPress;

    QColor backColor() const;
    void setBackColor(const QColor& color);
    void setForeColor(const QColor& color);
    // Every character is shown as "?" while masked.
    void setMasked(bool masked);
    bool isMasked() const { return echoMode() == QLineEdit::Password; }

signals:
    void Change();
    void GotFocus();
    void LostFocus();
    void DblClick();
    void MouseMove();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Runs KeyPress; returns the code to type, or 0 when the key is dropped.
    int filtered(int code);
};
