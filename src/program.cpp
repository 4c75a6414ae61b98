// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "build_settings.h"
#include "controls/fonts.h"
#include "platform/help_site.h"
#include "platform/pulse_player.h"
#include "state/settings_file.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

Services Services::desktop()
{
    Services services;
    services.messages = std::make_unique<DesktopMessageBoxes>();
    services.random = std::make_unique<SystemRandom>();
    services.sound = std::make_unique<PulsePlayer>();
    services.network = std::make_unique<InterfaceNetworkTest>();
    services.browser = std::make_unique<DesktopBrowser>();
    services.about = std::make_unique<DesktopAboutBox>();
    services.settingsPath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                            + "/Trelquin.txt";
    services.helpSite = findHelpSite(ConfiguredHelpSite, QCoreApplication::applicationDirPath());
    services.homeFolder = QDir::homePath();
    services.quit = [] { QCoreApplication::quit(); };
    return services;
}

Program::Program(Services services)
    : m_services(std::move(services))
    , vars(SettingsStore{m_services.settingsPath, [this] {
        messages().information(QApplication::activeWindow(), "No se pudo guardar, intente más tarde");
    }})
{
    Fonts::installSubstitutes();
    // At start-up, before the main window's load first reads the settings.
    removeLeftoverSaves(m_services.settingsPath);
}

Program::~Program()
{
    // Deleted directly, since the event loop that deleteLater needs may have ended; a window
    // already gone reads as null, which delete ignores.
    for (auto& [meta, form] : m_forms)
        delete form.data();
}

void Program::forget(Form* form)
{
    // Searched by pointer, as the map is keyed by class. The entry goes first, so form() called
    // from here on builds a fresh window.
    for (auto it = m_forms.begin(); it != m_forms.end(); ++it) {
        if (it->second == form) {
            m_forms.erase(it);
            break;
        }
    }
    form->hide();
    // Deferred, because this runs inside the window's own Unloaded signal and its code is still on
    // the stack.
    form->deleteLater();
    if (m_forms.empty() && m_switching == 0)
        m_services.quit();
}

void Program::switchWindows(const std::function<void()>& steps)
{
    // A count rather than a flag: with nested calls it goes 1, 2, 1, 0, and only the outermost may
    // quit.
    ++m_switching;
    steps();
    --m_switching;
    if (m_forms.empty() && m_switching == 0)
        m_services.quit();
}

void Program::endProgram()
{
    // Emptied before the loop, so a window created or forgotten during the shutdown cannot change
    // the map being walked.
    auto forms = std::move(m_forms);
    m_forms.clear();
    for (auto& [meta, form] : forms) {
        if (form) {
            form->shutDown();
            form->hide();
            form->deleteLater();
        }
    }
    m_services.quit();
}
