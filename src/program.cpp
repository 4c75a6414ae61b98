#include "program.h"

#include "controls/fonts.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

Services Services::desktop()
{
    Services services;
    services.messages = std::make_unique<DesktopMessageBoxes>();
    services.random = std::make_unique<SystemRandom>();
    services.sound = std::make_unique<SilentPlayer>();
    services.settingsPath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                            + "/Trelquin.txt";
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
}

Program::~Program()
{
    for (auto& [meta, form] : m_forms)
        delete form.data();
}

void Program::forget(Form* form)
{
    for (auto it = m_forms.begin(); it != m_forms.end(); ++it) {
        if (it->second == form) {
            m_forms.erase(it);
            break;
        }
    }
    form->hide();
    form->deleteLater();
    if (m_forms.empty())
        m_services.quit();
}

void Program::endProgram()
{
    auto forms = std::move(m_forms);
    m_forms.clear();
    for (auto& [meta, form] : forms) {
        if (form) {
            form->hide();
            form->deleteLater();
        }
    }
    m_services.quit();
}
