// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/form.h"
#include "controls/message_boxes.h"
#include "platform/about_box.h"
#include "platform/browser.h"
#include "platform/network_test.h"
#include "platform/random_source.h"
#include "platform/sound_player.h"
#include "state/basVariables.h"
#include "state/basWords.h"

#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <unordered_map>

// What the program needs of the desktop; tests hand in fakes.
struct Services {
    std::unique_ptr<MessageBoxes> messages;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<SoundPlayer> sound;
    std::unique_ptr<NetworkTest> network;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<AboutBox> about;
    QString settingsPath;
    // The folder or web address at whose root the help page lies.
    QUrl helpSite;
    // The folder that the picture browser opens when no other is remembered.
    QString homeFolder;
    std::function<void()> quit;

    static Services desktop();
};

// The running game: the shared variables, the desktop services and every window. A window
// is created hidden, with its Load run, the first time anything touches it, and forgotten at
// its unload, so that the next touch loads a fresh one.
class Program {
public:
    explicit Program(Services services = Services::desktop());
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

private:
    // First, as the shared variables' settings store uses them.
    Services m_services;

public:
    basVariables vars;
    basWords words{vars};

    MessageBoxes& messages() const { return *m_services.messages; }
    RandomSource& random() const { return *m_services.random; }
    SoundPlayer& sound() const { return *m_services.sound; }
    NetworkTest& network() const { return *m_services.network; }
    Browser& browser() const { return *m_services.browser; }
    AboutBox& about() const { return *m_services.about; }
    const QString& settingsPath() const { return m_services.settingsPath; }
    const QUrl& helpSite() const { return m_services.helpSite; }
    const QString& homeFolder() const { return m_services.homeFolder; }

    template <class F>
    F* form()
    {
        if (F* loaded = loadedForm<F>())
            return loaded;
        auto* created = new F(*this);
        m_forms[&F::staticMetaObject] = created;
        QObject::connect(created, &Form::Unloaded, created, [this](Form* form) { forget(form); });
        created->Form_Load();
        return created;
    }

    // The window when it is loaded; nullptr otherwise. Touches nothing.
    template <class F>
    F* loadedForm() const
    {
        const auto found = m_forms.find(&F::staticMetaObject);
        return found == m_forms.end() ? nullptr : static_cast<F*>(found->second.data());
    }

    // Ends the program at once: every window goes, none runs its closing steps, and nothing in
    // them runs any more, not even a timer's tick.
    void endProgram();

    // Runs steps that unload windows before they load the next one: the program goes on while
    // none is loaded in between, and ends after the steps only when none is left.
    void switchWindows(const std::function<void()>& steps);

private:
    // A window at its unload. The program ends when no window is left.
    void forget(Form* form);

    int m_switching = 0;
    std::unordered_map<const QMetaObject*, QPointer<Form>> m_forms;
};
