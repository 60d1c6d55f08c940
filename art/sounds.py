"""The sounds of work and of the world's effects, synthesised from tones, struck bodies and filtered noise."""

import math
import random
from pathlib import Path

from kit.audio import RATE, faded, limited, save_mp3

LOUDNESS = -15
# The partials of a struck body, as (ratio to the lowest, strength).
WOOD = ((1, 1), (2.6, 0.5), (4.9, 0.25))
METAL = ((1, 1), (2.76, 0.7), (5.4, 0.45), (8.93, 0.2))
BELL = ((0.5, 0.5), (1, 1), (1.2, 0.6), (1.5, 0.35), (2, 0.6), (3, 0.25))
GLASS = ((1, 1), (2, 0.3), (3.01, 0.12))


def envelope(seconds, rise):
    """For each sample, how far along it is and how loud: a rise over that share of the length, then a decay."""
    count = int(seconds * RATE)
    for i in range(count):
        t = i / count
        yield t, t / rise if t < rise else math.exp(-5 * (t - rise) / (1 - rise)) * (1 - t) / (1 - rise)


def tone(seconds, start, end=None, rise=0.01, grit=0):
    """A sine gliding between two pitches; `grit` squares it off."""
    samples, phase = [], 0
    for t, level in envelope(seconds, rise):
        phase += math.tau * start * ((end or start) / start) ** t / RATE
        samples.append(level * (math.tanh(grit * math.sin(phase)) if grit else math.sin(phase)))
    return samples


def noise(seconds, start, end=None, rise=0.01, width=1.0, flutter=0):
    """A band of noise gliding between two pitches, chopped `flutter` times a second."""
    chance = random.Random(f"{seconds} {start}")
    samples, low, band = [], 0, 0
    for t, level in envelope(seconds, rise):
        step = 2 * math.sin(math.pi * start * ((end or start) / start) ** t / RATE)
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - width * band)
        samples.append(band * level * (0.55 + 0.45 * math.cos(math.tau * flutter * seconds * t)))
    peak = max(map(abs, samples))
    return [s / peak for s in samples]


def mix(*layers):
    """Each layer is (start in seconds, gain, samples)."""
    total = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, gain, samples in layers:
        for i, sample in enumerate(samples, int(start * RATE)):
            total[i] += gain * sample
    return total


def ring(seconds, pitch, body):
    return mix(*((0, gain, tone(seconds / max(1, ratio) ** 0.6, pitch * ratio, rise=0.003)) for ratio, gain in body))


def strike(seconds, pitch, body, click=2500, force=0.8):
    return mix((0, 1, ring(seconds, pitch, body)), (0, force, noise(0.05, click)))


def scatter(seconds, count, low, high, grain):
    """Grains at chance times and pitches, thinning out."""
    chance = random.Random(f"{seconds} {count}")
    starts = [0] + [chance.random() ** 1.4 * seconds for _ in range(count - 1)]
    return mix(*((start, 1 - 0.7 * start / seconds, grain(chance.uniform(low, high))) for start in starts))


def arpeggio(gap, pitches, seconds, body):
    return mix(*((i * gap, 1, ring(seconds, pitch, body)) for i, pitch in enumerate(pitches)))


def boom(seconds, pitch):
    return mix((0, 1, tone(seconds * 0.7, pitch, pitch / 3, grit=2)), (0, 1.3, noise(seconds, pitch * 9, pitch)))


def clack(pitch):
    return strike(0.07, pitch, WOOD, force=0.3)


def crackle(pitch):
    return noise(0.025, pitch)


def bubble(pitch):
    return tone(0.09, pitch, pitch * 2.2, rise=0.1)


def chop(pitch):
    return mix((0, 1, strike(0.2, pitch, WOOD, 1600, 1.6)), (0.03, 0.3, scatter(0.12, 5, 1500, 3200, crackle)))


def mine(pitch):
    return mix((0, 0.7, strike(0.16, pitch, METAL, 3800, 1.6)), (0.04, 0.4, scatter(0.25, 7, 700, 2200, crackle)))


def work_sounds():
    return {
        "chop1": chop(190),
        "chop2": chop(235),
        "mine1": mine(1250),
        "mine2": mine(1480),
        "hammer1": mix((0, 1, strike(0.14, 330, WOOD)), (0.2, 0.8, strike(0.14, 345, WOOD))),
        "hammer2": strike(0.18, 280, WOOD),
        "anvil1": strike(0.6, 930, METAL),
        "anvil2": mix((0, 1, strike(0.5, 1050, METAL)), (0.14, 0.4, strike(0.4, 1050, METAL))),
        "rustle1": noise(0.45, 3200, 4400, rise=0.25, flutter=17),
        "rustle2": noise(0.4, 4200, 2600, rise=0.2, flutter=23),
        "saw1": mix((0, 1, noise(0.33, 1300, 1900, 0.5, 0.4, 70)), (0.3, 0.8, noise(0.33, 1700, 1100, 0.5, 0.4, 58))),
        "snip1": mix(*((at, 1, mix((0, 0.6, noise(0.08, 3000, 5500, 0.7)), (0.07, 0.4, ring(0.06, 2100, METAL))))
                       for at in (0, 0.2))),
        "bubble1": scatter(0.5, 8, 240, 620, bubble),
        "grind1": mix((0, 1, noise(0.65, 260, 340, 0.4, 0.6, 26)), (0.1, 0.2, scatter(0.45, 12, 900, 1800, crackle))),
        "coins1": scatter(0.28, 6, 1900, 2400, lambda pitch: ring(0.22, pitch, METAL[:3])),
        "drum1": mix(*((at, gain, mix((0, 1, tone(0.2, 190, 130)), (0, 0.7, noise(0.22, 2400))))
                       for at, gain in ((0, 0.6), (0.1, 0.55), (0.2, 0.65), (0.36, 1)))),
    }


def effect_sounds():
    return {
        "hit": mix((0, 1, tone(0.18, 210, 70, grit=2)), (0, 0.8, noise(0.09, 900, 400))),
        "slash": mix((0, 0.8, noise(0.17, 1200, 5000, 0.6, 0.5)), (0.1, 0.5, strike(0.15, 1700, METAL, 4000, 1.5))),
        # What each missile sounds like when it strikes home: the shot itself is heard only then.
        "sting": mix((0, 0.5, noise(0.09, 2600, 6000, 0.85, 0.6)), (0.08, 1, strike(0.14, 470, WOOD, 3000, 1.2))),
        "thwack": mix((0, 0.45, noise(0.06, 1700, 4200, 0.85, 0.5)), (0.05, 1, strike(0.2, 260, WOOD, 1600, 1.6)),
                    (0.055, 0.3, ring(0.3, 760, METAL[:2]))),
        "shot": mix((0, 1, noise(0.05, 3800, 1400, 0.02, 0.3)), (0.02, 0.35, tone(0.32, 3300, 1700, 0.05, grit=1.5))),
        "clonk": mix((0, 0.4, noise(0.2, 650, 1000, 0.6, 0.25, 28)), (0.17, 1, strike(0.18, 560, WOOD, 1900, 0.7))),
        "clack": mix((0, 1, strike(0.07, 1650, GLASS, 4200, 1.2)), (0.06, 0.6, clack(1300)), (0.11, 0.35, clack(1500))),
        "blast": boom(0.9, 130),
        "muzzle": mix((0, 1, boom(0.4, 190)), (0, 1, noise(0.06, 2800))),
        "firework": mix((0, 1, boom(0.25, 320)), (0.15, 0.8, scatter(0.6, 26, 2500, 5500, crackle))),
        "frost": scatter(0.25, 9, 2200, 4200, lambda pitch: ring(0.3, pitch, GLASS)),
        "splat": mix((0, 1, noise(0.28, 1500, 300, 0.05, 0.3, 38)), (0.05, 0.4, scatter(0.18, 4, 160, 380, bubble))),
        "zap": mix((0, 0.5, tone(0.28, 1900, 180, grit=6)), (0, 0.9, noise(0.3, 4500, 2500, flutter=95))),
        "heal": arpeggio(0.08, (587, 740, 880, 1175), 0.55, GLASS),
        "revive": mix((0, 1, ring(1.9, 587, BELL)), (0.25, 0.25, arpeggio(0.1, (1175, 1480, 1760), 0.7, GLASS))),
        "sparkle": arpeggio(0.045, (1319, 1976, 1568, 2349, 2093, 2637), 0.28, GLASS),
        "puff": noise(0.4, 900, 220, rise=0.08),
        "bones": scatter(0.42, 11, 600, 1300, clack),
        "collapse": mix((0, 1, boom(1.1, 85)), (0.05, 0.5, scatter(0.8, 16, 170, 520, clack))),
        "gulp": mix((0, 1, tone(0.11, 330, 140, 0.2)), (0.12, 0.9, tone(0.13, 170, 460, 0.2))),
    }


def render(content_dir):
    for folder, sounds in (("sounds", work_sounds()), ("effects", effect_sounds())):
        for name, samples in sounds.items():
            samples = faded(limited(samples, RATE // 20, LOUDNESS), RATE // 1000, RATE // 40)
            save_mp3(Path(content_dir, "data", folder, name + ".mp3"), samples, channels=1, kilobits=80)
