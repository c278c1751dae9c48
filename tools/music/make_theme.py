#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's music track: a calm loop of 96 seconds in F major.

Everything is synthesised here with the standard library: a soft pad, a bell-like arpeggio,
a round bass and a flute-like melody, mixed in stereo with a light ping-pong echo. The track
is rendered on a circular buffer: every note tail and echo that rings past the end is added
back onto the beginning, so the last bar flows into the first without a click or a gap when
the player loops it. The WAV is then encoded to Ogg Vorbis with oggenc, with LOOPSTART and
LOOPLENGTH comments giving the exact loop.

Usage: make_theme.py [--out data/audio/theme.ogg] [--wav FILE] [--quality 3]
"""
import argparse
import array
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 44100
BPM = 80
BEAT = 60.0 / BPM          # 0.75 s
BAR = 4 * BEAT             # 3 s
BARS = 32                  # four sections of eight bars: 96 s
LENGTH = int(round(BARS * BAR * RATE))

# One chord per bar, eight bars, played four times. The last chord (C7sus4) leads back to F.
CHORDS = [
    [53, 57, 60, 64],   # Fmaj7
    [57, 60, 64, 67],   # Am7
    [50, 53, 57, 60],   # Dm7
    [46, 50, 53, 57],   # Bbmaj7
    [48, 53, 57, 60],   # F/C
    [55, 58, 62, 65],   # Gm7
    [46, 50, 53, 57],   # Bbmaj7
    [48, 53, 55, 58],   # C7sus4
]
BASS = [41, 45, 38, 46, 36, 43, 46, 48]

# Melodies in the F major pentatonic: (beat from the start of the section, midi note, beats).
MELODY_B = [
    (0, 72, 2), (2, 69, 1), (3, 67, 1), (4, 69, 3), (8, 65, 1.5), (9.5, 67, 0.5), (10, 69, 2),
    (12, 62, 3), (16, 65, 2), (18, 67, 1), (19, 69, 1), (20, 72, 3), (24, 70, 2), (26, 69, 2),
    (28, 67, 3.5),
]
MELODY_C = [
    (0, 77, 2), (2, 76, 1), (3, 72, 1), (4, 74, 3), (8, 72, 1.5), (9.5, 69, 0.5), (10, 72, 2),
    (12, 74, 2), (14, 72, 1), (15, 69, 1), (16, 70, 3), (20, 74, 1), (21, 72, 1), (22, 69, 2),
    (24, 67, 2), (26, 69, 1), (27, 70, 1), (28, 72, 3.5),
]


def freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def envelope(n, attack, release, hold_end=None):
    """Linear attack, flat hold, raised-cosine release, as a list of n gains."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    end = n if hold_end is None else min(n, int(hold_end * RATE) + r)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            g = i / a
        elif i >= end - r:
            k = (i - (end - r)) / r
            g = 0.5 + 0.5 * math.cos(math.pi * min(1.0, k)) if i < end else 0.0
        else:
            g = 1.0
        out[i] = g
    return out


def pad_note(midi, seconds, detune_cents):
    """A warm additive tone with a slow swell; detuned a little differently on each side."""
    f = freq(midi) * 2.0 ** (detune_cents / 1200.0)
    n = int((seconds + 1.8) * RATE)
    env = envelope(n, 1.2, 1.8, hold_end=seconds)
    w = 2.0 * math.pi * f / RATE
    out = [0.0] * n
    for i in range(n):
        p = w * i
        out[i] = env[i] * (math.sin(p) + 0.32 * math.sin(2 * p) + 0.12 * math.sin(3 * p) + 0.05 * math.sin(4 * p))
    return out


def bell_note(midi):
    """A soft struck tone: two-operator FM whose brightness fades with the note."""
    f = freq(midi)
    n = int(1.8 * RATE)
    w = 2.0 * math.pi * f / RATE
    out = [0.0] * n
    attack = int(0.004 * RATE)
    for i in range(n):
        t = i / RATE
        amp = math.exp(-t * 2.6) * (i / attack if i < attack else 1.0)
        index = 1.4 * math.exp(-t * 5.0)
        out[i] = amp * math.sin(w * i + index * math.sin(2.0 * w * i))
    tail = int(0.05 * RATE)
    for k in range(tail):
        out[n - tail + k] *= 1.0 - k / tail
    return out


def bass_note(midi, seconds):
    f = freq(midi)
    n = int((seconds + 0.4) * RATE)
    env = envelope(n, 0.03, 0.4, hold_end=seconds)
    w = 2.0 * math.pi * f / RATE
    out = [0.0] * n
    for i in range(n):
        decay = 0.75 + 0.25 * math.exp(-i / (0.6 * RATE))
        p = w * i
        out[i] = env[i] * decay * (math.sin(p) + 0.18 * math.sin(2 * p))
    return out


def flute_note(midi, seconds):
    """A breathy sine with a vibrato that grows after the onset."""
    f = freq(midi)
    n = int((seconds + 0.35) * RATE)
    env = envelope(n, 0.09, 0.35, hold_end=seconds)
    out = [0.0] * n
    phase = 0.0
    noise = random.Random(midi)
    for i in range(n):
        t = i / RATE
        depth = 0.004 * min(1.0, t / 0.6)
        phase += 2.0 * math.pi * f * (1.0 + depth * math.sin(2.0 * math.pi * 5.0 * t)) / RATE
        breath = 0.02 * (noise.random() - 0.5)
        out[i] = env[i] * (math.sin(phase) + 0.08 * math.sin(2 * phase) + breath)
    return out


class Track:
    """A stereo circular buffer: whatever rings past the end lands at the beginning."""

    def __init__(self, n):
        self.n = n
        self.left = [0.0] * n
        self.right = [0.0] * n

    def add(self, note, start_seconds, gain, pan=0.0):
        start = int(round(start_seconds * RATE)) % self.n
        gl = gain * math.cos((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        gr = gain * math.sin((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        left, right, n = self.left, self.right, self.n
        first = min(len(note), n - start)
        for i in range(first):
            v = note[i]
            left[start + i] += gl * v
            right[start + i] += gr * v
        for i in range(first, len(note)):
            v = note[i]
            j = (start + i) % n
            left[j] += gl * v
            right[j] += gr * v

    def echo(self, delay_seconds, feedback, mix):
        """Ping-pong echo computed around the loop twice, so its tail wraps like the notes'."""
        d = int(delay_seconds * RATE)
        n = self.n
        el = [0.0] * n
        er = [0.0] * n
        left, right = self.left, self.right
        for _ in range(2):
            for i in range(n):
                j = i - d
                el[i] = right[j] * 0.5 + er[j] * feedback
                er[i] = left[j] * 0.5 + el[j] * feedback
        for i in range(n):
            left[i] += mix * el[i]
            right[i] += mix * er[i]


def compose():
    rnd = random.Random(2024)
    track = Track(LENGTH)
    pad_cache, bell_cache = {}, {}

    for bar in range(BARS):
        section, step = divmod(bar, 8)
        chord, t0 = CHORDS[step], bar * BAR

        key = (step,)
        if key not in pad_cache:
            pad_cache[key] = [(pad_note(m, BAR, -5), pad_note(m, BAR, 5)) for m in chord]
        for lft, rgt in pad_cache[key]:
            track.add(lft, t0, 0.050, -0.7)
            track.add(rgt, t0, 0.050, 0.7)

        bass = bass_note(BASS[step], BAR * 0.5 - 0.1)
        track.add(bass, t0, 0.16)
        track.add(bass, t0 + 2 * BEAT, 0.12)

        # Arpeggio over the chord an octave up: quarter notes in the calm sections, eighths in C.
        tones = sorted(m + 12 for m in chord) + [chord[0] + 24]
        pattern = [0, 2, 1, 3, 4, 3, 2, 1]
        per_beat = 2 if section == 2 else 1
        for k in range(4 * per_beat):
            if section == 3 and k % 2 == 1:
                continue
            m = tones[pattern[(k * (2 // per_beat)) % 8]]
            if m not in bell_cache:
                bell_cache[m] = bell_note(m)
            vel = 0.085 * (1.0 if k % per_beat == 0 else 0.7) * (0.9 + 0.2 * rnd.random())
            pan = -0.35 if k % 2 == 0 else 0.35
            track.add(bell_cache[m], t0 + k * BEAT / per_beat, vel, pan)

    for section, melody in ((1, MELODY_B), (2, MELODY_C)):
        base = section * 8 * BAR
        for beat, m, beats in melody:
            track.add(flute_note(m, beats * BEAT * 0.92), base + beat * BEAT, 0.11, 0.1)

    track.echo(BEAT * 0.75, 0.38, 0.30)
    return track


def normalise(track, peak=0.70):
    top = max(max(abs(v) for v in track.left), max(abs(v) for v in track.right))
    g = peak / top if top > 0 else 1.0
    return [v * g for v in track.left], [v * g for v in track.right]


def write_wav(path, left, right):
    data = array.array("h", [0]) * (2 * len(left))
    for i, (a, b) in enumerate(zip(left, right)):
        data[2 * i] = max(-32767, min(32767, int(round(a * 32767))))
        data[2 * i + 1] = max(-32767, min(32767, int(round(b * 32767))))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def ensure_oggenc():
    if shutil.which("oggenc"):
        return True
    if os.geteuid() == 0 and shutil.which("apt-get"):
        print("oggenc is missing: installing vorbis-tools")
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        subprocess.run(["apt-get", "install", "-y", "-q", "--no-install-recommends", "vorbis-tools"], check=False, env=env)
        if not shutil.which("oggenc"):
            subprocess.run(["apt-get", "update", "-q"], check=False, env=env)
            subprocess.run(["apt-get", "install", "-y", "-q", "--no-install-recommends", "vorbis-tools"], check=False, env=env)
    if shutil.which("oggenc"):
        return True
    print("make_theme: oggenc not found; install the Debian package vorbis-tools", file=sys.stderr)
    return False


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(os.path.dirname(here))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(repo, "data", "audio", "theme.ogg"))
    ap.add_argument("--wav", help="also keep the uncompressed WAV here")
    ap.add_argument("--quality", type=float, default=3.0)
    args = ap.parse_args()

    print(f"rendering {BARS} bars at {BPM} bpm ({LENGTH / RATE:.0f} s)")
    left, right = normalise(compose())
    with tempfile.TemporaryDirectory() as tmp:
        wav = args.wav or os.path.join(tmp, "theme.wav")
        write_wav(wav, left, right)
        if not ensure_oggenc():
            return 1
        os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
        subprocess.run(["oggenc", "-Q", "-q", str(args.quality),
                        "-t", "Bleu & Vert", "-a", "Bleu & Vert",
                        "-c", "LOOPSTART=0", "-c", f"LOOPLENGTH={LENGTH}",
                        "-o", args.out, wav], check=True)
    print(f"wrote {args.out} ({os.path.getsize(args.out) / 1024:.0f} KiB)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
