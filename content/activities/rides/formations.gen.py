"""The pictures of the numbers 1 to 20 that ride past the vehicle, in the seven formations: dice, domino, fingers,
dotlings, buttons, ladybirds and ten frames. Each is made by rule and shows exactly its number of things, on a
rounded card with a bright rim that reads at speed: counters go in rows of five, a second row under the first as on a ten
frame, and a second ten below the first with a gap between them; dice and domino halves hold six at most, so bigger
numbers take more of them."""
import math

from kit import BLUE, CORAL, CREAM, GREEN, INK, ORANGE, SUN, TEAL, VIOLET, WHITE, at, circle, dark, ellipse, light, mix, path, rect, save
from scenery import gleam, group, polygon, shadow, solid

SIZE = 300  # pixels across a card
MOST = 20
RIMS = dict(dice=CORAL, domino=BLUE, fingers=ORANGE, dotlings=VIOLET, buttons=TEAL, ladybirds=GREEN, tenframes=SUN)

# The unit cubes' colours, as the characters wear them.
CUBE = {1: "#d41521", 2: "#e27b0e", 3: "#d4c10f", 4: "#3dc301", 5: "#1bb2d3", 6: "#5326bb", 7: "#ae68cf",
        8: "#d625aa", 9: "#808080", 10: "#ffffff", 20: "#f9e69f"}
SKIN, SKIN_SHADE = "#ffcfa3", "#e9a878"


def card(rim, *inside):
    """A plump rounded tile: room for four rows of five, and a rim that tells the formations apart."""
    m, r = 8, 64
    w = SIZE - 2 * m
    return [rect(m, m + 8, w, w, INK, r, opacity=0.18), rect(m, m, w, w, rim, r), rect(m + 13, m + 13, w - 26, w - 26, CREAM, r - 12),
            gleam(SIZE * 0.26, SIZE * 0.17, 34, 10), at(SIZE / 2, SIZE / 2, inside)]


def grid(n, cell):
    """Places of n counters: rows of five, two rows to a ten, a gap between the tens. Centred on (0, 0)."""
    rows = []
    for i in range(n):
        ten, within = divmod(i, 10)
        row, column = divmod(within, 5)
        rows.append((column, ten * 2 + row, ten))
    columns = min(n, 5)
    lines = (n - 1) // 5 + 1
    gap = cell * 0.35 if n > 10 else 0
    height = (lines - 1) * cell + gap
    return [((c - (columns - 1) / 2) * cell, r * cell + t * gap - height / 2) for c, r, t in rows]


def cell_for(n):
    """Few counters are drawn large; a row of five fills the card."""
    return 50 if n > 10 else 52 if n > 4 else 60 if n == 4 else 76


# Counters

def blob(colour, r):
    body = circle(0, 0, r, None)
    outline = circle(0, 0, r, "none", stroke=dark(colour, 0.45), stroke_width=2.5)
    eyes = [[ellipse(x, -r * 0.15, r * 0.14, r * 0.2, INK), circle(x - r * 0.04, -r * 0.22, r * 0.06, WHITE)] for x in (-r * 0.3, r * 0.3)]
    return group(solid(colour, body, depth=r * 0.18), outline, eyes, path(f"M{-r * 0.2} {r * 0.2}q{r * 0.2} {r * 0.2} {r * 0.4} 0", "none",
                                                                          stroke=INK, stroke_width=2, stroke_linecap="round"))


def dotling_colour(n, i):
    if n == 20:
        return CUBE[20]
    if n > 10:
        return CUBE[10] if i < 10 else CUBE[n - 10]
    return CUBE[n]


def button(colour, r):
    holes = [circle(x, y, r * 0.13, dark(colour, 0.45)) for x in (-r * 0.25, r * 0.25) for y in (-r * 0.25, r * 0.25)]
    return group(solid(colour, circle(0, 0, r, None), depth=r * 0.15), circle(0, 0, r * 0.72, "none", stroke=dark(colour, 0.2), stroke_width=2),
                 holes, gleam(-r * 0.4, -r * 0.45, r * 0.25, r * 0.1))


def ladybird(r):
    spots = [circle(x * r, y * r, r * 0.16, INK) for x, y in ((-0.42, -0.05), (0.42, -0.05), (-0.32, 0.45), (0.32, 0.45))]
    return group(circle(0, -r * 0.78, r * 0.45, INK), solid(CORAL, circle(0, 0.05 * r, r * 0.95, None), depth=r * 0.15),
                 path(f"M0 {-r * 0.75}V{r}", "none", stroke=INK, stroke_width=2.5), spots,
                 circle(-r * 0.2, -r * 0.92, r * 0.1, WHITE), circle(r * 0.2, -r * 0.92, r * 0.1, WHITE))


def counters(n, draw):
    cell = cell_for(n)
    return [at(x, y, draw(i, cell * 0.42)) for i, (x, y) in enumerate(grid(n, cell))]


# Ten frames

def tenframe(filled, w=200):
    cell = w / 5
    h = cell * 2
    frame = [rect(-w / 2 - 6, -h / 2 - 6, w + 12, h + 12, dark(SUN, 0.35), 12), rect(-w / 2, -h / 2, w, h, WHITE, 6)]
    lines = [rect(-w / 2 + cell * c - 1.5, -h / 2, 3, h, dark(SUN, 0.35)) for c in range(1, 5)] + [rect(-w / 2, -1.5, w, 3, dark(SUN, 0.35))]
    dots = [circle(-w / 2 + cell * (i % 5 + 0.5), -h / 2 + cell * (i // 5 + 0.5), cell * 0.36, CORAL) for i in range(filled)]
    shines = [circle(-w / 2 + cell * (i % 5 + 0.38), -h / 2 + cell * (i // 5 + 0.36), cell * 0.1, WHITE, opacity=0.6) for i in range(filled)]
    return group(frame, lines, dots, shines)


def tenframes(n):
    if n <= 10:
        return [tenframe(n)]
    return [at(0, -52, tenframe(10, 190)), at(0, 52, tenframe(n - 10, 190))]


# Dice and dominoes

PIPS = {0: [], 1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def die(value, s):
    pips = [circle(x * s * 0.28, y * s * 0.28, s * 0.1, INK) for x, y in PIPS[value]]
    return group(rect(-s / 2, -s / 2 + 6, s, s, dark(CORAL, 0.35), s * 0.2), rect(-s / 2, -s / 2, s, s, WHITE, s * 0.2),
                 rect(-s / 2, -s / 2, s, s, "none", s * 0.2, stroke=dark(CORAL, 0.2), stroke_width=3), pips)


def dice(n):
    values = [6] * ((n - 1) // 6) + [n - 6 * ((n - 1) // 6)]
    s = {1: 160, 2: 116, 3: 100, 4: 96}[len(values)]
    spots = {1: [(0, 0)], 2: [(-0.6, 0), (0.6, 0)], 3: [(-0.6, -0.55), (0.6, -0.55), (0, 0.6)],
             4: [(-0.6, -0.6), (0.6, -0.6), (-0.6, 0.6), (0.6, 0.6)]}[len(values)]
    return [at(x * s, y * s, die(v, s), rotate=(-8, 6, -4, 9)[i]) for i, ((x, y), v) in enumerate(zip(spots, values))]


def domino(top, bottom, w):
    h = w * 2
    def half(value, y):
        return [circle(x * w * 0.27, y + yy * w * 0.27, w * 0.095, INK) for x, yy in PIPS[value]]
    return group(rect(-w / 2, -h / 2 + 6, w, h, dark(BLUE, 0.4), w * 0.18), rect(-w / 2, -h / 2, w, h, WHITE, w * 0.18),
                 rect(-w / 2 + 10, -2, w - 20, 4, dark(BLUE, 0.3), 2), half(top, -w / 2), half(bottom, w / 2))


def dominoes(n):
    tiles = []
    left = n
    while left > 0:
        top = min(6, left)
        bottom = min(6, left - top)
        tiles.append((top, bottom))
        left -= top + bottom
    w = 112 if len(tiles) == 1 else 96
    return [at((i - (len(tiles) - 1) / 2) * w * 1.2, 0, domino(t, b, w)) for i, (t, b) in enumerate(tiles)]


# Fingers and toes

def hand(raised, flip=False):
    """A hand, palm out, with `raised` fingers up: thumb last, so that five is the whole hand."""
    line = dict(stroke=SKIN_SHADE, stroke_width=3)
    fingers = []
    for k, (x, length) in enumerate(((-22, 56), (-5, 62), (12, 56), (27, 44))):
        up = k < raised
        height = length if up else 12
        fingers.append(rect(x - 8, -height - 12, 16, height + 14, SKIN, 8, **line))
        if up:
            fingers.append(ellipse(x, -height - 4, 5, 5.5, "#ffe8d6"))
    if raised >= 5:
        thumb = rect(-38, -30, 16, 46, SKIN, 8, transform="rotate(-42 -30 12)", **line)
    else:
        thumb = rect(-30, 2, 34, 15, SKIN, 7, **line)
    palm = rect(-32, -18, 68, 62, SKIN, 22, **line)
    cuff = rect(-28, 40, 60, 18, BLUE, 8)
    return at(0, 0, fingers, palm, thumb, cuff, flip=flip)


def foot(toes, flip=False):
    """A foot, sole up, with `toes` toes out; the others are curled away."""
    line = dict(stroke=SKIN_SHADE, stroke_width=3)
    sole = ellipse(0, 18, 32, 44, SKIN, **line)
    spots = [(-22, -30, 12), (-2, -38, 10.5), (15, -35, 9.5), (27, -25, 8.5), (34, -12, 7.5)]
    drawn = [circle(x, y, r, SKIN, **line) for x, y, r in spots[:toes]]
    return at(0, 0, drawn, sole, flip=flip)


def fingers(n):
    hands = [min(n, 5)] + ([min(n - 5, 5)] if n > 5 else [])
    if n <= 10:
        k = 1.6 if len(hands) == 1 else 1.15
        return [at((i - (len(hands) - 1) / 2) * 118, 14, hand(h, flip=i == 1), scale=k) for i, h in enumerate(hands)]
    toes = n - 10
    feet = [min(toes, 5)] + ([toes - 5] if toes > 5 else [])
    top = [at((i - 0.5) * 112, -48, hand(5, flip=i == 1), scale=0.82) for i in range(2)]
    bottom = [at((i - (len(feet) - 1) / 2) * 100, 66, foot(t, flip=i == 0), scale=0.9) for i, t in enumerate(feet)]
    return top + bottom


FORMATIONS = {
    "dice": dice,
    "domino": dominoes,
    "fingers": fingers,
    "dotlings": lambda n: counters(n, lambda i, r: blob(dotling_colour(n, i), r)),
    "buttons": lambda n: counters(n, lambda i, r: button((CORAL, BLUE, SUN, GREEN, VIOLET)[(i // 5) % 5], r)),
    "ladybirds": lambda n: counters(n, lambda i, r: ladybird(r)),
    "tenframes": tenframes,
}

for name, draw in FORMATIONS.items():
    for n in range(1, MOST + 1):
        save(f"formations/{name}_{n:03}", SIZE, SIZE, card(RIMS[name], draw(n)), detail=1.5)
