// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_program.h"

#include "startup/frmInicio.h"

#include <QDir>

// Builds a set of services from fakes, keeps a plain pointer to each fake before its unique_ptr is
// moved away, and hands the set to a new Program. A test scripts and reads the fakes through those
// pointers, which own nothing, while the program works with the same objects.
TestProgram::TestProgram(Boxes boxes, const QUrl& helpSite)
{
    Services services;
    auto fakeMessages = boxes == Boxes::Fake ? std::make_unique<FakeMessageBoxes>() : nullptr;
    auto fakeRandom = std::make_unique<ScriptedRandom>();
    auto fakeSound = std::make_unique<RecordingPlayer>();
    auto fakeNetwork = std::make_unique<FakeNetwork>();
    auto fakeBrowser = std::make_unique<RecordingBrowser>();
    auto fakeAbout = std::make_unique<RecordingAboutBox>();
    messages = fakeMessages.get();
    random = fakeRandom.get();
    sound = fakeSound.get();
    network = fakeNetwork.get();
    browser = fakeBrowser.get();
    about = fakeAbout.get();
    if (fakeMessages)
        services.messages = std::move(fakeMessages);
    else
        services.messages = std::make_unique<DesktopMessageBoxes>();
    services.random = std::move(fakeRandom);
    services.sound = std::move(fakeSound);
    services.network = std::move(fakeNetwork);
    services.browser = std::move(fakeBrowser);
    services.about = std::move(fakeAbout);
    // Just a path: no settings file is made here, unlike the home folder below.
    services.settingsPath = folder.filePath("Trelquin.txt");
    services.helpSite = helpSite;
    services.homeFolder = folder.filePath("home");
    QDir().mkpath(services.homeFolder);
    // Counts the request instead of ending the test process; the captured pointer ties the fixture
    // to its place in memory.
    services.quit = [this] { ++quitCalls; };
    program = std::make_unique<Program>(std::move(services));
}

void TestProgram::giveDefaultNames()
{
    // The form is a temporary, destroyed at the end of this statement; the names stay behind in
    // the program.
    frmInicio(*program).Form_Load();
}
