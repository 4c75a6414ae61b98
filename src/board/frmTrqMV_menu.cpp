// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"

#include "build_settings.h"
#include "controls/focus.h"
#include "designer/frmDiseno.h"
#include "platform/help_site.h"
#include "program.h"
#include "startup/frmMenu.h"
#include "startup/frmNames.h"

// The menu's commands, and the board's tabs and buttons that do what a menu command does.

namespace {

constexpr auto Maker = "Velkor";

}

void frmTrqMV::lblKey_Click()
{
    // "Mostrar teclado" is greyed exactly while the keyboard window shows.
    if (mnuKeyBoard->isEnabled())
        mnuKeyBoard_Click();
    else
        m_keyboard.takeFocus();
}

void frmTrqMV::lblTheme_Click()
{
    const auto& vars = program().vars;
    // Only the theme of a typed phrase can be retyped, and only while its game runs.
    if (vars.RandomWord || vars.Paso == PasoJugar)
        return;
    enterTheme(lblTheme->caption());
    txtTheme->show();
    giveFocus(txtTheme);
}

void frmTrqMV::mnuKeyBoard_Click()
{
    mnuKeyBoard->setEnabled(false);
    m_keyboard.showWindow();
}

void frmTrqMV::mnuMenuBack_Click()
{
    Program& game = program();
    game.switchWindows([this, &game] {
        // While the flag is up the board closes without its question, and the keyboard window
        // and the designer close without touching the board; the menu's load lowers it again.
        game.vars.BackToMenu = true;
        unload();
        m_keyboard.unloadWindow();
        if (frmDiseno* designer = game.loadedForm<frmDiseno>())
            designer->unload();
        game.form<frmMenu>()->show();
    });
}

void frmTrqMV::mnuMenuExit_Click()
{
    program().endProgram();
}

void frmTrqMV::toggleOption(MenuItem* item, Flag& flag)
{
    // The check mark decides, not the flag: a flag raised behind the mark's back is first ticked.
    const bool on = !item->isTicked();
    item->setTicked(on);
    flag = on;
    program().vars.ConfSave();
}

void frmTrqMV::mnuMenuLessons_Click() { toggleOption(mnuMenuLessons, program().vars.ShowSteps); }
void frmTrqMV::mnuMenuAuto_Click() { toggleOption(mnuMenuAuto, program().vars.AutoWord); }
void frmTrqMV::mnuMenuTime_Click() { toggleOption(mnuMenuTime, program().vars.AnimatedStatus); }

void frmTrqMV::mnuNames_Click()
{
    setEnabled(false);
    frmNames* names = program().form<frmNames>();
    openDialog(names);
    names->bringToFront();
}

void frmTrqMV::mnuMenuColors_Click()
{
    // Loaded when it is not open; when it is, it only comes to the front as it stands, also
    // from minimised.
    program().form<frmDiseno>()->bringToFront();
}

void frmTrqMV::mnuHelpAyuda_Click()
{
    const QUrl& site = program().helpSite();
    // Only a help site on the web needs the network; the page installed with the game opens offline.
    if (!site.isLocalFile() && !program().network().isNetworkAlive()) {
        program().messages().information(this, "Se requiere una conexión a Internet, intente más tarde.");
        return;
    }
    // The browser reports nothing back: a page that does not open fails silently.
    program().browser().open(helpPage(site));
}

void frmTrqMV::mnuHelpAbout_Click()
{
    program().about().show(this, {ProgramTitle, QString("Versión %1\n%2").arg(ProgramVersion, Maker), windowIcon()});
}
