// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control.h"

#include <QWidget>

// A caption on a window, opaque or transparent, that answers clicks and mouse moves.
// Text is always shown as plain text: names and themes typed by players never render markup.
class Label : public Control<Label, QWidget> {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, Twips place, const QString& caption = {});

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& color);
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    void setAlignment(Qt::Alignment alignment);
    // The desktop's fixed single border, a sunken edge inside the label's box.
    bool hasBorder() const { return m_border; }
    void setBorder(bool border);
    void setPlace(Twips place) { setGeometry(place.toPixels()); }

signals:
    // A press of any mouse button on the label.
    void MouseDown();
    void Click();
    void DblClick();
    void MouseMove();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    QColor m_backColor;
    QColor m_foreColor;
    bool m_opaque = true;
    bool m_border = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_releaseEndsDoubleClick = false;
};
