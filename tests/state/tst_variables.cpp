// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/phrase_rules.h"
#include "support/test_program.h"

#include <QTest>

class TestVariables : public QObject {
    Q_OBJECT
private slots:
    void everythingStartsEmpty();
    void flagsHoldMinusOneAndZero();
    void wordLimitsAreSet();
    void allowedPhraseCharacters_data();
    void allowedPhraseCharacters();
    void upperCasingKeepsOneCharacterForOne_data();
    void upperCasingKeepsOneCharacterForOne();
};

void TestVariables::everythingStartsEmpty()
{
    // Nothing gives the shared variables a value until the windows that own them do.
    TestProgram test;
    const auto& vars = test.vars();
    QVERIFY(vars.Phrase.isEmpty());
    QCOMPARE(vars.Paso, Integer(0));
    QCOMPARE(vars.PlayerCount, Integer(0));
    QCOMPARE(vars.CurrentPlayer, Integer(0));
    QCOMPARE(vars.ThemeIndex, Integer(0));
    QCOMPARE(vars.DesignStyle, StyleLibre);
    for (Flag flag : {vars.FriendsMode, vars.SoundsOn, vars.ShowSteps, vars.AutoWord, vars.BackToMenu})
        QCOMPARE(flag.raw(), qint16(0));
    for (int i = 1; i <= PlayerSlots; ++i)
        QVERIFY(vars.PlayerName[i].isEmpty());
    for (int i = 1; i <= ThemeSlots; ++i)
        QVERIFY(test.words().ThemeName[i].isEmpty() && test.words().ThemeWord[i].isEmpty());
    QCOMPARE(test.words().ThemeCount, Integer(0));
}

void TestVariables::flagsHoldMinusOneAndZero()
{
    // A flag is -1 or 0 and nothing else, whatever tests it.
    QCOMPARE(Flag(true).raw(), qint16(-1));
    QCOMPARE(Flag(false).raw(), qint16(0));
    QVERIFY(Flag(true));
    QVERIFY(!Flag(false));
}

void TestVariables::wordLimitsAreSet()
{
    // The draws need factor 40 (indexes 0 to 19) and the settings read compares themes with 20.
    TestProgram test;
    test.words().SetWordLimits();
    QCOMPARE(test.words().WordDrawFactor, Integer(40));
    QCOMPARE(test.words().ThemeDrawFactor, Integer(40));
    QCOMPARE(test.words().ThemeCount, Integer(20));
}

void TestVariables::allowedPhraseCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("digits, capitals, Ñ and the blank") << "0123456789 ABCDEFGHIJKLMNÑOPQRSTUVWXYZ" << true;
    QTest::newRow("the empty text") << "" << true;
    QTest::newRow("a small letter") << "a" << false;
    QTest::newRow("a small ñ") << "ñ" << false;
    QTest::newRow("an accented capital") << "Á" << false;
    QTest::newRow("a capital with diaeresis") << "Ü" << false;
    QTest::newRow("a symbol") << "!" << false;
    QTest::newRow("a control character") << "\t" << false;
}

void TestVariables::allowedPhraseCharacters()
{
    // A phrase and a whole-phrase guess may hold only these 38 characters once upper-cased.
    QFETCH(QString, text);
    QFETCH(bool, allowed);
    QCOMPARE(PhraseRules::consistsOfAllowedCharacters(text), allowed);
}

void TestVariables::upperCasingKeepsOneCharacterForOne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::newRow("small letters") << "la casa" << "LA CASA";
    QTest::newRow("ñ gives Ñ") << "ñ" << "Ñ";
    QTest::newRow("á gives Á") << "á" << "Á";
    QTest::newRow("ß stays one character") << "ß" << "ß";
}

void TestVariables::upperCasingKeepsOneCharacterForOne()
{
    // Upper-casing turns each character into one capital, so lengths and positions hold.
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QCOMPARE(upperCased(text), upper);
}

QTEST_GUILESS_MAIN(TestVariables)
#include "tst_variables.moc"
