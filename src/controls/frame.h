#pragma once

#include "controls/twips.h"

#include <QWidget>

// A plain container that groups controls and hides or shows them together.
class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, Twips place, const QColor& backColor);

signals:
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
