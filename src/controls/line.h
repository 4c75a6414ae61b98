// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLine>
#include <QWidget>

// A straight line between two points given in twips of the window. The control spans the
// box around its two ends, widened by half its width; the mouse passes through it.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QString& name, QLine endsInTwips, int width = 1);

    QLine ends() const { return m_ends; }
    void setEnds(QLine endsInTwips);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int width() const { return m_width; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void placeAroundEnds();

    QLine m_ends;
    int m_width;
    QColor m_color;
};
