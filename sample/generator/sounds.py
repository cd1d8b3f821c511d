"""The sample's sounds, synthesised: two interface sounds and two music loops, as 22,050 Hz
mono 16-bit WAV. A loop's notes that ring past its end are folded back onto its start, so
that it repeats without a seam.
"""

import io
import math
import random
import struct
import wave

RATE = 22050


def note(name):
    """The frequency of a note such as "A4" or "F#3"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2,
             "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + (octave - 4) * 12) / 12)


def triangle(phase):
    x = phase % 1.0
    return 4 * x - 1 if x < 0.5 else 3 - 4 * x


class Track:
    def __init__(self, seconds, loop=False):
        self.samples = [0.0] * int(seconds * RATE)
        self.loop = loop

    def put(self, start, value_at, seconds):
        first = int(start * RATE)
        count = int(seconds * RATE)
        n = len(self.samples)
        for i in range(count):
            at = first + i
            if at >= n:
                if not self.loop:
                    break
                at %= n
            self.samples[at] += value_at(i / RATE)

    def bell(self, start, freq, seconds, level, bright=0.35):
        """A soft struck tone: sine with a faint octave, a quick attack and a long fade."""
        def value(t):
            envelope = min(t / 0.006, 1.0) * math.exp(-t * 3.2 / seconds)
            return level * envelope * (math.sin(2 * math.pi * freq * t) +
                                       bright * math.exp(-t * 6) *
                                       math.sin(2 * math.pi * freq * 2.001 * t))
        self.put(start, value, seconds)

    def pad(self, start, freqs, seconds, level):
        """A slow chord of triangles, swelling in and out."""
        def value(t):
            envelope = math.sin(math.pi * min(t / seconds, 1.0)) ** 1.5
            wobble = 1.0 + 0.002 * math.sin(2 * math.pi * 0.4 * t)
            return level * envelope * sum(triangle(f * wobble * t) * 0.6 +
                                          math.sin(2 * math.pi * f * 1.002 * t) * 0.4
                                          for f in freqs) / len(freqs)
        self.put(start, value, seconds)

    def pluck(self, start, freq, seconds, level):
        """A muted string: triangle with a fast fall."""
        def value(t):
            envelope = min(t / 0.004, 1.0) * math.exp(-t * 9.0)
            return level * envelope * triangle(freq * t)
        self.put(start, value, seconds)

    def wav(self, peak=0.7):
        top = max(1e-9, max(abs(s) for s in self.samples))
        gain = peak / top
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32767))
                          for s in self.samples)
        out = io.BytesIO()
        with wave.open(out, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(frames)
        return out.getvalue()


def click():
    """A short wooden tick with a bright top."""
    t = Track(0.07)
    rng = random.Random(5)

    def value(s):
        body = math.sin(2 * math.pi * 1250 * s) * math.exp(-s * 90)
        top = math.sin(2 * math.pi * 3100 * s) * math.exp(-s * 160) * 0.4
        noise = (rng.random() * 2 - 1) * math.exp(-s * 400) * 0.3
        return (body + top + noise) * min(s / 0.0015, 1.0)
    t.put(0.0, value, 0.07)
    return t.wav(0.6)


def open_sound():
    """Two rising chimes, for a panel or a chapter opening."""
    t = Track(0.7)
    t.bell(0.0, note("E5"), 0.55, 0.5)
    t.bell(0.09, note("B5"), 0.6, 0.45)
    t.bell(0.18, note("E6"), 0.5, 0.2, 0.1)
    return t.wav(0.6)


def theme():
    """The title's loop: eight seconds at 120 beats a minute, a warm chord walk under a
    pentatonic bell tune."""
    beat = 0.5
    t = Track(16 * beat, loop=True)
    chords = [["D3", "A3", "F#4"], ["B2", "F#3", "D4"], ["G2", "D3", "B3"], ["A2", "E3", "C#4"]]
    for bar, chord in enumerate(chords):
        t.pad(bar * 4 * beat, [note(n) for n in chord], 4 * beat + 0.4, 0.28)
        root = note(chord[0])
        for k in (0, 2):
            t.pluck((bar * 4 + k) * beat, root, 0.5, 0.22)
    tune = [("F#5", 0, 1), ("A5", 1, 1), ("B5", 2, 1.5), ("A5", 3.5, 0.5),
            ("F#5", 4, 1), ("E5", 5, 1), ("D5", 6, 2),
            ("E5", 8, 1), ("F#5", 9, 1), ("A5", 10, 1.5), ("B5", 11.5, 0.5),
            ("A5", 12, 1), ("F#5", 13, 1), ("E5", 14, 2)]
    for name, at, length in tune:
        t.bell(at * beat, note(name), max(length * beat * 2.2, 0.8), 0.22)
    return t.wav(0.55)


def garden():
    """The chapter's loop: six quiet seconds of night, a low drone, far bells and crickets."""
    t = Track(6.0, loop=True)
    t.pad(0.0, [note("D3"), note("A3")], 3.4, 0.22)
    t.pad(3.0, [note("G2"), note("D3"), note("B3")], 3.4, 0.22)
    for at, name in ((0.4, "A5"), (1.5, "F#5"), (2.3, "D6"), (3.6, "B5"), (4.7, "E5"),
                     (5.4, "A5")):
        t.bell(at, note(name), 1.6, 0.08, 0.2)
    rng = random.Random(9)
    for k in range(14):
        start = rng.random() * 6.0
        freq = 4200 + rng.random() * 500

        def chirp(s, freq=freq):
            gate = 1.0 if (s * 38) % 1.0 < 0.5 else 0.0
            return 0.02 * gate * math.sin(2 * math.pi * freq * s) * math.sin(math.pi * s / 0.2)
        t.put(start, chirp, 0.2)
    return t.wav(0.5)


def build(write_bytes):
    write_bytes("assets/audios/ui/click.wav", click())
    write_bytes("assets/audios/ui/open.wav", open_sound())
    write_bytes("assets/audios/music/theme.wav", theme())
    write_bytes("assets/audios/music/garden.wav", garden())
