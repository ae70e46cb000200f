"""Synthesised effects and tunes, written as WAV and encoded to MP3 with lame.

Effects are short shaped tones and noise; tunes are loops built from a
scale, a tempo and a seed, with a square-wave lead over a triangle bass so
that they sound like the game's pixel art looks.
"""
import array
import math
import os
import subprocess
import tempfile
import wave

RATE = 22050
LAME = "lame"


def _square(phase):
    return 1.0 if phase % 1.0 < 0.5 else -1.0


def _triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def _noise(seed):
    state = [seed or 1]

    def nxt():
        x = state[0]
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        state[0] = x
        return x / 2147483648.0 - 1.0
    return nxt


def effect(spec):
    """Samples of one effect: a pitch sweep of a wave with an exponential decay."""
    length = float(spec.get("length", 0.2))
    f0, f1 = float(spec.get("from", 880)), float(spec.get("to", spec.get("from", 880)))
    wave_kind = spec.get("wave", "square")
    decay = float(spec.get("decay", 6.0))
    steps = spec.get("steps")  # arpeggio: list of frequencies played one after another
    noise = _noise(int(f0))
    n = int(RATE * length)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        if steps:
            f = steps[min(len(steps) - 1, int(t * len(steps)))]
        else:
            f = f0 + (f1 - f0) * t
        phase += f / RATE
        if wave_kind == "noise":
            v = noise()
        elif wave_kind == "triangle":
            v = _triangle(phase)
        else:
            v = _square(phase)
        out.append(v * math.exp(-decay * t) * min(1.0, i / 40.0))
    return out


SCALES = {"major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10], "dorian": [0, 2, 3, 5, 7, 9, 10],
          "penta": [0, 2, 4, 7, 9]}


def tune(spec):
    """Samples of a looping tune: 'bars' bars of four beats at 'tempo' beats per minute."""
    scale = SCALES[spec.get("scale", "major")]
    root = float(spec.get("root", 220.0))
    beat = 60.0 / float(spec.get("tempo", 120))
    bars = int(spec.get("bars", 8))
    seed = int(spec.get("seed", 1))
    rand = _noise(seed)
    progression = spec.get("chords", [0, 3, 4, 0])
    notes = []  # (start, length, freq, voice)
    degree = 0
    for bar in range(bars):
        chord = progression[bar % len(progression)]
        notes.append((bar * 4 * beat, 4 * beat, root / 2 * 2 ** (scale[chord % len(scale)] / 12), "bass"))
        for half in range(8):
            if rand() > 0.75 and half % 2:
                continue
            degree = max(-2, min(9, degree + int(round(rand() * 2.2))))
            octave, step = divmod(degree + chord, len(scale))
            f = root * 2 ** (octave + scale[step] / 12)
            notes.append(((bar * 8 + half) * beat / 2, beat / 2 * 0.9, f, "lead"))
    total = int(bars * 4 * beat * RATE)
    buf = [0.0] * total
    for start, length, f, voice in notes:
        s, n = int(start * RATE), int(length * RATE)
        phase = 0.0
        gain = 0.22 if voice == "lead" else 0.3
        osc = _square if voice == "lead" else _triangle
        for i in range(min(n, total - s)):
            phase += f / RATE
            env = min(1.0, i / 100.0) * (1.0 - 0.6 * i / n)
            buf[s + i] += osc(phase) * gain * env
    return buf


def write_mp3(samples, path, loop=False):
    """Encodes samples (floats in -1..1) as a mono MP3 through a temporary WAV."""
    pcm = array.array("h", (int(max(-1.0, min(1.0, v)) * 26000) for v in samples))
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sound.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        bitrate = "96" if loop else "64"
        subprocess.run([LAME, "--quiet", "-m", "m", "-b", bitrate, wav, path], check=True)


def make(name, spec, out_path):
    if name.startswith("bgm_"):
        write_mp3(tune(spec), out_path, loop=True)
    else:
        write_mp3(effect(spec), out_path)
