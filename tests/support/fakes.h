#pragma once

#include "controls/message_boxes.h"
#include "platform/random_source.h"
#include "platform/sound_player.h"

#include <QList>
#include <QQueue>
#include <QString>

// Message boxes that record what they showed and answer questions from a script
// (Yes when the script has run out).
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString kind;
        QString text;
    };

    QList<Shown> shown;
    QQueue<bool> answers;

    bool question(QWidget*, const QString& text) override;
    void warning(QWidget*, const QString& text) override;
    void information(QWidget*, const QString& text) override;
    void error(QWidget*, const QString& text) override;

    QStringList texts() const;
};

// Random numbers from a script; 0 once the script has run out.
class ScriptedRandom : public RandomSource {
public:
    QQueue<double> numbers;

    double next() override { return numbers.isEmpty() ? 0.0 : numbers.dequeue(); }
};

// A player that records the clips it was asked to play, and plays none.
class RecordingPlayer : public SoundPlayer {
public:
    QList<SoundClip> played;

    void play(SoundClip clip, const QByteArray&) override { played.append(clip); }
};
