// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"

#include "board/cell_look.h"
#include "program.h"

#include <array>

namespace {

// The status line's two captions that animate, each a cycle of four. "Nuevo juego" and a
// game's hand-over write the last, full form; the animation shows the bare word next.
using StatusCycle = std::array<const char*, 4>;
const StatusCycle NuevoJuegoCycle = {"NUEVO JUEGO", "NUEVO JUEGO >", "NUEVO JUEGO >>", "NUEVO JUEGO >>>"};
const StatusCycle JugandoCycle = {"JUGANDO", "JUGANDO.", "JUGANDO..", "JUGANDO..."};

// The caption one tick later: one step along its cycle while animated, else its full form.
// A caption of neither cycle ("¡SALVADO!", "¡MUERTO!") stays as it is.
QString nextStatus(const QString& caption, bool animated)
{
    for (const StatusCycle& cycle : {NuevoJuegoCycle, JugandoCycle}) {
        for (size_t step = 0; step < cycle.size(); ++step) {
            if (caption == QLatin1String(cycle[step]))
                return QString(cycle[animated ? (step + 1) % cycle.size() : cycle.size() - 1]);
        }
    }
    return caption;
}

}

void frmTrqMV::tmrDiseño_Timer()
{
    const auto& vars = program().vars;
    const CellFlags flags = CellFlags::of(vars);
    // Hidden cells too, so that a cell revealed later shows the style at once.
    for (int i = 1; i <= LetterCells; ++i) {
        const CellLook look = cellLook(vars.DesignStyle, flags, i, CellSurface::Board);
        lblLetter[i]->setBackColor(look.back);
        lblLetter[i]->setOpaque(look.opaque);
        lblLetter[i]->setForeColor(look.letters);
        lnLetter[i]->setColor(look.underline);
    }
}

void frmTrqMV::Pasos()
{
    const auto& vars = program().vars;
    if (!vars.ShowSteps) {
        for (Shape* frame : {shpPaso1, shpPaso3, shpPaso4})
            frame->hide();
        return;
    }
    // While the theme is typed no frame points anywhere new: the last one stays.
    if (vars.Paso == PasoTema)
        return;
    const std::pair<Shape*, Integer> frames[] = {{shpPaso1, PasoJugar}, {shpPaso3, PasoLetra}, {shpPaso4, PasoAceptar}};
    for (const auto& [frame, paso] : frames)
        frame->setVisible(vars.Paso == paso);
}

void frmTrqMV::tmrSusp_Timer()
{
    lblGame->setCaption(nextStatus(lblGame->caption(), program().vars.AnimatedStatus));
}
