"""The music: each score of scores/<category>/ played on the General MIDI sound bank into musics/<category>/."""

import array
import subprocess
import tempfile
from pathlib import Path

from kit.audio import RATE, decibels, faded, levelled, save_mp3

SCORES = Path(__file__).resolve().parent / "scores"
SOUND_BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
STEREO_SECOND = 2 * RATE
LOUDNESS = -17


def perform(score):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        report = subprocess.run(["abc2midi", score, "-o", midi], check=True, capture_output=True, text=True).stdout
        if "Error" in report or "Warning" in report:
            raise SystemExit(f"{score}:\n{report}")
        room = ["-o", "synth.reverb.room-size=0.65", "-o", "synth.reverb.level=0.8", "-o", "synth.chorus.active=0"]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(["fluidsynth", "-niq", *room, *output, SOUND_BANK, midi], check=True)
        return array.array("f", raw.read_bytes())


def trimmed(samples):
    """Without the silence after the last note has died away."""
    audible = max(map(abs, samples)) * decibels(-48)
    end = next(i for i in range(len(samples) - 1, 0, -1) if abs(samples[i]) > audible)
    return samples[:end - end % 2]


def render(content_dir):
    for score in sorted(SCORES.glob("*/*.abc")):
        samples = levelled(trimmed(perform(score)), 3 * STEREO_SECOND, LOUDNESS)
        target = Path(content_dir, "musics", score.parent.name, score.stem + ".mp3")
        save_mp3(target, faded(samples, STEREO_SECOND // 100, STEREO_SECOND // 2), channels=2, kilobits=96)
