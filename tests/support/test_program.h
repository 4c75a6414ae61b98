// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "program.h"
#include "support/fakes.h"

#include <QTemporaryDir>

#include <memory>

// A fresh program for one test: fake message boxes, random numbers, network, browser and
// about box, and a settings file and a home folder in a folder of its own that disappears
// with the fixture. The help lies on a web site unless the test names another.
struct TestProgram {
    // The message boxes: fakes that script the answers, or the desktop's own, for what a box
    // does to the windows around it; messages is null with those.
    enum class Boxes { Fake, Desktop };

    inline static const QUrl HelpSite{"https://ayuda.example.org/trelquin"};

    explicit TestProgram(Boxes boxes = Boxes::Fake, const QUrl& helpSite = HelpSite);

    QTemporaryDir folder;
    FakeMessageBoxes* messages;
    ScriptedRandom* random;
    RecordingPlayer* sound;
    FakeNetwork* network;
    RecordingBrowser* browser;
    RecordingAboutBox* about;
    int quitCalls = 0;
    std::unique_ptr<Program> program;

    // The nine default names, "Jugador 1" to "Jugador 9", given by the splash's own load as at
    // every start; the splash itself is neither shown nor left behind.
    void giveDefaultNames();

    QString settingsPath() const { return program->settingsPath(); }
    QString homeFolder() const { return program->homeFolder(); }
    basVariables& vars() { return program->vars; }
    basWords& words() { return program->words; }
};
