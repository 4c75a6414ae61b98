#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's six sound clips as 16-bit PCM stereo WAVE files at 44,100 Hz.

Run it from anywhere after changing a sound; the files it writes are kept in the repository
next to it. It uses no randomness and no clock, so running it again gives the same bytes.
"""

import math
import struct
import wave
from pathlib import Path

RATE = 44100
PEAK = 10 ** (-6 / 20)  # -6 dBFS: clear over the game's silence, never harsh
LOUDNESS = 10 ** (-14 / 20)  # RMS cap, so that held beeps sound no louder than ringing bells
EDGE_FADE = 0.005       # seconds shaded at both ends of a clip, so it starts and stops without a click

# Harmonic recipes, as (multiple of the pitch, loudness) pairs.
BRASS = ((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15), (5, 0.07))
BELL = ((1, 1.0), (2, 0.35), (3.01, 0.12), (4.2, 0.06))
MUTED = ((1, 1.0), (2, 0.12), (3, 0.05))
REED = ((1, 1.0), (3, 0.22), (5, 0.08), (7, 0.03))
HORN = ((1, 1.0), (2, 0.4), (3, 0.18))


def hz(name):
    """The pitch of a note named like 'C5' or 'F#4' in equal temperament (A4 = 440 Hz)."""
    steps = {'C': -9, 'D': -7, 'E': -5, 'F': -4, 'G': -2, 'A': 0, 'B': 2}
    semitone = steps[name[0]] + name.count('#') - name.count('b')
    octave = int(name.lstrip('ABCDEFG#b'))
    return 440.0 * 2 ** ((semitone + 12 * (octave - 4)) / 12)


def raised_cosine(x):
    """0 at x <= 0, 1 at x >= 1, smooth in between."""
    return 0.5 - 0.5 * math.cos(math.pi * min(max(x, 0.0), 1.0))


def tone(start_hz, seconds, partials, *, end_hz=None, attack=0.01, release=0.04,
         decay=None, vibrato_hz=0.0, vibrato_depth=0.0):
    """One voice: its pitch glides from start_hz to end_hz (exponentially), with an optional
    vibrato; it swells in over attack, dies away with the time constant decay, and fades out
    over release at its end."""
    end_hz = end_hz or start_hz
    count = round(seconds * RATE)
    norm = sum(loudness for _, loudness in partials)
    samples = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        pitch = start_hz * (end_hz / start_hz) ** (i / count)
        pitch *= 1 + vibrato_depth * math.sin(2 * math.pi * vibrato_hz * t)
        phase += 2 * math.pi * pitch / RATE
        level = raised_cosine(t / attack) * raised_cosine((seconds - t) / release)
        if decay:
            level *= math.exp(-t / decay)
        value = sum(loudness * math.sin(multiple * phase) for multiple, loudness in partials)
        samples.append(level * value / norm)
    return samples


class Clip:
    """A stereo clip of a fixed length that voices are laid into."""

    def __init__(self, seconds):
        self.count = round(seconds * RATE)
        self.left = [0.0] * self.count
        self.right = [0.0] * self.count

    def add(self, at, voice, gain=1.0, pan=0.0):
        """Mixes voice in from the time at (seconds), panned from -1 (left) to 1 (right)."""
        left_gain = gain * math.cos((pan + 1) * math.pi / 4)
        right_gain = gain * math.sin((pan + 1) * math.pi / 4)
        first = round(at * RATE)
        for i, value in enumerate(voice[:self.count - first]):
            self.left[first + i] += left_gain * value
            self.right[first + i] += right_gain * value

    def frames(self):
        """The clip as 16-bit stereo frames, its peak at PEAK unless that would make it louder
        than LOUDNESS, and its ends shaded."""
        loudest = max(max(map(abs, self.left)), max(map(abs, self.right)))
        rms = math.sqrt(sum(v * v for v in self.left + self.right) / (2 * self.count))
        scale = 32767 * min(PEAK / loudest, LOUDNESS / rms)
        edge = EDGE_FADE * RATE
        out = bytearray()
        for i, (left, right) in enumerate(zip(self.left, self.right)):
            shade = raised_cosine(min(i, self.count - 1 - i) / edge)
            out += struct.pack('<hh', round(left * scale * shade), round(right * scale * shade))
        return bytes(out)


def start():
    """A game starts: a rising call of three short notes and a held top note over its chord."""
    clip = Clip(1.15)
    for i, name in enumerate(('C5', 'E5', 'G5')):
        clip.add(0.13 * i, tone(hz(name), 0.12, BRASS, release=0.03))
    clip.add(0.39, tone(hz('C6'), 0.76, BRASS, release=0.25, vibrato_hz=5.5, vibrato_depth=0.004))
    for name, pan in (('E5', -0.4), ('G5', 0.4)):
        clip.add(0.39, tone(hz(name), 0.76, HORN, release=0.25), gain=0.35, pan=pan)
    return clip


def hit():
    """A letter is found: two bright bell strokes a fifth apart, ringing away."""
    clip = Clip(0.78)
    clip.add(0.0, tone(hz('A5'), 0.78, BELL, attack=0.004, decay=0.16, release=0.05), pan=-0.2)
    clip.add(0.09, tone(hz('E6'), 0.69, BELL, attack=0.004, decay=0.2, release=0.05), pan=0.2)
    return clip


def miss():
    """A letter misses: two dull low knocks, the second one lower."""
    clip = Clip(0.53)
    clip.add(0.0, tone(hz('E3'), 0.22, MUTED, end_hz=hz('D3'), attack=0.006, decay=0.09, release=0.04))
    clip.add(0.22, tone(hz('C3'), 0.31, MUTED, end_hz=hz('A2'), attack=0.006, decay=0.11, release=0.06))
    return clip


def last_chance():
    """One miss is left: four urgent beeps, high and low in turn."""
    clip = Clip(1.33)
    for i in range(4):
        name = 'Bb5' if i % 2 == 0 else 'F#5'
        clip.add(0.33 * i, tone(hz(name), 0.26 if i < 3 else 0.34, REED, attack=0.008, release=0.06))
    return clip


def death():
    """The figure is hanged: a long wavering fall into the depths."""
    clip = Clip(0.90)
    clip.add(0.0, tone(700.0, 0.90, HORN, end_hz=85.0, attack=0.01, release=0.3,
                       vibrato_hz=6.0, vibrato_depth=0.03))
    clip.add(0.0, tone(350.0, 0.90, MUTED, end_hz=42.5, attack=0.01, release=0.3,
                       vibrato_hz=6.0, vibrato_depth=0.03), gain=0.4)
    return clip


def win():
    """The phrase is saved: a climbing fanfare that lands on a long, full major chord."""
    clip = Clip(1.62)
    for at, name, seconds in ((0.0, 'G4', 0.11), (0.12, 'C5', 0.11), (0.24, 'E5', 0.11),
                              (0.36, 'G5', 0.2), (0.58, 'E5', 0.12)):
        clip.add(at, tone(hz(name), seconds, BRASS, release=0.03))
    clip.add(0.72, tone(hz('G5'), 0.9, BRASS, release=0.35, vibrato_hz=5.5, vibrato_depth=0.005))
    for name, pan in (('C5', -0.5), ('E5', 0.5), ('C4', 0.0)):
        clip.add(0.72, tone(hz(name), 0.9, HORN, release=0.35), gain=0.4, pan=pan)
    return clip


CLIPS = {
    'last_chance.wav': last_chance,
    'start.wav': start,
    'death.wav': death,
    'miss.wav': miss,
    'win.wav': win,
    'hit.wav': hit,
}


def main():
    folder = Path(__file__).resolve().parent
    for name, make in CLIPS.items():
        with wave.open(str(folder / name), 'wb') as out:
            out.setnchannels(2)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(make().frames())


if __name__ == '__main__':
    main()
