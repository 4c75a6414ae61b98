// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_platform.h"

#include <QTest>

// Checks the argument list that argumentsWithDisplayPlatform builds from a command line and the
// value of a platform variable. Each data row gives both inputs and the whole list expected back;
// the test turns the row into a C-style argv, makes the call and compares what returns. The
// variable's value is passed as a parameter, so no row has to change the environment.
class TestDisplayPlatform : public QObject {
    Q_OBJECT
private slots:
    void whichPlatformQtIsAskedFor_data();
    void whichPlatformQtIsAskedFor();
};

void TestDisplayPlatform::whichPlatformQtIsAskedFor_data()
{
    QTest::addColumn<QByteArrayList>("given");
    QTest::addColumn<QByteArray>("platformVariable");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("no choice: X11 first, Wayland after")
        << QByteArrayList{"trelquin"} << QByteArray() << QByteArrayList{"trelquin", "-platform", "xcb;wayland"};
    // Unlike the null QByteArray() above, this one is empty but not null; both must lead to the
    // same added pair.
    QTest::newRow("an empty variable is no choice")
        << QByteArrayList{"trelquin"} << QByteArray("") << QByteArrayList{"trelquin", "-platform", "xcb;wayland"};
    QTest::newRow("Qt's other options pass through")
        << QByteArrayList{"trelquin", "-reverse"} << QByteArray()
        << QByteArrayList{"trelquin", "-reverse", "-platform", "xcb;wayland"};
    QTest::newRow("the user's variable is kept")
        << QByteArrayList{"trelquin"} << QByteArray("offscreen") << QByteArrayList{"trelquin"};
    QTest::newRow("the user's -platform is kept")
        << QByteArrayList{"trelquin", "-platform", "wayland"} << QByteArray()
        << QByteArrayList{"trelquin", "-platform", "wayland"};
    QTest::newRow("the user's --platform is kept")
        << QByteArrayList{"trelquin", "--platform", "wayland"} << QByteArray()
        << QByteArrayList{"trelquin", "--platform", "wayland"};
    // The first argument is the program's name, so only those after it can be a choice: one
    // "-platform" goes in, two come out.
    QTest::newRow("a program named -platform is no choice")
        << QByteArrayList{"-platform"} << QByteArray() << QByteArrayList{"-platform", "-platform", "xcb;wayland"};
}

void TestDisplayPlatform::whichPlatformQtIsAskedFor()
{
    // The game asks for X11 before Wayland unless the user named a platform.
    QFETCH(QByteArrayList, given);
    QFETCH(QByteArray, platformVariable);
    QFETCH(QByteArrayList, expected);
    std::vector<char*> argv;
    // By reference, because argv keeps pointers into these byte arrays: given must stay alive and
    // unchanged until the results are compared.
    for (QByteArray& argument : given)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const std::vector<char*> arguments = argumentsWithDisplayPlatform(int(given.size()), argv.data(), platformVariable);

    // Checked first, since a failed QCOMPARE leaves the function and the loop below stops only at
    // a null.
    QCOMPARE(arguments.back(), nullptr);
    QByteArrayList passed;
    for (auto argument = arguments.begin(); *argument; ++argument)
        passed.append(*argument);
    QCOMPARE(passed, expected);
}

QTEST_GUILESS_MAIN(TestDisplayPlatform)
#include "tst_display_platform.moc"
