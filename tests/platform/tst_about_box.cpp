// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/about_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    void showsItsTexts();
};

void TestAboutBox::showsItsTexts()
{
    // The about box is modal and shows the program's name, the further text, the icon and an OK that closes it.
    const AboutText text{"Trelquin Mirvane", "Versión 4.1\nVelkor", QIcon(":/icon.png")};
    AboutDialog box(nullptr, text);

    QVERIFY(box.isModal());
    QCOMPARE(box.windowTitle(), QString("Acerca de Trelquin Mirvane"));
    QCOMPARE(box.findChild<QLabel*>("application")->text(), text.application);
    QCOMPARE(box.findChild<QLabel*>("further")->text(), text.further);
    QVERIFY(!box.findChild<QLabel*>("icon")->pixmap().isNull());

    box.show();
    QPushButton* ok = box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QCOMPARE(ok->text(), QString("Aceptar"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
