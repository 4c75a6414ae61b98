#include "support/test_program.h"

#include "startup/frmInicio.h"

#include <QDir>

TestProgram::TestProgram(const QUrl& helpSite)
{
    Services services;
    auto fakeMessages = std::make_unique<FakeMessageBoxes>();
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
    services.messages = std::move(fakeMessages);
    services.random = std::move(fakeRandom);
    services.sound = std::move(fakeSound);
    services.network = std::move(fakeNetwork);
    services.browser = std::move(fakeBrowser);
    services.about = std::move(fakeAbout);
    services.settingsPath = folder.filePath("Trelquin.txt");
    services.helpSite = helpSite;
    services.homeFolder = folder.filePath("home");
    QDir().mkpath(services.homeFolder);
    services.quit = [this] { ++quitCalls; };
    program = std::make_unique<Program>(std::move(services));
}

void TestProgram::giveDefaultNames()
{
    frmInicio(*program).Form_Load();
}
