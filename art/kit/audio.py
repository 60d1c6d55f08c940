"""Measuring and encoding sound. Samples are floats from -1 to 1."""

import array
import math
import subprocess
from pathlib import Path

RATE = 44100
# Leaves the encoder room to overshoot.
CEILING = 0.7


def decibels(level):
    return 10 ** (level / 20)


def loudest_rms(samples, window):
    """The level of the loudest stretch of that many samples."""
    starts = range(0, max(1, len(samples) - window), window // 2)
    return max(math.sqrt(sum(s * s for s in samples[start:start + window]) / window) for start in starts)


def levelled(samples, window, target):
    """Brought to a loudness in dB, or as near as its peaks allow."""
    gain = min(decibels(target) / loudest_rms(samples, window), CEILING / max(map(abs, samples)))
    return [s * gain for s in samples]


def limited(samples, window, target):
    """Brought to a loudness in dB, with the peaks that would pass the ceiling bent smoothly under it.

    A sharp knock has peaks far above its body: scaled by its peak alone it would sound much softer than a rumble."""
    knee = CEILING / 2
    room = CEILING - knee
    for _ in range(4):  # bending the peaks takes a little loudness away: each pass wins most of it back
        gain = decibels(target) / loudest_rms(samples, window)
        samples = [s * gain for s in samples]
        samples = [s if abs(s) <= knee else math.copysign(knee + room * math.tanh((abs(s) - knee) / room), s) for s in samples]
    return samples


def faded(samples, rise, fall):
    """With both ends eased over that many samples, so that neither clicks."""
    last = len(samples) - 1
    return [s * min(1, i / rise, (last - i) / fall) for i, s in enumerate(samples)]


def save_mp3(path, samples, channels, kilobits):
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    pcm = array.array("h", (round(s * 32767) for s in samples))
    mode = "m" if channels == 1 else "j"
    command = ["lame", "--quiet", "-r", "-s", "44.1", "-m", mode, "-b", str(kilobits), "--noreplaygain", "-", path]
    subprocess.run(command, input=pcm.tobytes(), check=True, capture_output=True)
