// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control.h"

#include <QImage>
#include <QWidget>

// A picture on a window, stretched to the control's size, that answers the mouse. It can wear
// the desktop's fixed single border, as a picture button does while it is held down.
class Picture : public Control<Picture, QWidget> {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name, Twips place);

    // A null image shows no picture.
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    bool hasBorder() const { return m_border; }
    void setBorder(bool border);

signals:
    void MouseDown();
    void Click();
    void MouseMove();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    // Stretched at the first paint, so that a repaint does not scale a large photograph again.
    QImage m_stretched;
    bool m_border = false;
};
