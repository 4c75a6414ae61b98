// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/twips.h"

#include <QWidget>

// A rectangle or a circle drawn on a window. The mouse passes through it to the window.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle };

    Shape(QWidget* parent, const QString& name, Twips place, Kind kind = Kind::Rectangle);

    // An invalid colour leaves the inside transparent.
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    // Drawn in merge mode: the fill and the border are OR-ed with the pixels already on the
    // window below instead of covering them, so a black border leaves them as they are.
    void setMergeMode(bool merge);
    void setPlace(Twips place) { setGeometry(place.toPixels()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind m_kind;
    QColor m_fillColor;
    QColor m_borderColor;
    int m_borderWidth = 1;
    bool m_mergeMode = false;
};
