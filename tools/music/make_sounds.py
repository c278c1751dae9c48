#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's short sound effects, in the key of the music (F major).

Each sound is synthesised here with the standard library, as the music is: soft bell and
marimba tones, a filtered noise for the fire, a gentle two-tone call for the warning. They
are short (a tenth of a second to a second and a half), quieter than the music's peak, and
start and end on silence, so that they sit under the music without a click.

Usage: make_sounds.py [--out data/audio/sfx]
"""
import argparse
import array
import math
import os
import random
import wave

RATE = 22050  # the effects hold nothing above 10 kHz; half the music's rate halves their files
PEAK = 0.5  # below the music's 0.70: an effect never covers the track


def freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(out, sound, at):
    start = int(at * RATE)
    if len(out) < start + len(sound):
        out.extend([0.0] * (start + len(sound) - len(out)))
    for i, v in enumerate(sound):
        out[start + i] += v


def bell(midi, seconds, brightness=2.0, decay=6.0):
    """A two-operator FM tone: bright at the strike, mellowing as it rings."""
    n = int(seconds * RATE)
    f = freq(midi)
    attack = int(0.004 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-decay * t) * min(1.0, i / attack)
        index = brightness * math.exp(-8.0 * t)
        out.append(env * math.sin(2 * math.pi * f * t + index * math.sin(2 * math.pi * 2 * f * t)))
    return fade_out(out, 0.02)


def marimba(midi, seconds):
    """A round wooden tone: fundamental and a soft fourth harmonic, fast decay."""
    n = int(seconds * RATE)
    f = freq(midi)
    attack = int(0.002 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, i / attack)
        out.append(env * (math.exp(-9 * t) * math.sin(2 * math.pi * f * t)
                          + 0.25 * math.exp(-30 * t) * math.sin(2 * math.pi * 4 * f * t)))
    return fade_out(out, 0.02)


def soft_square(midi, seconds, vibrato=0.0):
    """A hollow reed-like tone (odd harmonics), for calls that must be noticed."""
    n = int(seconds * RATE)
    f = freq(midi)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * f * (1 + vibrato * math.sin(2 * math.pi * 5 * t)) / RATE
        v = sum(math.sin(k * phase) / k for k in (1, 3, 5, 7))
        out.append(v * 0.7)
    return fade_in(fade_out(out, 0.06), 0.01)


def noise_burst(seconds, seed, low=0.02):
    """Crackling noise: random clicks through a one-pole low-pass, for the fire."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out = []
    y = 0.0
    for i in range(n):
        t = i / RATE
        x = rnd.uniform(-1, 1)
        if rnd.random() < 0.002:
            x *= 8  # a crack
        y += low * (x - y) * 4
        env = min(1.0, t / 0.08) * math.exp(-2.2 * t)
        out.append(y * env)
    return fade_out(out, 0.1)


def fade_out(sound, seconds):
    r = max(1, int(seconds * RATE))
    for i in range(min(r, len(sound))):
        sound[len(sound) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return sound


def fade_in(sound, seconds):
    r = max(1, int(seconds * RATE))
    for i in range(min(r, len(sound))):
        sound[i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return sound


def sequence(notes, voice):
    """Notes as (start in seconds, midi note, length in seconds) played by one voice."""
    out = []
    for at, midi, length in notes:
        mix_into(out, voice(midi, length), at)
    return out


def normalised(sound, peak):
    top = max(abs(v) for v in sound) or 1.0
    return [v * peak / top for v in sound]


# F major: F4 = 65, A4 = 69, C5 = 72, F5 = 77.
SOUNDS = {
    # A light tap, for every button pressed.
    "press": (lambda: marimba(84, 0.09), 0.35),
    # Two rising coin-like bells: money well spent.
    "purchase": (lambda: sequence([(0, 77, 0.35), (0.08, 84, 0.45)], bell), 0.5),
    # Two low, dull notes falling: not enough dollars.
    "refusal": (lambda: sequence([(0, 58, 0.16), (0.14, 53, 0.24)], lambda m, s: soft_square(m, s)), 0.35),
    # A gamble that worked: a rising arpeggio.
    "success": (lambda: sequence([(0, 65, 0.4), (0.09, 69, 0.4), (0.18, 72, 0.6)], marimba), 0.5),
    # A gamble that went wrong: a falling minor third.
    "setback": (lambda: sequence([(0, 68, 0.4), (0.16, 65, 0.6)], marimba), 0.45),
    # The best outcome: a quick climb to the octave with a sparkle.
    "jackpot": (lambda: sequence([(0, 65, 0.5), (0.07, 69, 0.5), (0.14, 72, 0.5), (0.21, 77, 0.9),
                                  (0.30, 84, 0.9), (0.38, 89, 0.8)], bell), 0.5),
    # Fire breaking out: crackling noise under a low call.
    "fire": (lambda: mixed(noise_burst(1.2, 7), sequence([(0.05, 53, 0.5)], lambda m, s: soft_square(m, s, 0.01)),
                           0.5), 0.5),
    # A warning: two calm alternating tones, twice.
    "warning": (lambda: sequence([(0, 72, 0.18), (0.2, 67, 0.18), (0.4, 72, 0.18), (0.6, 67, 0.25)],
                                 lambda m, s: soft_square(m, s)), 0.3),
    # A won game: a short major fanfare ending on the tonic chord.
    "win": (lambda: mixed(sequence([(0, 65, 0.4), (0.15, 69, 0.4), (0.3, 72, 0.4), (0.45, 77, 1.0)], bell),
                          sequence([(0.45, 65, 1.0), (0.45, 69, 1.0), (0.45, 72, 1.0)], marimba), 0.6), 0.5),
    # A lost game: slow falling notes, softly.
    "loss": (lambda: sequence([(0, 69, 0.5), (0.3, 67, 0.5), (0.6, 64, 0.5), (0.9, 62, 0.9)], marimba), 0.45),
}


def mixed(a, b, gain_b):
    out = list(a)
    mix_into(out, [v * gain_b for v in b], 0)
    return out


def write_wav(path, sound):
    samples = array.array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in sound))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "data", "audio", "sfx"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, (make, peak) in SOUNDS.items():
        sound = normalised(make() + silence(0.01), min(peak, PEAK))
        write_wav(os.path.join(args.out, name + ".wav"), sound)
        print(f"{name}.wav: {len(sound) / RATE:.2f} s")


if __name__ == "__main__":
    main()
