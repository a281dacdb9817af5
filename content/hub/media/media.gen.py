"""The songs and videos of the five lands: the shows that the bake draws and voices (a counting song and a short video
of one idea for each land), the library that plays them without a network, their records, the stop of each land that
holds them, and their thumbnails."""
from pathlib import Path

from kit import *
from scenery import *

LOCALES = ("en", "es", "pt")
WORDS = {
    "en": ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
           "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"],
    "es": ["cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez", "once", "doce",
           "trece", "catorce", "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve", "veinte"],
    "pt": ["zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove", "dez", "onze", "doze",
           "treze", "catorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove", "vinte"],
}
TENS = {"en": {30: "thirty", 40: "forty", 50: "fifty", 60: "sixty", 70: "seventy", 80: "eighty", 90: "ninety", 100: "one hundred"},
        "es": {30: "treinta", 40: "cuarenta", 50: "cincuenta", 60: "sesenta", 70: "setenta", 80: "ochenta", 90: "noventa", 100: "cien"},
        "pt": {30: "trinta", 40: "quarenta", 50: "cinquenta", 60: "sessenta", 70: "setenta", 80: "oitenta", 90: "noventa", 100: "cem"}}


def word(n, locale):
    return WORDS[locale][n] if n <= 20 else TENS[locale][n]


def say(**texts):
    return "{" + ", ".join(f'{k}: "{v}"' for k, v in texts.items()) + "}"


def cap(text):
    return text[0].upper() + text[1:]


# Each land's look, from the pathway's own colours.
LOOKS = [
    dict(sky=("#4fb3f6", "#d9f3ff"), far="#b4e6a8", near="#5fcb5c", scenery="meadow"),
    dict(sky=("#3fb0e8", "#e3f7ff"), far="#3aa0f0", near="#f6e2b3", scenery="beach"),
    dict(sky=("#58b6e0", "#e0f4e8"), far="#5aa873", near="#4aa85a", scenery="forest"),
    dict(sky=("#8fc8f0", "#f2f9ff"), far="#dbe9f7", near="#eef6ff", scenery="snow"),
    dict(sky=("#3c3380", "#6a5bb5"), far="#4b3f8f", near="#3f7a5c", scenery="night", night=True),
]


# Each land plays its tune on an instrument of its own and in a key of its own: (melody's General MIDI program,
# semitones up), for the songs' tune and for the videos'.
VOICES = {"bounce": [(13, 0), (12, 2), (11, -3), (9, -5), (10, 4)],
          "stroll": [(10, 0), (13, -2), (12, 3), (11, -4), (8, 2)]}


def tune_for(tune, land):
    """The land's own version of a tune: the melody on the land's instrument, melody and bass moved to its key."""
    program, shift = VOICES[tune][land - 1]
    lines, voice = [], None
    for line in (Path(__file__).parent / "tunes" / f"{tune}.abc").read_text(encoding="utf-8").splitlines():
        if line.startswith("V:"):
            voice = line[2:].strip()
        if voice == "1" and line.startswith("%%MIDI program"):
            line = f"%%MIDI program {program}"
        lines.append(line)
        if line.startswith("V:") and voice in ("1", "2") and shift:
            lines.append(f"%%MIDI transpose {shift}")
    name = f"tunes/{tune}_{land}"
    write(f"{name}.abc", "\n".join(lines) + "\n")
    return name


def head(land, seconds, tune, bpm, places, thumbnail, colour, badge):
    look = LOOKS[land - 1]
    spots = ", ".join(f"{{x: {x}, start: {start}}}" for x, start in places)
    return f"""# Made by media.gen.py.
size: [960, 540]
fps: 24
seconds: {seconds}
skyTop: "{look["sky"][0]}"
skyBottom: "{look["sky"][1]}"
hillFar: "{look["far"]}"
hillNear: "{look["near"]}"
scenery: {look["scenery"]}
tune: hub/media/{tune_for(tune, land)}
bpm: {bpm}
night: {"true" if look.get("night") else "false"}
thumbnail: hub/media/{thumbnail}
thumbnailAt: 0
thumbnailColor: "{colour}"
badge: {badge}
towers: [{spots}]
beats:
"""


def cast(left, right):
    return f"castLeft: {list(left)}\ncastRight: {list(right)}\n"


def beat(at, **fields):
    parts = [f"at: {at:.2f}"]
    for key, value in fields.items():
        if key == "say":
            parts.append(f"say: {value}")
        elif key == "caption":
            parts.append(f'caption: "{value}"')
        elif isinstance(value, bool):
            parts.append(f"{key}: {'true' if value else 'false'}")
        else:
            parts.append(f"{key}: {value}")
    return "  - {" + ", ".join(parts) + "}\n"


def finish(text, seconds, thumbnail_at, name):
    text = text.replace("seconds: 0\n", f"seconds: {seconds}\n", 1)
    text = text.replace("thumbnailAt: 0\n", f"thumbnailAt: {thumbnail_at:.2f}\n", 1)
    write(name, text)


def song(land, numbers):
    """Counting in time with the tune: the friend of the first number stands on the meadow from the first frame, and
    on every other beat cubes fall onto it, so that it becomes the friend of the next number, who hops as the number
    is sung. The count is sung twice, and the last friend cheers."""
    bpm = 100
    b = 60 / bpm
    first, step = numbers[0], numbers[1] - numbers[0]
    text = head(land, 0, "bounce", bpm, [(0.5, first)], f"thumb_song_{land}", VIOLET, "song")
    text = text.replace("beats:\n", cast(numbers[1::-1], numbers[2:4]) + "beats:\n", 1)
    text += beat(0.3, wave=True, caption=str(first))
    text += beat(0.6, say=say(en="Let's count together!", es="¡Vamos a contar juntos!", pt="Vamos contar juntos!"))
    t = 4 * b
    # The menus show the friend of the middle number, just after it lands.
    thumbnail_at = t + 2 * b * (len(numbers) // 2) + 0.4
    for verse in range(2):
        if verse == 1:
            # The friend goes back to the first number, to be built again as the count is sung once more.
            text += beat(t, say=say(en="Once more!", es="¡Otra vez!", pt="Mais uma vez!"), caption=str(first),
                         clear=True, tower=0, wave=True)
            t += 4 * b
        for i, n in enumerate(numbers):
            fields = dict(tower=0, caption=str(n), say=say(**{l: cap(word(n, l)) + "!" for l in LOCALES}), hop=True)
            if i > 0:
                # The cubes fall ahead, five abreast, so that the new friend lands just before its number is sung.
                rows = (step + 4) // 5
                text += beat(t - (0.55 + 0.08 * (rows - 1)), tower=0, add=step)
            text += beat(t, **fields)
            t += 2 * b
        t += 2 * b
    last = numbers[-1]
    text += beat(t, caption=str(last), sparkle=True, hop=True, tower=0, cheer=True,
                 say=say(en=f"We counted to {word(last, 'en')}!", es=f"¡Contamos hasta {word(last, 'es')}!",
                         pt=f"Contamos até {word(last, 'pt')}!"))
    seconds = round(t + 4, 1)
    finish(text, seconds, thumbnail_at, f"song_{land}.show.yaml")
    return seconds


def video(land, a, b):
    """One idea: two friends, their cubes counted as they light up, then one jumps onto the other, and the friend
    they make is counted again."""
    c = a + b
    text = head(land, 0, "stroll", 84, [(0.3, a), (0.7, b)], f"thumb_video_{land}", BLUE, "video")
    text = text.replace("beats:\n", cast([b, a], [c]) + "beats:\n", 1)
    t = 0.5
    text += beat(0.2, wave=True)
    text += beat(t, say=say(en="Look at these friends!", es="¡Mira estos amigos!", pt="Olha estes amigos!"))
    t += 2.2
    pace = 0.9 if c <= 5 else 0.55
    for tower, count in ((0, a), (1, b)):
        for n in range(1, count + 1):
            text += beat(t, tower=tower, count=n, caption=str(n), say=say(**{l: cap(word(n, l)) for l in LOCALES}))
            t += pace
        t += 0.9
        text += beat(t, tower=tower, hop=True, caption=str(count), count=0,
                     say=say(**{l: cap(word(count, l)) + "!" for l in LOCALES}))
        t += 1.8
    together = t
    text += beat(t, caption=f"{a} + {b}", wave=True, say=say(en=f"{cap(word(a, 'en'))} and {word(b, 'en')}.",
                                                             es=f"{cap(word(a, 'es'))} y {word(b, 'es')}.",
                                                             pt=f"{cap(word(a, 'pt'))} e {word(b, 'pt')}."))
    t += 2.6
    text += beat(t, say=say(en="Let's put them together!", es="¡Vamos a juntarlos!", pt="Vamos juntar!"))
    t += 2.4
    text += beat(t, tower=0, join=1)
    t += 1.6
    text += beat(t, caption=f"{a} + {b} = {c}", sparkle=True, tower=0, cheer=True,
                 say=say(en=f"{cap(word(a, 'en'))} and {word(b, 'en')} make {word(c, 'en')}!",
                         es=f"¡{cap(word(a, 'es'))} y {word(b, 'es')} son {word(c, 'es')}!",
                         pt=f"{cap(word(a, 'pt'))} e {word(b, 'pt')} são {word(c, 'pt')}!"))
    t += 3.6
    text += beat(t, say=say(en="Let's count them!", es="¡Vamos a contarlos!", pt="Vamos contar!"))
    t += 2.0
    # Past ten, the count goes on from the ten.
    counted = range(1, c + 1) if c <= 10 else range(a, c + 1)
    for n in counted:
        text += beat(t, tower=0, count=n, caption=str(n), say=say(**{l: cap(word(n, l)) for l in LOCALES}))
        t += 0.75 if c <= 10 else 0.6
    t += 0.4
    text += beat(t, tower=0, hop=True, sparkle=True, cheer=True, caption=f"{a} + {b} = {c}", count=0,
                 say=say(en=f"{cap(word(c, 'en'))}!", es=f"¡{cap(word(c, 'es'))}!", pt=f"{cap(word(c, 'pt'))}!"))
    seconds = round(max(t + 3, 20.5), 1)
    finish(text, seconds, together + 0.8, f"video_{land}.show.yaml")
    return seconds


SONGS = [list(range(1, 6)), list(range(1, 11)), list(range(2, 21, 2)), list(range(10, 21)), list(range(10, 101, 10))]
VIDEOS = [(2, 1), (3, 2), (5, 5), (10, 3), (10, 10)]


def ids(kind, land):
    return (7 if kind == "song" else 8) * 10000000 + land * 10


records, library = [], []
for land in range(1, 6):
    song(land, SONGS[land - 1])
    a, b = VIDEOS[land - 1]
    video(land, a, b)
    sid, vid = ids("song", land), ids("video", land)
    library += [f"    - {{id: \"{sid + 1}\", clip: hub/media/song_{land}_en}}",
                f"    - {{id: \"{sid + 2}\", clip: hub/media/song_{land}_es}}",
                f"    - {{id: \"{sid + 3}\", clip: hub/media/song_{land}_pt}}",
                f"    - {{id: \"{vid}\", clip: hub/media/video_{land}_en}}",
                f"    - {{id: \"{vid + 1}\", clip: hub/media/video_{land}_en}}",
                f"    - {{id: \"{vid + 2}\", clip: hub/media/video_{land}_es}}",
                f"    - {{id: \"{vid + 3}\", clip: hub/media/video_{land}_pt}}"]
    records.append(f"""song_{land}:
  type: ActivityConfigSong
  m_id: {900 + land * 2}
  m_level: {land}
  m_label: song_{land}
  m_thumbnail: hub/media/thumb_song_{land}
  _video_EN: "{sid + 1}"
  _video_ES: "{sid + 2}"
  _video_PT: "{sid + 3}"
video_{land}:
  type: ActivityConfigVideo
  m_id: {901 + land * 2}
  m_level: {land}
  m_label: video_{land}
  m_thumbnail: hub/media/thumb_video_{land}
  _video_EN_Full: "{vid}"
  _video_EN: "{vid + 1}"
  _video_ES: "{vid + 2}"
  _video_PT: "{vid + 3}"
step_media_{land}:
  type: ActivityStepList
  _stepNumber: {land}
  _name: Songs and videos
  _activityList: [hub/media/song_{land}, hub/media/video_{land}]
""")

write("records.assets.yaml", "# Made by media.gen.py: each land's song and video, and the stop that holds them.\n" + "".join(records))
write("library.assets.yaml", "# Made by media.gen.py: the identifiers that the game's own clips answer to.\nlibrary:\n"
      "  type: MediaLibrary\n  m_clips:\n" + "\n".join(library) + "\n")


