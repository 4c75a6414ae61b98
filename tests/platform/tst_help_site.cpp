#include "platform/help_site.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestHelpSite : public QObject {
    Q_OBJECT
private slots:
    void whereTheHelpLives_data();
    void whereTheHelpLives();
};

void TestHelpSite::whereTheHelpLives_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<bool>("pageInstalled");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a configured site ending in a slash") << "https://ayuda.example.org/juegos/" << true
                                                         << "https://ayuda.example.org/juegos/trqen-mv-help.html";
    QTest::newRow("a configured site keeps its last folder") << "https://ayuda.example.org/juegos" << true
                                                             << "https://ayuda.example.org/juegos/trqen-mv-help.html";
    QTest::newRow("a configured host alone") << "https://ayuda.example.org" << false
                                             << "https://ayuda.example.org/trqen-mv-help.html";
    QTest::newRow("no site: the installed page") << "" << true << "installed/trqen-mv-help.html";
    QTest::newRow("no site, nothing installed: the source tree's page") << "" << false << "source/trqen-mv-help.html";
}

void TestHelpSite::whereTheHelpLives()
{
    // The help page sits at the root of the configured site, else of the folder that holds the installed page.
    QFETCH(QString, configured);
    QFETCH(bool, pageInstalled);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QString installed = root.filePath("installed");
    const QString source = root.filePath("source");
    QVERIFY(QDir().mkpath(installed));
    if (pageInstalled) {
        QFile page(QDir(installed).filePath(HelpPageName));
        QVERIFY(page.open(QIODevice::WriteOnly));
    }

    const QUrl page = helpPage(findHelpSite(configured, installed, source));

    if (configured.isEmpty())
        QCOMPARE(page, QUrl::fromLocalFile(root.filePath(expected)));
    else
        QCOMPARE(page, QUrl(expected));
}

QTEST_GUILESS_MAIN(TestHelpSite)
#include "tst_help_site.moc"
