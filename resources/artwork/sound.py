"""The welcome sound: a warm D major chord that swells in, a rising bell
motif over it, a soft echo between the two channels, and a long fade.
About 5.8 seconds of 16-bit stereo at 22050 samples per second."""

import math

RATE = 22050
SECONDS = 5.8
PEAK = 0.72  # of full scale, leaving headroom


def Midi(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


# (MIDI note, pan from -1 left to 1 right)
CHORD = [(50, -0.2), (57, 0.25), (62, -0.35), (66, 0.4), (69, 0.0), (76, -0.1)]
# (start second, MIDI note, pan, loudness)
MOTIF = [(0.35, 69, -0.5, 0.8), (0.62, 74, 0.5, 0.8), (0.89, 78, -0.4, 0.85),
         (1.16, 81, 0.4, 0.9), (1.70, 86, 0.0, 1.0), (2.50, 83, -0.3, 0.6),
         (2.78, 85, 0.3, 0.65), (3.10, 86, 0.0, 0.75)]


def PadEnvelope(t):
    """Slow swell in, hold, and a long fall to silence at the very end."""
    attack = math.sin(min(1.0, t / 1.6) * math.pi / 2) ** 2
    fall = min(1.0, max(0.0, (SECONDS - t) / 2.6))
    return attack * fall * fall


def Pad(samples):
    left = [0.0] * samples
    right = [0.0] * samples
    for note, pan in CHORD:
        base = Midi(note)
        gl, gr = (1 - pan) / 2, (1 + pan) / 2
        # two slightly detuned voices, one leaning to each side, for width
        for detune, lean in ((0.9985, -0.15), (1.0015, 0.15)):
            f = base * detune
            wl, wr = gl * (1 - lean), gr * (1 + lean)
            for n in range(samples):
                t = n / RATE
                v = (math.sin(2 * math.pi * f * t) + 0.32 * math.sin(4 * math.pi * f * t)
                     + 0.12 * math.sin(6 * math.pi * f * t))
                v *= PadEnvelope(t) * 0.05
                left[n] += v * wl
                right[n] += v * wr
    return left, right


def AddBell(left, right, start, note, pan, loudness):
    f = Midi(note)
    first = int(start * RATE)
    gl, gr = (1 - pan) / 2, (1 + pan) / 2
    for n in range(first, len(left)):
        t = (n - first) / RATE
        attack = min(1.0, t / 0.006)
        v = (math.sin(2 * math.pi * f * t) * math.exp(-t / 0.9)
             + 0.35 * math.sin(2 * math.pi * 2.0 * f * t) * math.exp(-t / 0.45)
             + 0.12 * math.sin(2 * math.pi * 3.01 * f * t) * math.exp(-t / 0.2))
        v *= attack * loudness * 0.16 * min(1.0, (SECONDS - start - t) / 0.4)
        left[n] += v * gl
        right[n] += v * gr


def Echo(left, right):
    """A crossed echo: each side hears the other a little later and softer."""
    delayL, delayR = int(0.27 * RATE), int(0.34 * RATE)
    for n in range(len(left)):
        if n >= delayL:
            left[n] += 0.28 * right[n - delayL]
        if n >= delayR:
            right[n] += 0.28 * left[n - delayR]


def Frames():
    """The sound as (left, right) 16-bit integers, fading to exact silence."""
    samples = int(SECONDS * RATE)
    left, right = Pad(samples)
    for start, note, pan, loudness in MOTIF:
        AddBell(left, right, start, note, pan, loudness)
    Echo(left, right)
    for n in range(samples):
        tail = min(1.0, (samples - 1 - n) / (0.05 * RATE))
        left[n] *= tail
        right[n] *= tail
    top = max(max(abs(v) for v in left), max(abs(v) for v in right))
    scale = PEAK * 32767 / top
    return [(int(round(l * scale)), int(round(r * scale))) for l, r in zip(left, right)]
