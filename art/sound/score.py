"""A small notation for music, and its rendering through FluidSynth.

A tune is written "D5:1 F#5:.5 G5 r:2 | ...": a pitch or the rest r, with a length in beats that holds until the next
is given. Chords are written "D C Em,A": one word a bar, split by commas. A figure plays the chord of the moment in
even steps, "0 1 2 - . 3": a digit is that note of the chord counted upward from its root, c the whole chord,
- holds the note before and . is a rest. A drum line is a bar of even steps: X loud, x soft, . none.
"""

import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from sound import synth

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


@dataclass(frozen=True)
class Instrument:
    """`program` counts from 0; without one, it is the drum kit. `pan` runs from -1 to 1."""

    program: int | None
    loudness: int = 90
    pan: float = 0


def _key(name):
    step, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return STEPS[step] + ACCIDENTALS[accidental] + 12 * (int(octave) + 1)


def _chord(name, lowest):
    """Three octaves of the chord, from its first root at or above `lowest`."""
    root, minor = re.fullmatch(r"([A-G][#b]?)(m?)", name).groups()
    base = _key(lowest) + (_key(root + "0") - _key(lowest)) % 12
    return [base + 12 * octave + step for octave in range(3) for step in (0, 3 if minor else 4, 7)]


class Score:
    """Written section by section: `section` moves on, and the other calls fill the section."""

    def __init__(self, tempo, beats_per_bar=4):
        self.tempo = tempo
        self.beats_per_bar = beats_per_bar
        self.notes = []
        self.start = 0
        self.chords = []

    def section(self, chords):
        self.start = self.beats
        self.chords = [bar.split(",") for bar in chords.split()]
        return self

    @property
    def beats(self):
        return self.start + len(self.chords) * self.beats_per_bar

    @property
    def seconds(self):
        return self.beats * 60 / self.tempo

    def tune(self, instrument, text, octaves=0):
        bars = text.split("|")
        assert len(bars) == len(self.chords), f"{len(bars)} bars over {len(self.chords)} chords: {text}"
        beat, length = 0, 1
        for number, bar in enumerate(bars, 1):
            for word in bar.split():
                name, _, written = word.partition(":")
                length = float(written or length)
                if name != "r":
                    self._add(instrument, beat, length, _key(name) + 12 * octaves)
                beat += length
            assert beat == number * self.beats_per_bar, f"bar {number} has the wrong length: {bar}"
        return self

    def figure(self, instrument, lowest, pattern):
        steps = pattern.split()
        step_length = self.beats_per_bar / len(steps)
        for number, names in enumerate(self.chords):
            for index, step in enumerate(steps):
                if step in ".-":
                    continue
                held = next(count for count, later in enumerate(steps[index + 1:] + ["."], 1) if later != "-")
                chord = _chord(names[index * len(names) // len(steps)], lowest)
                for key in chord[:3] if step == "c" else [chord[int(step)]]:
                    self._add(instrument, number * self.beats_per_bar + index * step_length, held * step_length, key)
        return self

    def drum(self, instrument, key, line, every=1):
        for number in range(0, len(self.chords), every):
            for index, mark in enumerate(line):
                if mark != ".":
                    beat = (number + index / len(line)) * self.beats_per_bar
                    self._add(instrument, beat, 0.5, key, 1 if mark == "X" else 0.65)
        return self

    def _add(self, instrument, beat, length, key, stress=1):
        # A player leans on the beat and never strikes twice alike.
        stress *= (1 if beat % self.beats_per_bar == 0 else 0.92 if beat % 1 == 0 else 0.84) * synth.between(0.94, 1.04)
        self.notes.append((instrument, self.start + beat, length * 0.96, key, min(127, round(instrument.loudness * stress))))

    def _midi(self):
        instruments = list(dict.fromkeys(note[0] for note in self.notes))
        free = (channel for channel in range(16) if channel != DRUM_CHANNEL)
        channels = {each: DRUM_CHANNEL if each.program is None else next(free) for each in instruments}

        events = [(0, b"\xff\x51\x03" + round(60e6 / self.tempo).to_bytes(3, "big"))]
        for each, channel in channels.items():
            events.append((0, bytes([0xC0 | channel, each.program or 0])))
            events.append((0, bytes([0xB0 | channel, 10, round(64 + 63 * each.pan)])))
            events.append((0, bytes([0xB0 | channel, 91, 60])))
        for each, beat, length, key, velocity in self.notes:
            events.append((beat, bytes([0x90 | channels[each], key, velocity])))
            events.append((beat + length, bytes([0x80 | channels[each], key, 0])))
        events.append((self.beats + 4 * self.tempo / 60, b"\xff\x2f\x00"))  # Four seconds to ring out.

        track, now = b"", 0
        for beat, message in sorted(events, key=lambda event: event[0]):
            wait = round(beat * TICKS_PER_BEAT) - now
            now += wait
            track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
        return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track

    def render(self):
        """Stereo, with the ring-out after the last bar."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(self._midi())
            subprocess.run(["fluidsynth", "-niq", "-r", str(synth.RATE), "-T", "raw", "-O", "float",
                            "-o", "synth.reverb.room-size=0.65", "-o", "synth.chorus.active=0",
                            "-F", raw, SOUND_FONT, midi], check=True, capture_output=True)
            return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
