// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_site.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

class TestHelpSite : public QObject {
    Q_OBJECT
private slots:
    void configuredSite_data();
    void configuredSite();
    void builtGameFindsItsPage();
};

void TestHelpSite::configuredSite_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QUrl>("expected");

    QTest::newRow("a site ending in a slash") << "https://ayuda.example.org/juegos/"
                                              << QUrl("https://ayuda.example.org/juegos/trqen-mv-help.html");
    QTest::newRow("a site keeps its last folder") << "https://ayuda.example.org/juegos"
                                                  << QUrl("https://ayuda.example.org/juegos/trqen-mv-help.html");
    QTest::newRow("a host alone") << "https://ayuda.example.org" << QUrl("https://ayuda.example.org/trqen-mv-help.html");
}

void TestHelpSite::configuredSite()
{
    // A configured site holds the help page at its root, wherever the program runs from.
    QFETCH(QString, configured);
    QFETCH(QUrl, expected);

    QCOMPARE(helpPage(findHelpSite(configured, BUILT_PROGRAM_FOLDER)), expected);
}

void TestHelpSite::builtGameFindsItsPage()
{
    // The game run from its build folder opens the copy of the page that the build put where
    // an install puts it, relative to the program, by a plain path.
    const QUrl page = helpPage(findHelpSite("", BUILT_PROGRAM_FOLDER));

    QVERIFY(page.isLocalFile());
    const QString path = page.toLocalFile();
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    QCOMPARE(path, QDir::cleanPath(path));
}

QTEST_GUILESS_MAIN(TestHelpSite)
#include "tst_help_site.moc"
