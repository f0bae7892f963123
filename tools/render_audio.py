#!/usr/bin/python3
"""Renders the recipes and scores in assets/audio to the .ogg files that the game ships.

The formats are described in assets/audio/README.md. The same sources give the same bytes. Each file
is decoded again and measured, and the run fails if one peaks too high, starts late or clicks at its
loop point. Needs numpy, scipy, abcmidi, fluidsynth, fluid-soundfont-gm and vorbis-tools.
"""

import argparse
import re
import shlex
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

import numpy as np
from scipy import signal

AUDIO = Path(__file__).resolve().parent.parent / "assets" / "audio"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
CEILING_DB = -2.0  # before encoding, which can overshoot a little
MAX_PEAK_DB = -1.0
MAX_LEAD_IN_SECONDS = 0.005
MAX_SEAM_RATIO = 1.5
AUDIBLE_DB = -40  # below the peak: where a sound is taken to start
SILENT_DB = -50  # below the peak: where it is taken to end


# ---- Signals: arrays of samples, or of (left, right) rows ----


def amplitude(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return round(seconds * RATE)


def filtered(sound, kind, hz, order=2):
    return signal.sosfilt(signal.butter(order, hz, kind, fs=RATE, output="sos"), sound, axis=0)


def mix(placed):
    """Sums (first sample, sound) pairs."""
    total = np.zeros((max(start + len(sound) for start, sound in placed),) + placed[0][1].shape[1:])
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def magnitude(sound):
    return np.abs(sound).reshape(len(sound), -1).max(axis=1)


def louder_than(sound, decibels):
    """The indexes of the samples within that many decibels of the peak."""
    size = magnitude(sound)
    return np.flatnonzero(size > size.max() * amplitude(decibels))


def faded(sound, rise, fall):
    index = np.arange(len(sound))
    gain = np.clip(index / samples(rise), 0, 1) * np.clip(index[::-1] / samples(fall), 0, 1)
    return (sound.T * np.sin(gain * np.pi / 2) ** 2).T


def trimmed(sound):
    start, end = louder_than(sound, AUDIBLE_DB + 4)[0], louder_than(sound, SILENT_DB)[-1]
    return faded(sound[start:end], 0.0005, 0.01)


def folded(sound, length):
    """Wraps whatever rings on past `length` round to the start, so that the loop has no seam."""
    return mix([(0, sound[start : start + length]) for start in range(0, len(sound), length)]
               + [(length, sound[:0])])


def reverberated(sound, wet, seconds, rng):
    """Adds a soft wooden room: decaying noise, different for each channel."""
    time = np.arange(samples(seconds)) / RATE
    noise = rng.standard_normal(time.shape + sound.shape[1:])
    response = (filtered(noise, "bandpass", (250, 4500), 1).T * amplitude(-60 * time / seconds)).T
    response *= wet / np.sqrt(np.sum(response**2, axis=0))
    return mix([(0, sound), (samples(0.015), signal.fftconvolve(sound, response, axes=0))])


def block_powers(sound, seconds):
    """The K-weighted mean square (ITU-R BS.1770) of overlapping blocks."""
    shelf = [1.53084123, -2.65097999, 1.16907908, 1, -1.66365511, 0.71259543]
    high_pass = [1, -2, 1, 1, -1.98916967, 0.98919904]
    weighted = signal.sosfilt([shelf, high_pass], sound.reshape(len(sound), -1), axis=0)
    size = samples(seconds)
    energy = np.cumsum(np.pad(np.sum(weighted**2, axis=1), size))
    return (energy[size:] - energy[:-size])[:: size // 16] / size


def lufs(power):
    return 10 * np.log10(power) - 0.691


def burst_loudness(sound):
    """The loudest fifth of a second, which is about what the ear makes of a short effect."""
    return lufs(block_powers(sound, 0.2).max())


def sustained_loudness(sound):
    """The mean loudness, leaving out rests."""
    powers = block_powers(sound, 0.4)
    return lufs(powers[powers > powers.mean() / 10].mean())


def run(*command, stdin=None):
    return subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=True).stdout


def play_abc(abc):
    """Plays a one-voice ABC tune on the sound font, dry and in mono. A bar of the wrong length is an error."""
    with tempfile.TemporaryDirectory() as folder:
        text, midi, raw = (Path(folder) / name for name in ("tune.abc", "tune.mid", "tune.raw"))
        text.write_text(abc)
        complaints = re.findall(r"(?:Warning|Error).*", run("abc2midi", text, "-o", midi).decode())
        if complaints:
            raise ValueError("\n".join(complaints + [abc]))
        midi.write_bytes(with_ring_out(midi.read_bytes()))
        run("fluidsynth", "-niq", "-R0", "-C0", "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
            "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def with_ring_out(midi):
    """Puts off the end of the last track by sixteen beats, since the synthesiser stops there."""
    empty_text, sixteen_beats, end_of_track = b"\xff\x01\x00", b"\xbc\x00", b"\xff\x2f\x00"
    header = midi.rindex(b"MTrk") + 4
    events = midi[header + 4 : -len(end_of_track)] + empty_text + sixteen_beats + end_of_track
    return midi[:header] + len(events).to_bytes(4, "big") + events


# ---- The sources that a recipe can layer. Their arguments arrive as text. ----


def curve(text, count):
    """Reads "300,520@.2,260": values joined by lines, each at its fraction of the length or evenly spread."""
    points = [point.partition("@") for point in text.split(",")]
    places = [float(at) if at else index / max(1, len(points) - 1) for index, (_, _, at) in enumerate(points)]
    return np.interp(np.linspace(0, 1, count), places, [float(value) for value, _, _ in points])


def numbers(text):
    return [float(value) for value in text.split(",")]


def timeline(length):
    return np.arange(samples(float(length))) / RATE


def phase_of(hz):
    return 2 * np.pi * np.cumsum(hz) / RATE


def wobble(vibrato, time):
    hz, depth = numbers(vibrato)
    return 1 + depth * np.sin(2 * np.pi * hz * time)


def wander(rng, count, hz):
    """Smooth noise of about unit size that changes `hz` times a second."""
    knots = rng.standard_normal(int(count * hz / RATE) + 2)
    return np.interp(np.arange(count) * hz / RATE, np.arange(len(knots)), knots)


def shaped(sound, shape, decay="inf"):
    envelope = curve(shape, len(sound)) * np.exp(-np.arange(len(sound)) / RATE / float(decay))
    return faded(sound * envelope, 0.0015, 0.008)


def tone(_rng, length, hz, shape="1", decay="inf", harmonics="1", vibrato="0,0"):
    """A gliding note: pops, thuds, whistles and springs."""
    time = timeline(length)
    phase = phase_of(curve(hz, len(time)) * wobble(vibrato, time))
    return shaped(sum(size * np.sin(n * phase) for n, size in enumerate(numbers(harmonics), 1)), shape, decay)


def noise(rng, length, hz, width="1", shape="1", decay="inf", crackle="0"):
    """A gliding band of noise, `width` octaves wide; `crackle` breaks it into grains."""
    count = samples(float(length))
    bins, _, spectrum = signal.stft(rng.standard_normal(count), RATE, nperseg=256)
    octaves = np.log2(np.maximum(bins, 20)[:, None] / curve(hz, spectrum.shape[1]))
    band = signal.istft(spectrum * np.exp(-2 * (octaves / float(width)) ** 2), RATE)[1][:count]
    return shaped(band * np.abs(wander(rng, count, 350)) ** float(crackle), shape, decay)


# The modes of struck things: (frequency ratio, strength, decay relative to the lowest mode's).
MATERIALS = {
    "wood": [(1, 1, 1), (2.57, 0.35, 0.5), (4.2, 0.12, 0.3)],
    "shell": [(1, 1, 1), (1.62, 0.6, 0.7), (2.41, 0.4, 0.5), (3.7, 0.2, 0.3)],
    "coin": [(1, 1, 1), (1.006, 0.4, 0.9), (1.5, 0.3, 0.7), (2.32, 0.2, 0.4), (3.6, 0.06, 0.25)],
    "glass": [(1, 1, 1), (2.76, 0.2, 0.4), (5.4, 0.04, 0.2)],
}


def strike(_rng, material, hz, decay):
    """Something hard, hit once."""
    time = timeline(float(decay) * 7)
    modes = (size * np.sin(2 * np.pi * float(hz) * ratio * time) * np.exp(-time / (float(decay) * life))
             for ratio, size, life in MATERIALS[material])
    return faded(sum(modes), 0.0006, 0.005)


# The resonances of a throat: (hertz with the mouth shut, hertz with it open, bandwidth, strength).
THROATS = {
    "hen": [(480, 950, 170, 1), (1100, 1650, 230, 0.8), (2300, 2800, 360, 0.42), (3600, 4100, 550, 0.14)],
    "chick": [(2600, 3200, 1200, 1), (5200, 6000, 1500, 0.12)],
    "farmer": [(290, 680, 100, 1), (850, 1250, 130, 0.6), (2400, 2550, 220, 0.15)],
    "fox": [(420, 720, 140, 1), (2300, 1850, 240, 0.8), (3100, 2900, 350, 0.3)],
}
HIGHEST_HARMONIC_HZ = 7500


def voice(rng, length, hz, throat="hen", mouth="0,1@.25,.2", shape="0,1@.12,.7@.55,0", rough="0.15",
          jitter="0.02", breath="0.06", vibrato="0,0"):
    """A source-filter voice: unsteady pulses through formants that move as the mouth opens.

    `rough` makes every other pulse weaker, the period doubling that gives a hen her rasp.
    """
    time = timeline(length)
    count = len(time)
    pitch = curve(hz, count) * wobble(vibrato, time) * (1 + float(jitter) * wander(rng, count, 260))
    phase, opening, rasp = phase_of(pitch), curve(mouth, count), curve(rough, count)
    formants = [(shut + (wide - shut) * opening, width, size) for shut, wide, width, size in THROATS[throat]]
    sound = np.zeros(count)
    for harmonic in np.arange(0.5, HIGHEST_HARMONIC_HZ / pitch.min(), 0.5):
        partial = harmonic * pitch
        response = sum(size / (1 + 2j * (partial - centre) / width) for centre, width, size in formants)
        strength = (rasp if harmonic % 1 else 1) * np.clip(4 - 4 * partial / HIGHEST_HARMONIC_HZ, 0, 1)
        sound += strength * np.real(response * np.exp(1j * harmonic * phase)) / max(harmonic, 1) ** 0.35
    air = sum(size * np.cos(phase_of(centre)) * wander(rng, count, 2 * width) for centre, width, size in formants)
    sound += float(breath) * air * (1 + np.cos(phase))
    return shaped(sound * (1 + 0.15 * wander(rng, count, 90)), shape)


def notes(_rng, program, abc, step="0.07", ring="0.5"):
    """A phrase on a General MIDI instrument. One ABC unit lasts `step`; it is gone `ring` after its last note."""
    tempo = round(15 / float(step))
    played = play_abc(f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n"
                      f"%%MIDI beat 92 92 92 1\n{abc}\n")
    units = sum(int(count or 1) for count in re.findall(r"(?:\[.*?\]|[A-Ga-gz][,']*)(\d*)", abc))
    return faded(trimmed(played)[: samples(units * float(step) + float(ring))], 0.0005, float(ring))


SOURCES = {source.__name__: source for source in (tone, noise, strike, voice, notes)}


# ---- Recipes and scores ----


@dataclass
class Rendering:
    sound: np.ndarray
    level: float
    loops: bool


def settings(words):
    return dict(word.split("=", 1) for word in words)


def seeded(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


@dataclass
class Recipe:
    name: str
    options: dict
    layers: list = field(default_factory=list)

    folder = "sfx"
    quality = 5
    loudness = staticmethod(burst_loudness)

    def render(self):
        rng = seeded(self.name)
        placed = []
        for times, source, *words in self.layers:
            arguments = settings(words)
            gain = amplitude(float(arguments.pop("gain", 0)))
            for start in numbers(times):
                sound = SOURCES[source](rng, **arguments)
                placed.append((samples(start), sound * gain / np.abs(sound).max()))
        sound = filtered(filtered(mix(placed), "highpass", 70), "lowpass", 9000)
        if "room" in self.options:
            sound = reverberated(sound, float(self.options["room"]), 0.6, rng)
        loops = "loop" in self.options
        sound = folded(sound, samples(float(self.options["loop"]))) if loops else trimmed(sound)
        if "played_at" in self.options:
            stretch = Fraction(self.options["played_at"])
            sound = trimmed(signal.resample_poly(sound, stretch.numerator, stretch.denominator))
        return Rendering(sound, float(self.options["level"]), loops)


def read_recipes(path):
    recipes = []
    for line in path.read_text().replace("\\\n", " ").splitlines():
        words = shlex.split(line, comments=True)
        if words and words[0].startswith("["):
            recipes.append(Recipe(words[0].strip("[]"), settings(words[1:])))
        elif words:
            recipes[-1].layers.append(words)
    return recipes


@dataclass
class Score:
    name: str
    text: str

    folder = "music"
    quality = 4
    loudness = staticmethod(sustained_loudness)

    def render(self):
        header, *voices = re.split(r"^V:.*\n", self.text, flags=re.M)
        options = self.mix_line(header)
        sound = filtered(mix([(0, self.stem(header, part)) for part in voices]), "highpass", 45)
        sound = reverberated(sound, 0.22, 1.3, seeded(self.name))
        seconds = self.seconds(header, voices)
        ending = options["ending"]
        if ending == "loop":
            sound = folded(sound, samples(seconds))
        else:
            sound = faded(trimmed(sound)[: samples(seconds + float(ending))], 0.0005, 0.5)
        return Rendering(sound, float(options["level"]), ending == "loop")

    def stem(self, header, part):
        """One voice, brought to its stated loudness, so the balance does not depend on the sound font's."""
        options = self.mix_line(part)
        sound = filtered(play_abc(header + part), "lowpass", 9000, 1)
        sound *= amplitude(float(options["level"]) - sustained_loudness(sound))
        angle = (float(options.get("pan", 0)) + 1) * np.pi / 4
        return np.outer(sound, [np.cos(angle), np.sin(angle)])

    def seconds(self, header, voices):
        bars = {part.count("|") for part in voices}
        if len(bars) != 1:
            raise ValueError(f"{self.name}: the voices have different numbers of bars: {sorted(bars)}")
        metre = Fraction(re.search(r"^M:(\S+)", header, re.M)[1])
        beat, tempo = re.search(r"^Q:(\S+)=(\d+)", header, re.M).groups()
        return float(bars.pop() * metre / Fraction(beat) * 60 / int(tempo))

    @staticmethod
    def mix_line(text):
        return settings(re.search(r"^% mix (.*)", text, re.M)[1].split())


# ---- Encoding and checking ----


def encode(sound, path, quality):
    """Writes the file and returns what a player will decode from it."""
    channels = sound.size // len(sound)
    run("oggenc", "-Qr", "-C", channels, "-R", RATE, "-q", quality, "--serial", 1, "-o", path, "-",
        stdin=np.round(sound * 32767).astype("<i2").tobytes())
    return np.frombuffer(run("oggdec", "-QR", "-o", "-", path), "<i2").reshape(sound.shape) / 32768


def seam_ratio(sound):
    """The step from the last sample to the first, against the largest step in the 10 ms on either side."""
    reach = samples(0.01)
    steps = magnitude(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), axis=0))
    return steps[reach - 1] / np.delete(steps, reach - 1).max()


def build(piece):
    """Renders one recipe or score. Returns a line of its figures and whether they pass."""
    rendering = piece.render()
    sound = rendering.sound
    gain = min(amplitude(rendering.level - piece.loudness(sound)), amplitude(CEILING_DB) / np.abs(sound).max())
    heard = encode(sound * gain, AUDIO / piece.folder / f"{piece.name}.ogg", piece.quality)

    peak = 20 * np.log10(np.abs(heard).max())
    if rendering.loops:
        seam = seam_ratio(heard)
        edge, clean = f"seam {seam:.2f}", seam <= MAX_SEAM_RATIO
    else:
        lead_in = louder_than(heard, AUDIBLE_DB)[0] / RATE
        edge, clean = f"lead-in {lead_in * 1000:.1f} ms", lead_in <= MAX_LEAD_IN_SECONDS
    passed = clean and peak <= MAX_PEAK_DB
    figures = (f"{piece.folder + '/' + piece.name:32} {len(heard) / RATE:6.2f} s {piece.loudness(heard):6.1f} LUFS"
               f" (aim {rendering.level:.0f})  peak {peak:5.1f} dBFS  {edge}")
    return figures + ("" if passed else "  FAILED"), passed


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="render only the pieces whose name starts with one of these")
    parser.add_argument("-j", "--jobs", type=int, default=3, help="how many to render at once")
    arguments = parser.parse_args()

    pieces = [recipe for path in sorted(AUDIO.glob("recipes/*.txt")) for recipe in read_recipes(path)]
    pieces += [Score(path.stem, path.read_text()) for path in sorted(AUDIO.glob("scores/*.abc"))]
    pieces = [piece for piece in pieces if piece.name.startswith(tuple(arguments.names) or "")]
    if not pieces:
        parser.error("no recipe or score has such a name")

    all_passed = True
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for figures, passed in pool.map(build, pieces):
            print(figures, flush=True)
            all_passed &= passed
    return 0 if all_passed else 1


if __name__ == "__main__":
    sys.exit(main())
