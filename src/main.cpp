#include "board/frmTrqMV.h"
#include "program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setApplicationName("Trelquin Mirvane");
    QApplication::setWindowIcon(QIcon(":/icon.png"));
    // The program ends when its last window unloads, not when the last visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);

    QTranslator qtSpanish;
    if (qtSpanish.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtSpanish);

    Program program;
    // One player alone, until the start-up windows choose the players.
    auto& vars = program.vars;
    for (int i = 1; i <= PlayerSlots; ++i)
        vars.PlayerName[i] = QString("Jugador %1").arg(i);
    vars.PlayerCount = vars.ChosenPlayerCount = 1;
    vars.CurrentPlayer = 1;
    program.form<frmTrqMV>()->show();
    return app.exec();
}
