// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/flag.h"
#include "state/indexed_array.h"

#include <QString>

#include <functional>

using Integer = qint16;

// The step the player is at, which the hint frames follow.
inline constexpr Integer PasoJugar = 1;   // no game running: the big button is next
inline constexpr Integer PasoTema = 2;    // the theme box is being edited
inline constexpr Integer PasoLetra = 3;   // type a character
inline constexpr Integer PasoAceptar = 4; // press OK

// The look of the letter cells.
inline constexpr Integer StyleLibre = 0;
inline constexpr Integer StyleNormal = 1;
inline constexpr Integer StyleColores = 2;
inline constexpr Integer StyleNegro = 3;

inline constexpr int PlayerSlots = 9;
inline constexpr int MaxPhraseLength = 42;

// The name of player 1 to 9 until another is typed: "Jugador 1" to "Jugador 9".
QString defaultPlayerName(int player);

// One character in, one character out: "ñ" gives "Ñ", "á" gives "Á", "ß" stays "ß".
QString upperCased(const QString& text);

// Where the settings file lives, and how the player is told that it could not be written.
struct SettingsStore {
    QString path;
    std::function<void()> reportWriteFailure;
};

// Everything that crosses windows: the game in progress, the players, the options and the
// appearance. Every window reads and writes these fields directly; one copy per program.
class basVariables {
public:
    explicit basVariables(SettingsStore store)
        : m_store(std::move(store))
    {
    }

    // The game in progress.
    QString Phrase;
    Integer PhraseLength = 0;
    Integer LettersToFind = 0;
    QString CurrentLetter;
    Flag GuessFromKeyboard;

    // Theme and draw.
    QString ThemeCaption;
    Integer ThemeIndex = 0;
    Integer WordIndex = 0;
    Flag RandomWord;
    Flag HiddenTheme;
    QString LastTheme;
    QString PreviousTheme;

    // The players, in turn order.
    IndexedArray<QString, 1, PlayerSlots> PlayerName;
    Integer PlayerCount = 0;
    Integer ChosenPlayerCount = 0;
    Integer PlayersBesidesSetter = 0;
    Integer CurrentPlayer = 0;
    Flag FriendsMode;

    // Step and options.
    Integer Paso = 0;
    Flag ShowSteps;
    Flag SoundsOn;
    Flag AutoWord;
    Flag AnimatedStatus;
    Flag SetterPlays;
    Flag BackToMenu;

    // Appearance.
    Integer DesignStyle = StyleLibre;
    Flag TransparentCells;
    Flag WhiteLetters;
    Flag WhiteLines;
    QString BackPicturePath;
    QString BrowseFolder;

    // Lines 3 to 11 of the settings file on their way between the file and the fields above.
    IndexedArray<QString, 3, 11> ConfLine;

    // Writes the settings file from the fields above; tells the player when it cannot.
    void ConfSave();
    const QString& settingsPath() const { return m_store.path; }
    // A word setter who sits out goes to the last place of the turn order.
    void MoveSetterLast();

private:
    SettingsStore m_store;
};
