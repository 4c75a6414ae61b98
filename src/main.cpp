#include "program.h"
#include "startup/frmInicio.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setApplicationName("Trelquin Mirvane");
    // Message boxes wear the program's icon as its windows do.
    QApplication::setWindowIcon(QIcon(":/icon.png"));
    // The program ends when its last window unloads, not when the last visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);

    QTranslator qtSpanish;
    if (qtSpanish.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtSpanish);

    Program program;
    program.form<frmInicio>()->show();
    return app.exec();
}
