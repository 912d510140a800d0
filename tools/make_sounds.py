#!/usr/bin/python3
"""Synthesizes the sounds that content/*/sounds.txt describe. See docs/content.md.

Usage: make_sounds.py CONTENT_DIR OUTPUT_DIR
"""

import array
import functools
import hashlib
import json
import math
import operator
import random
import re
import sys
import wave
from dataclasses import dataclass, field
from pathlib import Path

RATE = 22050
LOUDEST = 0.9
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass(frozen=True)
class Instrument:
    partials: tuple  # (multiple of the pitch, level, decay per second); none makes noise
    attack: float  # seconds
    release: float  # seconds that a note rings on after its length
    vibrato: float = 0


INSTRUMENTS = {
    "sine": Instrument(((1, 1, 0),), 0.006, 0.04),
    "pop": Instrument(((1, 1, 22), (2, 0.2, 40)), 0.002, 0.06),
    "wood": Instrument(((1, 0.9, 38), (2.4, 0.4, 70), (4.1, 0.15, 110)), 0.001, 0.08),
    "marimba": Instrument(((1, 1, 6), (4, 0.22, 26)), 0.003, 0.4),
    "pluck": Instrument(((1, 0.8, 4.5), (2, 0.35, 7), (3, 0.16, 11), (4, 0.07, 16)), 0.004, 0.3),
    "bell": Instrument(((1, 0.8, 4), (2, 0.25, 6), (3.01, 0.14, 9), (4.2, 0.06, 14)), 0.002, 0.7),
    "flute": Instrument(((1, 0.85, 0.5), (2, 0.16, 0.9), (3, 0.04, 1)), 0.05, 0.14, 0.004),
    "horn": Instrument(((1, 0.6, 1), (2, 0.35, 1.5), (3, 0.2, 2), (4, 0.1, 3)), 0.025, 0.12),
    "pad": Instrument(((1, 0.5, 0.2), (1.004, 0.35, 0.2), (2, 0.08, 0.4)), 0.35, 0.6),
    "bass": Instrument(((1, 0.9, 2.2), (2, 0.35, 4)), 0.008, 0.12),
    "noise": Instrument((), 0.002, 0.05),
    "wind": Instrument((), 0.12, 0.18),
}


@dataclass
class Sound:
    where: str
    recipe: str
    notes: list = field(default_factory=list)  # (start, gain, arguments of render_note)
    length: float = 0
    loops: bool = False


def frequency(name):
    match = re.fullmatch(r"([A-G])([#b]?)([0-8])", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    semitone = SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * int(match[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def positive(text):
    value = float(text)
    if not 0 < value < 1000:
        raise ValueError(f"{text} is out of range")
    return value


def parse_layer(text, sound):
    # "(C4 E4)x2" stands for "C4 E4 C4 E4".
    text = re.sub(r"\(([^()]*)\)x(\d+)", lambda match: f" {match[1]} " * int(match[2]), text)
    instrument, *words = text.split() or [""]
    if instrument not in INSTRUMENTS:
        raise ValueError(f"'{instrument}' is not one of {', '.join(INSTRUMENTS)}")
    options = {"step": 0.1, "gain": 0.4}
    time = 0
    for word in words:
        name, equals, value = word.partition("=")
        if word == "loop":
            sound.loops = True
        elif equals and name in options:
            options[name] = positive(value)
        else:
            chord, _, steps = word.partition("*")
            seconds = options["step"] * positive(steps or "1")
            for note in chord.split("+") if chord != "-" else ():
                first, _, last = note.partition(">")
                arguments = (instrument, frequency(first), frequency(last or first), seconds)
                sound.notes.append((time, options["gain"], arguments))
            time += seconds
    sound.length = max(sound.length, time)


def read_entries(path):
    """Yields (line number, text) of each entry; an indented line continues the one before."""
    entries = []
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line[0].isspace() and entries:
            entries[-1][1] += line
        else:
            entries.append([number, line])
    return entries


def read_sounds(content):
    sounds, errors = {}, []
    for path in sorted(content.glob("*/sounds.txt")):
        for number, text in read_entries(path):
            name, _, recipe = (piece.strip() for piece in text.partition("="))
            sound = Sound(f"{path}:{number}", recipe)
            try:
                if not re.fullmatch(r"[\w-]+(/[\w-]+)*", name):
                    raise ValueError("expected 'Path/Name = instrument notes'")
                if name in sounds:
                    raise ValueError(f"'{name}' is already at {sounds[name].where}")
                for layer in recipe.split("|"):
                    parse_layer(layer, sound)
                if not sound.notes:
                    raise ValueError("the sound has no notes")
                sounds[name] = sound
            except ValueError as error:
                errors.append(f"{sound.where}: {error}")
    if errors:
        sys.exit("\n".join(errors))
    return sounds


def render_noise(pitches):
    """White noise through a low-pass filter that opens with the pitch."""
    chance, level, samples = random.Random(1), 0, []
    for pitch in pitches:
        opening = 1 - math.exp(-math.tau * pitch / RATE)
        level += opening * (chance.uniform(-1, 1) - level)
        samples.append(level * 0.6 / math.sqrt(opening))
    return samples


def render_tone(instrument, pitches):
    phase, phases = 0, []
    for i, pitch in enumerate(pitches):
        phase += math.tau * pitch / RATE * (1 + instrument.vibrato * math.sin(i * 32 / RATE))
        phases.append(phase)
    samples = [0] * len(phases)
    for multiple, level, decay in instrument.partials:
        if multiple * max(pitches) < RATE / 2:
            samples = [
                sample + level * math.exp(-decay * i / RATE) * math.sin(multiple * phases[i])
                for i, sample in enumerate(samples)
            ]
    return samples


@functools.cache
def render_note(name, first, last, seconds):
    instrument = INSTRUMENTS[name]
    held, attack, release = seconds * RATE, instrument.attack * RATE, instrument.release * RATE
    count = int(held + release)
    pitches = [first * (last / first) ** min(1, i / held) for i in range(count)]
    samples = render_tone(instrument, pitches) if instrument.partials else render_noise(pitches)
    return [
        sample * min(1, i / attack) * min(1, (count - i) / release) ** 2
        for i, sample in enumerate(samples)
    ]


def add_into(mix, start, samples):
    end = start + len(samples)
    mix.extend([0] * (end - len(mix)))
    mix[start:end] = map(operator.add, mix[start:end], samples)


def render(sound):
    length = max(1, round(sound.length * RATE))
    mix = [0] * length
    for start, gain, arguments in sound.notes:
        add_into(mix, round(start * RATE), [gain * sample for sample in render_note(*arguments)])
    # What rings past the end of a loop is heard at its start, so the seam is silent.
    while sound.loops and len(mix) > length:
        mix, tail = mix[:length], mix[length:]
        add_into(mix, 0, tail)
    scale = 32767 * LOUDEST / max(LOUDEST, *map(abs, mix))
    return array.array("h", [int(sample * scale) for sample in mix])


def write_wave(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(samples.tobytes())


def main(content, output):
    sounds = read_sounds(content)
    # The record of what was made lets an edit redo only the sounds that it changed.
    record = output / ".made"
    before = json.loads(record.read_text()) if record.exists() else {}
    synthesizer = Path(__file__).read_bytes()
    made = {}
    for name, sound in sounds.items():
        made[name] = hashlib.sha256(synthesizer + sound.recipe.encode()).hexdigest()
        path = output / f"{name}.wav"
        if before.get(name) != made[name] or not path.exists():
            write_wave(path, render(sound))
    for name in before.keys() - made.keys():
        (output / f"{name}.wav").unlink(missing_ok=True)
    output.mkdir(parents=True, exist_ok=True)
    record.write_text(json.dumps(made))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
