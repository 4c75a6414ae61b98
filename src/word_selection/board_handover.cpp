#include "word_selection/board_handover.h"

#include "board/frmTrqMV.h"
#include "program.h"

#include <QApplication>

namespace BoardHandover {

void storePhrase(Program& program, const QString& phrase)
{
    auto& vars = program.vars;
    const auto blanks = phrase.count(u' ');
    vars.PhraseLength = Integer(phrase.size());
    vars.Phrase = phrase;
    vars.LettersToFind = Integer(vars.PhraseLength - blanks);
}

void startGame(Program& program)
{
    auto& vars = program.vars;
    frmTrqMV* board = program.form<frmTrqMV>();
    board->cmdGame->setText("NUEVO JUEGO");
    board->lblGame->setCaption("JUGANDO...");
    board->txtLetter->setEnabled(true);
    board->cmdMore->setEnabled(true);
    board->lblTheme->setCaption(vars.ThemeCaption);
    if (vars.SoundsOn)
        board->tmrSound[2]->setEnabled(true);
    board->txtTheme->hide();
    board->mnuMenuNew->setEnabled(true);
    program.keyboard().showKeyFrame(true);
    vars.Paso = PasoLetra;
}

void noteDrawnTheme(Program& program)
{
    auto& vars = program.vars;
    vars.LastTheme = vars.ThemeCaption;
    if (vars.LastTheme == vars.PreviousTheme)
        vars.AutoWord = true;
    else
        vars.PreviousTheme = vars.LastTheme;
}

void returnToBoard(Program& program)
{
    frmTrqMV* board = program.form<frmTrqMV>();
    board->setEnabled(true);
    board->activateWindow();
}

bool automaticPressAllowed()
{
    return QApplication::activeModalWidget() == nullptr;
}

}
