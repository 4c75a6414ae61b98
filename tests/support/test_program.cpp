#include "support/test_program.h"

#include <QDir>

TestProgram::TestProgram()
{
    Services services;
    auto fakeMessages = std::make_unique<FakeMessageBoxes>();
    auto fakeRandom = std::make_unique<ScriptedRandom>();
    auto fakeSound = std::make_unique<RecordingPlayer>();
    messages = fakeMessages.get();
    random = fakeRandom.get();
    sound = fakeSound.get();
    services.messages = std::move(fakeMessages);
    services.random = std::move(fakeRandom);
    services.sound = std::move(fakeSound);
    services.settingsPath = folder.filePath("Trelquin.txt");
    services.homeFolder = folder.filePath("home");
    QDir().mkpath(services.homeFolder);
    services.quit = [this] { ++quitCalls; };
    program = std::make_unique<Program>(std::move(services));
}
