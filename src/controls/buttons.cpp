#include "controls/buttons.h"

#include <QMouseEvent>

namespace {

template <class Widget>
void setPaletteColor(Widget* widget, QPalette::ColorRole role, const QColor& color)
{
    if (widget->palette().color(role) == color)
        return;
    QPalette p = widget->palette();
    p.setColor(role, color);
    widget->setPalette(p);
}

}

PushButton::PushButton(QWidget* parent, const QString& name, Twips place, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setGeometry(place.toPixels());
    setMouseTracking(true);
}

QColor PushButton::backColor() const
{
    return palette().color(QPalette::Button);
}

void PushButton::setBackColor(const QColor& color)
{
    setPaletteColor(this, QPalette::Button, color);
}

void PushButton::setForeColor(const QColor& color)
{
    setPaletteColor(this, QPalette::ButtonText, color);
}

void PushButton::setTip(const QString& tip)
{
    if (tip != toolTip())
        setToolTip(tip);
}

void PushButton::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    event->accept();
    emit MouseMove();
}

CheckBox::CheckBox(QWidget* parent, const QString& name, Twips place, const QString& caption)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
    setGeometry(place.toPixels());
    setMouseTracking(true);
    setAutoFillBackground(true);
    connect(this, &QCheckBox::toggled, this, &CheckBox::Click);
}

void CheckBox::setBackColor(const QColor& color)
{
    setPaletteColor(this, QPalette::Window, color);
}

void CheckBox::setTip(const QString& tip)
{
    if (tip != toolTip())
        setToolTip(tip);
}

void CheckBox::mouseMoveEvent(QMouseEvent* event)
{
    QCheckBox::mouseMoveEvent(event);
    event->accept();
    emit MouseMove();
}

OptionButton::OptionButton(QWidget* parent, const QString& name, Twips place, const QString& caption)
    : PushButton(parent, name, place, caption)
{
    setCheckable(true);
    setAutoExclusive(true);
    connect(this, &QPushButton::toggled, this, [this](bool chosen) {
        if (chosen)
            emit Click();
    });
}
