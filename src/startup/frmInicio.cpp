// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/frmInicio.h"

#include "controls/colors.h"
#include "controls/fonts.h"
#include "platform/raw_picture.h"
#include "program.h"
#include "startup/frmMenu.h"

#include <QLabel>
#include <QProgressBar>

namespace {

// Has to divide the bar's range of 100 exactly. QProgressBar ignores a value above its maximum, so
// a step of 30 would stick at 90 and the menu would never open.
constexpr int BarStep = 5;
constexpr int TicksOfPause = 3;

Label* title(QWidget* parent, const QString& name, Twips place, const QString& caption, double points)
{
    auto* label = new Label(parent, name, place, caption);
    label->setOpaque(false);
    label->setFont(Fonts::rounded(points));
    return label;
}

}

frmInicio::frmInicio(Program& program)
    : GameWindow(program, "frmInicio", QSize(3735, 3975))
{
    setWindowTitle("Inicio");
    // A splash: no border, no title bar and no entry in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    ClientArea* area = client();
    area->setBackColor(RGB(192, 192, 192));

    // Siblings made later are stacked on top, so the logo comes before the titles that lie over
    // its lower edge.
    ImageLogo = new QLabel(area);
    ImageLogo->setObjectName("ImageLogo");
    ImageLogo->setGeometry(Twips{0, 0, 3735, 3495}.toPixels());
    // A null image gives a null pixmap, and the splash then shows without its logo.
    ImageLogo->setPixmap(QPixmap::fromImage(rawPicture(":/logo.argb32")));
    ImageLogo->setScaledContents(true);

    Label1 = title(area, "Label1", {120, 3180, 3255, 255}, "TRELQUIN MIRVANE", 12);
    Label2 = title(area, "Label2", {3360, 3120, 255, 375}, "4", 15.75);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);

    Shape1 = new Shape(area, "Shape1", {0, 3480, 3735, 495});
    Shape1->setFillColor(Colors::WindowFace);

    ProgressBar1 = new QProgressBar(area);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(Twips{60, 3540, 3615, 375}.toPixels());
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Timer1 = new Timer(this, "Timer1", 75, true);
    connect(Timer1, &Timer::tick, this, &frmInicio::Timer1_Timer);
}

void frmInicio::Form_Load()
{
    auto& vars = program().vars;
    // Slots count from 1; element 0 is left alone.
    for (int i = 1; i <= PlayerSlots; ++i)
        vars.PlayerName[i] = defaultPlayerName(i);
}

void frmInicio::Form_Unload(bool&)
{
    // The window lives on until its deferred deletion, and a tick could still reach it in that
    // time.
    Timer1->setEnabled(false);
}

void frmInicio::Timer1_Timer()
{
    // Ticks 1 to 20 take the bar from 0 to 100; ticks 21 to 23 find it full and raise the count to
    // 3, so the menu opens on the 23rd.
    if (ProgressBar1->value() != ProgressBar1->maximum())
        ProgressBar1->setValue(ProgressBar1->value() + BarStep);
    else
        ++m_ticksAtFull;
    if (m_ticksAtFull == TicksOfPause) {
        // The menu comes up first: the program ends when its last window goes.
        program().form<frmMenu>()->show();
        unload();
    }
}
