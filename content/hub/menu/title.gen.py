"""The game's name as a chunky logo, and the sparkle that twinkles on it.

The letters are round-ended strokes along a centre line, so that no font is needed to draw them.
"""
from kit import *
from scenery import *

WEIGHT, RIM = 24, 12  # stroke width of a letter, and of the ink around it

# Centre lines on a baseline at y = 0: x-height 62, ascenders 100; each letter with its advance.
LETTERS = [
    ("M0 -96H64M32 -96V0", 74),
    ("M62 -62V0M62 -31A31 31 0 1 0 62 -30.9", 84),
    ("M0 -104V0", 30),
    ("M0 -104V0", 30),
    ("M0 -62V-30Q0 0 28 0Q56 0 56 -30M56 -62V6Q56 36 28 36Q12 36 4 26", 78),
    ("M56 -50A31 31 0 1 0 56 -12", 72),
    ("M0 -62V-30Q0 0 28 0Q56 0 56 -30M56 -62V0", 78),
    ("M0 -104V0M0 -31A31 31 0 1 1 0 -30.9", 84),
    ("M2 -31H60A30 31 0 1 0 52 -10", 76),
    ("M48 -56Q40 -64 27 -64Q6 -64 6 -47Q6 -35 27 -32Q50 -29 50 -15Q50 2 26 2Q10 2 2 -8", 0),
]
TILT = [-4, 3, -2, 3, -3, 2, -3, 3, -2, 4]  # degrees, so that the letters bounce
LIFT = [0, 4, -2, 2, 0, 3, -2, 2, 0, 3]


def placed(style):
    x, out = 0, []
    for (d, advance), tilt, lift in zip(LETTERS, TILT, LIFT):
        out.append(at(x, -lift, style(d), rotate=tilt))
        x += advance + 5 if advance else 0
    return out


def logo():
    ink = placed(lambda d: stroke(d, INK, WEIGHT + 2 * RIM))
    letters = placed(lambda d: stroke(d, WHITE, WEIGHT))
    lit = placed(lambda d: stroke(d, WHITE, WEIGHT, transform="translate(-2 -5)"))
    shine = placed(lambda d: stroke(d, WHITE, WEIGHT * 0.28, transform="translate(-4 -7)"))
    body = tag("mask", letters, id="letters") + group(rect(-40, -140, 860, 220, "#f0a81e"), mask="url(#letters)")
    face = (tag("mask", lit, id="lit") + gradient("sunface", (0, "#ffe98a"), (0.55, SUN), (1, "#ffbf2e"))
            + group(rect(-40, -110, 860, 150, "url(#sunface)"), mask="url(#lit)"))
    gloss = tag("mask", shine, id="shine") + group(rect(-40, -140, 860, 220, WHITE, opacity=0.38), mask="url(#shine)")
    inner = tag("mask", letters, id="inner") + group(gloss, mask="url(#inner)")
    drop = blur(5, at(2, 9, ink), opacity=0.3)
    return group(drop, ink, body, face, inner)


save("title", 860, 240, at(74, 150, logo()))
save_centred("sparkle", 64, 64, glow(0, 0, 26, "#fff7c2", 0.9), sparkle(0, 0, 24, WHITE), sparkle(0, 0, 12, "#fff2a8"))
