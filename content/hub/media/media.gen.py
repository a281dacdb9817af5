"""The songs and videos of the five lands: the shows that the bake draws and voices (a counting song and a short video
of one idea for each land), the library that plays them without a network, their records, the stop of each land that
holds them, and their thumbnails."""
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
    dict(sky=("#4fb3f6", "#d9f3ff"), far="#b4e6a8", near="#5fcb5c"),
    dict(sky=("#3fb0e8", "#e3f7ff"), far="#3aa0f0", near="#f6e2b3"),
    dict(sky=("#58b6e0", "#e0f4e8"), far="#5aa873", near="#4aa85a"),
    dict(sky=("#8fc8f0", "#f2f9ff"), far="#dbe9f7", near="#eef6ff"),
    dict(sky=("#3c3380", "#6a5bb5"), far="#4b3f8f", near="#3f7a5c", night=True),
]
CUBES = [CORAL, ORANGE, SUN, GREEN, TEAL, BLUE, VIOLET, PINK, "#ff7fb5", "#7cc46b"]


def head(land, seconds, tune, bpm, cube=0.085, towers=(0.5,)):
    look = LOOKS[land - 1]
    places = ", ".join(f"{{x: {x}}}" for x in towers)
    return f"""# Made by media.gen.py.
size: [640, 360]
fps: 24
seconds: {seconds}
skyTop: "{look["sky"][0]}"
skyBottom: "{look["sky"][1]}"
hillFar: "{look["far"]}"
hillNear: "{look["near"]}"
cubeSize: {cube}
tune: hub/media/tunes/{tune}
bpm: {bpm}
night: {"true" if look.get("night") else "false"}
towers: [{places}]
beats:
"""


def beat(at, **fields):
    parts = [f"at: {at:.2f}"]
    for key, value in fields.items():
        if key == "say":
            parts.append(f"say: {value}")
        elif key == "color":
            parts.append(f'color: "{value}"')
        elif key == "caption":
            parts.append(f'caption: "{value}"')
        elif isinstance(value, bool):
            parts.append(f"{key}: {'true' if value else 'false'}")
        else:
            parts.append(f"{key}: {value}")
    return "  - {" + ", ".join(parts) + "}\n"


def song(land, numbers, towers, plan, cube, pre=None):
    """Counting in time with the tune: cubes on every other beat, each number said aloud, and the count sung again
    with every tower hopping. `plan` gives, for each number, the tower that grows and by how many cubes."""
    bpm = 100
    b = 60 / bpm
    text = head(land, 0, "bounce", bpm, cube, towers)
    text += beat(0.6, say=say(en="Let's count together!", es="¡Vamos a contar juntos!", pt="Vamos contar juntos!"))
    if pre:
        text += beat(1.2, tower=pre[0], add=pre[1], color=BLUE, caption=str(pre[1]))
    t = 4 * b
    for verse in range(2):
        if verse == 1:
            # The towers go and are built again as the count is sung once more.
            text += beat(t, say=say(en="Once more!", es="¡Otra vez!", pt="Mais uma vez!"), caption="-", clear=True)
            if pre:
                text += beat(t + 0.6, tower=pre[0], add=pre[1], color=BLUE, caption=str(pre[1]))
            t += 4 * b
        for i, n in enumerate(numbers):
            tower, add = plan[i]
            fields = dict(tower=tower, caption=str(n), say=say(**{l: cap(word(n, l)) + "!" for l in LOCALES}), hop=True,
                          add=add, color=CUBES[(land + tower * 3) % len(CUBES)])
            text += beat(t, **fields)
            t += 2 * b
        t += 2 * b
    last = numbers[-1]
    text += beat(t, caption=str(last), sparkle=True, hop=True, tower=0,
                 say=say(en=f"We counted to {word(last, 'en')}!", es=f"¡Contamos hasta {word(last, 'es')}!",
                         pt=f"Contamos até {word(last, 'pt')}!"))
    seconds = round(t + 4, 1)
    text = text.replace("seconds: 0\n", f"seconds: {seconds}\n", 1)
    write(f"song_{land}.show.yaml", text)
    return seconds


def video(land, a, b, cube, colours):
    """One idea: two towers, counted, then put together, and what they make counted again."""
    c = a + b
    text = head(land, 0, "stroll", 84, cube, (0.3, 0.7))
    t = 0.5
    text += beat(t, say=say(en="Look at these cubes!", es="¡Mira estos cubos!", pt="Olha estes cubos!"))
    t += 2.2
    pace = 0.9 if c <= 5 else 0.55
    for tower, count, colour in ((0, a, colours[0]), (1, b, colours[1])):
        for n in range(1, count + 1):
            text += beat(t, tower=tower, add=1, color=colour, caption=str(n), say=say(**{l: cap(word(n, l)) for l in LOCALES}))
            t += pace
        t += 0.9
        text += beat(t, tower=tower, hop=True, caption=str(count),
                     say=say(**{l: cap(word(count, l)) + "!" for l in LOCALES}))
        t += 1.8
    text += beat(t, caption=f"{a} + {b}", say=say(en=f"{cap(word(a, 'en'))} and {word(b, 'en')}.",
                                                  es=f"{cap(word(a, 'es'))} y {word(b, 'es')}.",
                                                  pt=f"{cap(word(a, 'pt'))} e {word(b, 'pt')}."))
    t += 2.6
    text += beat(t, say=say(en="Let's put them together!", es="¡Vamos a juntarlos!", pt="Vamos juntar!"))
    t += 2.4
    text += beat(t, tower=0, join=1)
    t += 1.6
    text += beat(t, caption=f"{a} + {b} = {c}", sparkle=True,
                 say=say(en=f"{cap(word(a, 'en'))} and {word(b, 'en')} make {word(c, 'en')}!",
                         es=f"¡{cap(word(a, 'es'))} y {word(b, 'es')} son {word(c, 'es')}!",
                         pt=f"{cap(word(a, 'pt'))} e {word(b, 'pt')} são {word(c, 'pt')}!"))
    t += 3.6
    text += beat(t, say=say(en="Let's count them!", es="¡Vamos a contarlos!", pt="Vamos contar!"))
    t += 2.0
    # Past ten, the count goes on from the ten.
    counted = range(1, c + 1) if c <= 10 else range(a, c + 1)
    for n in counted:
        text += beat(t, caption=str(n), say=say(**{l: cap(word(n, l)) for l in LOCALES}))
        t += 0.75 if c <= 10 else 0.6
    t += 0.4
    text += beat(t, tower=0, hop=True, sparkle=True, caption=f"{a} + {b} = {c}",
                 say=say(en=f"{cap(word(c, 'en'))}!", es=f"¡{cap(word(c, 'es'))}!", pt=f"{cap(word(c, 'pt'))}!"))
    seconds = round(max(t + 3, 20.5), 1)
    text = text.replace("seconds: 0\n", f"seconds: {seconds}\n", 1)
    write(f"video_{land}.show.yaml", text)
    return seconds


SONGS = [
    dict(numbers=list(range(1, 6)), towers=(0.5,), plan=[(0, 1)] * 5, cube=0.1),
    dict(numbers=list(range(1, 11)), towers=(0.4, 0.6), plan=[(0, 1)] * 5 + [(1, 1)] * 5, cube=0.085),
    dict(numbers=list(range(2, 21, 2)), towers=(0.4, 0.6), plan=[(0, 2)] * 5 + [(1, 2)] * 5, cube=0.05),
    dict(numbers=list(range(11, 21)), towers=(0.4, 0.6), plan=[(1, 1)] * 10, cube=0.05, pre=(0, 10)),
    dict(numbers=list(range(10, 101, 10)), towers=tuple(round(0.14 + i * 0.08, 2) for i in range(10)),
         plan=[(i, 10) for i in range(10)], cube=0.05),
]
VIDEOS = [(2, 1, 0.1), (3, 2, 0.1), (5, 5, 0.05), (10, 3, 0.05), (10, 10, 0.05)]


def ids(kind, land):
    return (7 if kind == "song" else 8) * 10000000 + land * 10


records, library = [], []
for land in range(1, 6):
    s = SONGS[land - 1]
    song(land, s["numbers"], s["towers"], s["plan"], s["cube"], s.get("pre"))
    a, b, cube = VIDEOS[land - 1]
    video(land, a, b, cube, (CUBES[land % len(CUBES)], CUBES[(land + 3) % len(CUBES)]))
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


def note():
    return [circle(-18, 20, 13, WHITE), circle(22, 12, 13, WHITE), rect(-7, -30, 7, 50, WHITE), rect(33, -38, 7, 50, WHITE),
            path("M-7 -30L40 -38L40 -25L-7 -17Z", WHITE)]


def thumbnails():
    frame = lambda colour, *inside: [rect(0, 0, 264, 194, colour, 26), clip(rect(0, 0, 264, 194, None, 26), *inside)]
    for land in range(1, 6):
        look = LOOKS[land - 1]
        backdrop = [sky(264, 194, look["sky"][0], look["sky"][1]),
                    at(0, 150, hills(264, 44, skyline(264, 10, 6, seed=land, waves=1), look["near"], dark(look["near"], 0.15)))]
        n = SONGS[land - 1]["numbers"][-1]
        save(f"thumb_song_{land}", 264, 194, frame(VIOLET, *backdrop,
             at(84, 128, toy_cube(62, CUBES[land % 10], smiling=True)), at(84, 70, toy_cube(62, CUBES[(land + 2) % 10])),
             at(186, 92, circle(0, 0, 46, VIOLET, opacity=0.9), at(-8, -4, note(), scale=0.75))), detail=1.5)
        a, b, _ = VIDEOS[land - 1]
        save(f"thumb_video_{land}", 264, 194, frame(BLUE, *backdrop,
             at(70, 128, toy_cube(56, CUBES[land % 10], smiling=True)), at(70, 74, toy_cube(56, CUBES[land % 10])),
             at(178, 128, toy_cube(56, CUBES[(land + 3) % 10], smiling=True)),
             at(132, 40, sun(24, smiling=True))), detail=1.5)


thumbnails()
