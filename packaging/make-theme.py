#!/usr/bin/env python3
"""Writes the game's music, data/audio/theme.ogg: a calm loop of 32 bars (about 107 seconds).

Everything is synthesised here from sine waves, so the track is ours: a soft pad holds each
chord, a plucked arpeggio walks through it, a round bass marks the bars, and a light pentatonic
melody joins in the second half. Notes that ring past the end are folded back onto the start,
so the loop has no seam. Needs oggenc (vorbis-tools).

    packaging/make-theme.py data/audio/theme.ogg
"""
import array
import math
import random
import subprocess
import sys
import tempfile
import wave

RATE = 22050
BPM = 72
BEAT = 60.0 / BPM
BAR = 4 * BEAT
# Two bars per chord; MIDI note numbers of each chord, from the bass up.
CHORDS = [
    [48, 55, 59, 64],  # Cmaj7
    [45, 52, 55, 60],  # Am7
    [41, 48, 52, 57],  # Fmaj7
    [43, 50, 55, 59],  # G
    [40, 47, 50, 55],  # Em7
    [45, 52, 55, 60],  # Am7
    [38, 45, 48, 53],  # Dm7
    [43, 50, 53, 55],  # G7
]
BARS = 2 * len(CHORDS) * 2  # the progression twice
PENTATONIC = [72, 74, 76, 79, 81, 84]
TOTAL = int(round(BARS * BAR * RATE))


def freq(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def add_note(buf, start, length, note, gain, attack, release, harmonics):
    """Adds one note, folded back onto the start past the end of the loop."""
    f = freq(note)
    n = int((length + release) * RATE)
    s0 = int(start * RATE)
    a = max(1, int(attack * RATE))
    hold = int(length * RATE)
    for i in range(n):
        if i < a:
            env = i / a
        elif i < hold:
            env = 1.0
        else:
            # The tail also tapers to silence, so the note's end makes no click.
            env = math.exp(-(i - hold) / (release * RATE / 4)) * (1 - (i - hold) / (n - hold))
        t = i / RATE
        v = 0.0
        for k, h in harmonics:
            v += h * math.sin(2 * math.pi * f * k * t)
        buf[(s0 + i) % TOTAL] += gain * env * v


def pluck(buf, start, note, gain):
    f = freq(note)
    n = int(1.6 * RATE)
    s0 = int(start * RATE)
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * 3.2) * min(1.0, i / 60) * (1 - i / n)
        v = math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t) * math.exp(-t * 6)
        buf[(s0 + i) % TOTAL] += gain * env * v


def main(out_path):
    rnd = random.Random(7)
    buf = array.array("d", [0.0]) * TOTAL
    arpeggio = [0, 1, 2, 3, 2, 1, 2, 3]
    for bar in range(BARS):
        chord = CHORDS[(bar // 2) % len(CHORDS)]
        t0 = bar * BAR
        if bar % 2 == 0:
            for note in chord[1:]:
                add_note(buf, t0, 2 * BAR - 0.2, note, 0.045, 1.2, 1.5, [(1, 1.0), (2, 0.15), (1.003, 0.5)])
        add_note(buf, t0, BAR * 0.9, chord[0] - 12, 0.16, 0.05, 0.8, [(1, 1.0), (2, 0.2)])
        for step, index in enumerate(arpeggio):
            pluck(buf, t0 + step * BEAT / 2, chord[index] + 12, 0.05)
        if bar >= BARS // 2:
            for beat in (0, 2, 3) if bar % 2 == 0 else (1, 2):
                if rnd.random() < 0.6:
                    note = rnd.choice(PENTATONIC)
                    add_note(buf, t0 + beat * BEAT, BEAT * 0.8, note, 0.05, 0.02, 0.9, [(1, 1.0), (3, 0.05)])
    peak = max(abs(v) for v in buf)
    scale = 0.8 * 32767 / peak
    pcm = array.array("h", (int(v * scale) for v in buf))
    with tempfile.NamedTemporaryFile(suffix=".wav") as tmp:
        with wave.open(tmp.name, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        subprocess.run(["oggenc", "-Q", "-q", "3", "-o", out_path, tmp.name], check=True)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data/audio/theme.ogg")
