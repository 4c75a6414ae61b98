// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the settings file, read by the main window as at its load. Whatever the
// file holds, the read must come to an end with every setting in its range, and what a write
// then stores must read back as the same settings.

#include "board/frmTrqMV.h"
#include "program.h"
#include "state/settings_file.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Neither the read nor a write that succeeds shows a message.
class NoMessageBoxes : public MessageBoxes {
public:
    bool question(QWidget*, const QString&) override { std::abort(); }
    void warning(QWidget*, const QString&) override { std::abort(); }
    void information(QWidget*, const QString&) override { std::abort(); }
    void error(QWidget*, const QString&) override { std::abort(); }
};

// One board for every input: building a window per input would leave little time to fuzz.
struct Game {
    QTemporaryDir folder;
    Program program;
    frmTrqMV board{program};

    Game()
        : program(services(folder.filePath("Trelquin.txt")))
    {
        program.words.SetWordLimits();
    }

    static Services services(const QString& settingsPath)
    {
        Services services;
        services.messages = std::make_unique<NoMessageBoxes>();
        services.random = std::make_unique<SystemRandom>();
        services.settingsPath = settingsPath;
        services.quit = [] {};
        return services;
    }

    // Every setting at its value when the program starts, as before a first read.
    void startAfresh()
    {
        basVariables& vars = program.vars;
        vars.BackPicturePath.clear();
        vars.BrowseFolder.clear();
        vars.DesignStyle = StyleLibre;
        vars.ThemeIndex = 0;
        for (Flag basVariables::* flag : FlagLines)
            vars.*flag = false;
        for (int line = 3; line <= SettingsLineCount; ++line)
            vars.ConfLine[line].clear();
    }
};

Game* game;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Settings {
    QString picture, folder;
    Integer style, theme;
    QList<qint16> flags;
    bool operator==(const Settings&) const = default;
};

Settings settingsOf(const basVariables& vars)
{
    Settings settings{vars.BackPicturePath, vars.BrowseFolder, vars.DesignStyle, vars.ThemeIndex, {}};
    for (Flag basVariables::* flag : FlagLines)
        settings.flags.append((vars.*flag).raw());
    return settings;
}

bool readSettings()
{
    const bool succeeded = game->board.readSettings();
    check(game->board.List1->count() <= SettingsLineCount);
    return succeeded;
}

}

// Qt's font database holds fontconfig's data until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    game = new Game;
    std::atexit([] { delete game; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    game->startAfresh();
    {
        QFile file(game->program.settingsPath());
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }

    const bool succeeded = readSettings();
    basVariables& vars = game->program.vars;
    const Settings read = settingsOf(vars);
    check(read.style >= StyleLibre && read.style <= StyleNegro);
    check(read.theme >= 0 && read.theme <= game->program.words.ThemeCount);
    for (qint16 flag : read.flags)
        check(flag == -1 || flag == 0);
    if (succeeded) {
        // Only a number on line 11 lets the read succeed, and one in range is the theme.
        bool isNumber = false;
        const int theme = vars.ConfLine[11].toInt(&isNumber);
        check(!vars.ConfLine[11].isEmpty());
        if (isNumber && theme >= 0 && theme <= game->program.words.ThemeCount)
            check(read.theme == theme);
    }

    vars.ConfSave();
    readSettings();
    check(settingsOf(vars) == read);
    return 0;
}
