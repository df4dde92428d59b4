#!/usr/bin/env python3
"""Composes the button click and the music loop into assets/Sound/."""

import math
import struct
import wave
from pathlib import Path

SOUNDS = Path(__file__).resolve().parent.parent / "assets" / "Sound"
RATE = 22050
BEAT = 17640  # Samples: 75 beats a minute, so twelve bars last 38.4 s.
BAR = 4 * BEAT

# A bar is its bass root and fifth, its chord, and its melody as note:beats ("-" rests).
SCORE = (
    ("C3 G2", "E3 G3 B3 E4", "E5:1.5 G5:.5 E5:1 D5:1"),
    ("A2 E2", "E3 G3 A3 C4", "C5:1.5 D5:.5 E5:2"),
    ("F2 C3", "F3 A3 C4 E4", "A4:1 C5:.5 D5:.5 E5:1 C5:1"),
    ("G2 D3", "G3 B3 D4 E4", "D5:3 -:.5 G4:.5"),
    ("C3 G2", "E3 G3 B3 E4", "E5:1.5 G5:.5 A5:1 G5:1"),
    ("E2 B2", "E3 G3 B3 D4", "E5:1.5 D5:.5 B4:2"),
    ("F2 C3", "F3 A3 C4 E4", "A4:1 C5:1 E5:1 G5:1"),
    ("A2 E2", "E3 G3 A3 C4", "E5:3 -:.5 G5:.5"),
    ("F2 C3", "F3 A3 C4 E4", "A5:1.5 G5:.5 E5:1 C5:1"),
    ("E2 B2", "E3 G3 B3 D4", "G5:1.5 E5:.5 D5:1 B4:1"),
    ("D3 A2", "F3 A3 C4 D4", "A4:1 C5:.5 D5:.5 F5:1 E5:1"),
    ("G2 D3", "F3 G3 B3 D4", "D5:2 -:1 C5:.5 D5:.5"),
)

# An instrument is its attack in seconds and its partials: (harmonic, level, decay per second).
MUSIC_BOX = (0.008, ((1, 1, 1.7), (2, 0.22, 3.2), (3, 0.07, 5), (4, 0.05, 9)))
KEYS = (0.012, ((1, 1, 2.2), (2, 0.35, 3.5), (3, 0.1, 6)))
PAD = (0.7, ((1, 1, 0.15), (2, 0.18, 0.3)))
BASS = (0.02, ((1, 1, 1.1), (2, 0.5, 1.6), (3, 0.2, 2.6)))

ARPEGGIO = ((0.5, 0), (1, 1), (1.5, 2), (2.5, 3), (3, 2), (3.5, 1))  # (beat, note of the chord)
ECHOES = ((0.13, 0.12), (0.29, 0.09), (0.75, 0.16), (1.5, 0.06))  # (beats late, level)
RELEASE = 0.45  # Seconds that a note takes to die once let go.


def frequency(note):
    semitone = "C D EF G A B".index(note[0]) + 12 * (int(note[1]) - 4)
    return 440 * 2 ** ((semitone - 9) / 12)


def ramp(position):
    """Rises smoothly from 0 to 1 as the position does."""
    return 0.5 - 0.5 * math.cos(math.pi * min(max(position, 0), 1))


def play(loop, instrument, note, beat, beats, level):
    """Adds a note. What rings past the end of the loop sounds at its start."""
    attack, partials = instrument
    start = round(beat * BEAT)
    length = beats * BEAT / RATE + RELEASE
    speed = math.tau * frequency(note)
    for i in range(int(length * RATE)):
        t = i / RATE
        tone = sum(share * math.exp(-decay * t) * math.sin(harmonic * speed * t)
                   for harmonic, share, decay in partials)
        envelope = ramp(t / attack) * ramp((length - t) / RELEASE)
        loop[(start + i) % len(loop)] += level * envelope * tone


def with_echoes(loop):
    """Negative indices carry the echoes round the join too."""
    taps = [(round(beats * BEAT), level) for beats, level in ECHOES]
    return [sample + sum(level * loop[i - delay] for delay, level in taps)
            for i, sample in enumerate(loop)]


def from_silence(loop):
    """Starts the loop at its last zero crossing, so that the first play has no pop."""
    start = next(i for i in range(-1, -BEAT, -1) if loop[i - 1] * loop[i] <= 0)
    return loop[start:] + loop[:start]


def music():
    loop = [0.0] * (len(SCORE) * BAR)
    for bar, (bass, chord, melody) in enumerate(SCORE):
        beat = 4 * bar
        root, fifth = bass.split()
        play(loop, BASS, root, beat, 2, 0.5)
        play(loop, BASS, fifth, beat + 2, 1.5, 0.36)
        chord = chord.split()
        for note in chord:
            play(loop, PAD, note, beat, 4, 0.06)
        for offset, index in ARPEGGIO:
            play(loop, KEYS, chord[index], beat + offset, 0.75, 0.2)
        for word in melody.split():
            note, beats = word.split(":")
            if note != "-":
                play(loop, MUSIC_BOX, note, beat, float(beats), 0.55)
            beat += float(beats)
    return from_silence(with_echoes(loop))


def click():
    """A small wooden pop that falls in pitch."""
    length = 0.07
    samples = []
    phase = 0
    for i in range(int(length * RATE)):
        t = i / RATE
        phase += math.tau * (620 + 520 * math.exp(-110 * t)) / RATE
        envelope = ramp(t / 0.002) * math.exp(-65 * t) * ramp((length - t) / 0.02)
        samples.append(envelope * (math.sin(phase) + 0.15 * math.sin(2 * phase)))
    return samples


def write(name, samples, peak):
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(SOUNDS / name), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * gain) for s in samples)))


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    write("click.wav", click(), peak=0.35)
    write("music.wav", music(), peak=0.55)


if __name__ == "__main__":
    main()
