// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/message_boxes.h"
#include "platform/about_box.h"
#include "platform/browser.h"
#include "platform/network_test.h"
#include "platform/random_source.h"
#include "platform/sound_player.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QUrl>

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
    QList<QByteArray> waves;

    void play(SoundClip clip, const QByteArray& wave) override
    {
        played.append(clip);
        waves.append(wave);
    }
};

// A network that is there or not, as the test says.
class FakeNetwork : public NetworkTest {
public:
    bool alive = true;

    bool isNetworkAlive() override { return alive; }
};

// A browser that records the pages it was asked to open.
class RecordingBrowser : public Browser {
public:
    QList<QUrl> opened;

    void open(const QUrl& page) override { opened.append(page); }
};

// An about box that records each showing and returns at once, as if closed straight away.
class RecordingAboutBox : public AboutBox {
public:
    struct Shown {
        QPointer<QWidget> owner;
        AboutText text;
    };

    QList<Shown> shown;

    void show(QWidget* owner, const AboutText& text) override { shown.append({owner, text}); }
};
