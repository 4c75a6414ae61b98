// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/phrase_rules.h"
#include "state/word_bank.h"
#include "support/test_program.h"

#include <QMap>
#include <QSet>
#include <QTest>

using Place = QPair<int, int>; // theme, entry

// Checks the stored themes and entries against fixed facts, partly by walking the whole bank and
// partly by named samples. The walking tests read WordBank directly, while the loading tests go
// through a TestProgram: they set ThemeIndex, call the load and then look at the slots. Each test
// that needs program state builds its own fixture, so none depends on another having run. Qt Test
// pairs a slot with the one of the same name plus _data and runs it once for each row, so the two
// names must change together.
class TestWordBank : public QObject {
    Q_OBJECT

private slots:
    void everyEntryIsWellFormed();
    void themeNamesAreWellFormed();
    void onlyTwoEntriesLeaveThePhraseCharacters();
    void onlyPatioAndBanoStandInTwoThemes();
    void themeName_data();
    void themeName();
    void namedEntry_data();
    void namedEntry();
    void photographyEntryKeepsItsDoubleBlanks();
    void LoadThemeWords_data();
    void LoadThemeWords();
    void LoadThemeNamesStoresEveryName();
};

void TestWordBank::everyEntryIsWellFormed()
{
    // Every entry fits the board, has no blank at either end, and differs from its theme's others.
    int shortest = MaxPhraseLength, longest = 0;
    for (int theme = 1; theme <= WordBank::ThemeTotal; ++theme) {
        // Starts afresh for each theme, because a repeat is wrong only within one theme; "PATIO"
        // in themes 3 and 15 passes here.
        QSet<QString> seen;
        for (int place = 1; place <= WordBank::EntriesPerTheme; ++place) {
            const QString entry = WordBank::entry(theme, place);
            // Goes into the failure message, so that a failing entry is named as theme/place, for
            // instance 4/13.
            const QByteArray where = QByteArray::number(theme) + "/" + QByteArray::number(place);
            QVERIFY2(!entry.isEmpty(), where);
            QVERIFY2(!entry.startsWith(' ') && !entry.endsWith(' '), where);
            QVERIFY2(!seen.contains(entry), where);
            seen.insert(entry);
            // The two extremes start at the far ends, shortest at MaxPhraseLength and longest at
            // 0, so that the entries themselves pull them to their final values.
            shortest = std::min(shortest, int(entry.size()));
            longest = std::max(longest, int(entry.size()));
        }
    }
    // Exact bounds, so a new entry outside them fails here even if it is well formed. "HP" gives
    // the 2, and "ALICIA EN EL PAIS DE LAS MARAVILLAS" the 35: 29 letters and 6 blanks.
    QCOMPARE(shortest, 2);
    QCOMPARE(longest, 35);
}

void TestWordBank::themeNamesAreWellFormed()
{
    // The 20 names differ from one another and are 9 to 29 characters long.
    QSet<QString> seen;
    for (int theme = 1; theme <= WordBank::ThemeTotal; ++theme) {
        const QString name = WordBank::themeName(theme);
        // Both limits are reached: "PROFESION" has 9 characters and "ELEMENTOS O PARTE DE UNA
        // CASA" has 29.
        QVERIFY(name.size() >= 9 && name.size() <= 29);
        seen.insert(name);
    }
    // A set keeps equal names once, so a single duplicate would leave it one short of the total.
    QCOMPARE(seen.size(), WordBank::ThemeTotal);
}

void TestWordBank::onlyTwoEntriesLeaveThePhraseCharacters()
{
    // Only the two accented cartoons of theme 4 hold a character a typed phrase could not.
    QList<Place> outside;
    for (int theme = 1; theme <= WordBank::ThemeTotal; ++theme)
        for (int place = 1; place <= WordBank::EntriesPerTheme; ++place)
            if (!PhraseRules::consistsOfAllowedCharacters(WordBank::entry(theme, place)))
                outside.append({theme, place});
    // The list is compared in order, and the loops collect by theme and then by place, so the
    // expected places must stand in that order too. The characters that put them here are the Ó of
    // "LOS SUPERSÓNICOS" and the Á of "EL PÁJARO LOCO".
    QCOMPARE(outside, (QList<Place>{{4, 13}, {4, 16}}));
}

void TestWordBank::onlyPatioAndBanoStandInTwoThemes()
{
    // "PATIO" and "BAÑO" are the only entries found in more than one theme.
    QMap<QString, QList<Place>> places;
    // Groups the places by entry text. The map orders its keys, but each list keeps the order of
    // the walk, which is why the expected lists name the lower theme first.
    for (int theme = 1; theme <= WordBank::ThemeTotal; ++theme)
        for (int place = 1; place <= WordBank::EntriesPerTheme; ++place)
            places[WordBank::entry(theme, place)].append({theme, place});
    QMap<QString, QList<Place>> repeated;
    // Keeps the texts with two places or more. The later comparison covers texts and places alike,
    // so moving "BAÑO" within its theme fails as well as adding a third repeat.
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        if (it->size() > 1)
            repeated.insert(it.key(), *it);
    const QMap<QString, QList<Place>> expected{{"PATIO", {{3, 14}, {15, 15}}}, {"BAÑO", {{3, 17}, {15, 10}}}};
    QCOMPARE(repeated, expected);
}

void TestWordBank::themeName_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("name");
    QTest::newRow("first theme") << 1 << "COMIDA MEXICANA";
    QTest::newRow("name with a slash") << 3 << "ESCUELA U OBJETO DE S/CLASES";
    QTest::newRow("accented fable") << 5 << "CUENTO O FÁBULA";
    QTest::newRow("accented country") << 10 << "PAÍS DEL MUNDO";
    QTest::newRow("longest name") << 15 << "ELEMENTOS O PARTE DE UNA CASA";
    QTest::newRow("accented genre") << 17 << "GÉNERO MUSICAL";
    QTest::newRow("shortest name") << 19 << "PROFESION";
    QTest::newRow("last theme, accented") << 20 << "MATEMÁTICAS";
}

void TestWordBank::themeName()
{
    // Each theme carries its name exactly, accents and slash included.
    QFETCH(int, theme);
    QFETCH(QString, name);
    QCOMPARE(WordBank::themeName(theme), name);
}

void TestWordBank::namedEntry_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("entry");
    // These rows sample both ends of the bank, the accented and numbered entries, the longest and
    // shortest ones, and both places of each repeated text.
    QTest::newRow("first entry of the bank") << 1 << 1 << "CHALUPAS";
    QTest::newRow("PATIO at school") << 3 << 14 << "PATIO";
    QTest::newRow("BAÑO at school") << 3 << 17 << "BAÑO";
    QTest::newRow("accented O") << 4 << 13 << "LOS SUPERSÓNICOS";
    QTest::newRow("accented A") << 4 << 16 << "EL PÁJARO LOCO";
    QTest::newRow("digit 7") << 5 << 7 << "EL LOBO Y LOS 7 CABRITOS";
    QTest::newRow("digit 3") << 5 << 12 << "LOS 3 CERDITOS";
    QTest::newRow("longest entry") << 5 << 20 << "ALICIA EN EL PAIS DE LAS MARAVILLAS";
    QTest::newRow("KIWI") << 13 << 2 << "KIWI";
    QTest::newRow("COLIFLOR") << 13 << 14 << "COLIFLOR";
    QTest::newRow("CHICHAROS") << 13 << 19 << "CHICHAROS";
    QTest::newRow("shortest entry") << 14 << 18 << "HP";
    QTest::newRow("BAÑO at home") << 15 << 10 << "BAÑO";
    QTest::newRow("PATIO at home") << 15 << 15 << "PATIO";
    QTest::newRow("last entry of the bank") << 20 << 20 << "DIVISION";
}

void TestWordBank::namedEntry()
{
    // Loading a theme puts its entry k into slot k, exactly as stored.
    QFETCH(int, theme);
    QFETCH(int, place);
    QFETCH(QString, entry);
    TestProgram fixture;
    // The index must be set before the load, which takes its theme from there.
    fixture.vars().ThemeIndex = Integer(theme);
    fixture.words().LoadThemeWords();
    QCOMPARE(fixture.words().ThemeWord[place], entry);
}

void TestWordBank::photographyEntryKeepsItsDoubleBlanks()
{
    // Theme 6 entry 12 has 25 characters: 6 blanks and 19 letters to find.
    const QString entry = WordBank::entry(6, 12);
    QCOMPARE(entry, "LA FOTOGRAFIA  Y  EL CINE");
    // The size is 2 + 10 + 1 + 2 + 4 = 19 letters plus 1 + 2 + 2 + 1 = 6 blanks. Collapsing the
    // double blanks would give 23 and 4.
    QCOMPARE(entry.size(), 25);
    QCOMPARE(entry.count(' '), 6);
}

void TestWordBank::LoadThemeWords_data()
{
    // Each row lists the theme indexes to load one after another on the same fixture, then the
    // theme whose entries must be in the slots at the end.
    QTest::addColumn<QList<int>>("loads");
    QTest::addColumn<int>("shownTheme"); // 0: every slot empty

    QTest::newRow("first load of a run") << QList<int>{15} << 15;
    QTest::newRow("a later load replaces every slot") << QList<int>{3, 15} << 15;
    QTest::newRow("last theme") << QList<int>{20} << 20;
    QTest::newRow("hidden theme before any load") << QList<int>{0} << 0;
    // Theme 7 is loaded first so that the slots hold something that the following index 0 could
    // wrongly clear or replace.
    QTest::newRow("hidden theme keeps the slots") << QList<int>{7, 0} << 7;
    QTest::newRow("negative index keeps the slots") << QList<int>{7, -1} << 7;
    QTest::newRow("index 21 keeps the slots") << QList<int>{7, 21} << 7;
}

void TestWordBank::LoadThemeWords()
{
    // A theme of 1 to 20 fills all 20 slots at once; any other index leaves them as they were.
    QFETCH(QList<int>, loads);
    QFETCH(int, shownTheme);
    TestProgram fixture;
    for (int theme : loads) {
        fixture.vars().ThemeIndex = Integer(theme);
        fixture.words().LoadThemeWords();
    }
    // Looks only after the last load. For {7, 21} every slot must still equal theme 7's entry, and
    // for {0} every slot must be empty.
    for (int place = 1; place <= WordSlots; ++place)
        QCOMPARE(fixture.words().ThemeWord[place], shownTheme ? WordBank::entry(shownTheme, place) : QString());
}

void TestWordBank::LoadThemeNamesStoresEveryName()
{
    // The names are empty until the first load, then name n is theme n's.
    TestProgram fixture;
    // Shows that the names seen below come from the load and were not there from the start.
    QVERIFY(fixture.words().ThemeName[1].isEmpty());
    fixture.words().LoadThemeNames();
    for (int theme = 1; theme <= ThemeSlots; ++theme)
        QCOMPARE(fixture.words().ThemeName[theme], WordBank::themeName(theme));
}

QTEST_MAIN(TestWordBank)
#include "tst_word_bank.moc"
