// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/twips.h"

#include <QMouseEvent>
#include <QWidget>

// What every control of the game that answers the mouse adds to the Qt widget it is: its name,
// its place in twips, its tip, and a MouseMove at every move of the pointer over it, with a
// button held or not. The control takes the move, so that it never counts as a move over the
// window below. Self declares the MouseMove signal, since a class template cannot be a Q_OBJECT.
template <class Self, class Widget>
class Control : public Widget {
public:
    // A hover may write the same tip at every move of the mouse; only a new one reaches Qt.
    void setTip(const QString& tip)
    {
        if (tip != this->toolTip())
            this->setToolTip(tip);
    }

protected:
    Control(QWidget* parent, const QString& name)
        : Widget(parent)
    {
        this->setObjectName(name);
        this->setMouseTracking(true);
    }

    Control(QWidget* parent, const QString& name, Twips place)
        : Control(parent, name)
    {
        this->setGeometry(place.toPixels());
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        Widget::mouseMoveEvent(event);
        event->accept();
        emit static_cast<Self*>(this)->MouseMove();
    }
};
