// SPDX-License-Identifier: GPL-3.0-or-later
#include "build_settings.h"
#include "platform/display_platform.h"
#include "platform/raw_picture.h"
#include "program.h"
#include "startup/frmInicio.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    std::vector<char*> arguments = argumentsWithDisplayPlatform(argc, argv, qgetenv("QT_QPA_PLATFORM"));
    int argumentCount = int(arguments.size()) - 1;
    QApplication app(argumentCount, arguments.data());
    QApplication::setStyle("Fusion");
    QApplication::setApplicationName("Trelquin Mirvane");
    QApplication::setApplicationVersion(ProgramVersion);
    // The desktop finds the menu entry, and with it the name and icon, by this name. No display
    // name is set: Qt would append it to every window's title ("TECLADO: — Trelquin Mirvane").
    QGuiApplication::setDesktopFileName(DesktopFileName);
    // Message boxes wear the program's icon as its windows do.
    QApplication::setWindowIcon(QPixmap::fromImage(rawPicture(":/icon.argb32")));
    // The program ends when its last window unloads, not when the last visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);

    QTranslator qtSpanish;
    if (qtSpanish.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtSpanish);

    Program program;
    program.form<frmInicio>()->show();
    return app.exec();
}
