#include "controls/frame.h"

#include <QMouseEvent>

Frame::Frame(QWidget* parent, const QString& name, Twips place, const QColor& backColor)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(place.toPixels());
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, backColor);
    setPalette(p);
}

void Frame::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseMove();
}
