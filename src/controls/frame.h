// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control.h"

#include <QWidget>

// A plain container that groups controls and hides or shows them together.
class Frame : public Control<Frame, QWidget> {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, Twips place, const QColor& backColor);

signals:
    void MouseMove();
};
