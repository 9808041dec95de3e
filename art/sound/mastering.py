"""Brings a sound to its level, encodes it, and measures the file that the game will play."""

import re
import subprocess

import numpy as np
from scipy import signal

from sound.synth import RATE

CEILING = 0.8


def _decibels(ratio):
    return 20 * np.log10(max(ratio, 1e-9))


def _levels(sound, window):
    """The level of each stretch of `window` seconds, without the deep bass that the ear hardly counts."""
    heard = signal.sosfilt(signal.butter(1, 100, "highpass", fs=RATE, output="sos"), sound, axis=0)
    size = round(window * RATE)
    power = np.pad((heard ** 2).mean(axis=1), (0, size if len(heard) < size else 0))
    return np.array([np.sqrt(power[start:start + size].mean()) for start in range(0, len(power) - size + 1, size // 4)])


def loudness(sound, loops):
    """In decibels below full scale: a loop's average, or a one-shot's loudest tenth of a second."""
    levels = _levels(sound, 0.1)
    return _decibels(np.sqrt((levels ** 2).mean()) if loops else levels.max())


def _trimmed(sound):
    audible = np.flatnonzero(np.abs(sound).max(axis=1) > np.abs(sound).max() / 500)
    kept = sound[:audible[-1] + 1]
    return kept * np.minimum(np.arange(len(kept))[::-1] / (0.01 * RATE), 1)[:, None]


def write(path, sound, target, loops):
    sound = sound.reshape(len(sound), -1)
    sound = sound - sound.mean(axis=0) if loops else _trimmed(sound)
    for _ in range(2):  # Rounding the peaks off costs a little level, which the second pass makes up.
        sound = CEILING * np.tanh(sound * 10 ** ((target - loudness(sound, loops)) / 20) / CEILING)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.shape[1]}", f"--raw-rate={RATE}", "--quality=4",
                    "--serial=1", "-o", path, "-"], input=(sound * 32767).astype("<i2").tobytes(), check=True)
    return sound.shape[1]


def channels(path):
    """How many channels an encoded file has."""
    info = subprocess.run(["ogginfo", path], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"Channels: (\d+)", info)[1])


def _decoded(path, channels):
    decoded = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(decoded, "<i2").reshape(-1, channels) / 32768


def likeness(paths):
    """How alike the closest two of a clip's variants are: the peak of their normalised cross-correlation, 1 for the
    same sound at any offset and near 0 for unrelated ones."""
    sounds = [_decoded(path, channels(path)).mean(axis=1) for path in paths]
    return max(np.abs(signal.correlate(a, b, method="fft")).max() / np.sqrt((a ** 2).sum() * (b ** 2).sum())
               for index, a in enumerate(sounds) for b in sounds[index + 1:])


def check(path, channels, target, loops):
    """Answers a line of figures; raises if the file clips, is off its level, falls silent or clicks at its seam."""
    sound = _decoded(path, channels)
    peak, level = _decibels(np.abs(sound).max()), loudness(sound, loops)
    line = f"{path.stem:30}{len(sound) / RATE:6.1f} s   peak {peak:5.1f} dB   level {level:5.1f} dB"
    assert peak < -0.5, f"clips: {line}"
    assert abs(level - target) < 1.5, f"is off its level: {line}"
    if loops:
        quietest = _decibels(_levels(sound, 1).min())
        seam = np.abs(sound[0] - sound[-1]).max() / np.percentile(np.abs(np.diff(sound, axis=0)), 99.5)
        line += f"   quietest second {quietest:5.1f} dB   seam {seam:.2f} of a large step"
        assert quietest > target - 15, f"falls silent: {line}"
        assert seam < 1, f"clicks: {line}"
    return line
