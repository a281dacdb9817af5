"""Drawing functions that the game's pictures share: shading, landscape, plants, buttons and panels.

Each returns SVG text that carries its own gradients and clips. Light falls from the top left. Things that stand are
drawn with their foot at (0, 0) and things that float around (0, 0); place either with `kit.at`.
The shading functions take shapes whose fill is None, such as `circle(0, 0, 20, None)`.
"""
import math
import random
import zlib

from kit import (CREAM, INK, PINK, SUN, WHITE, at, circle, dark, ellipse, gradient, light, mix, path, radial, rect, save,
                 shadow, stroke, tag)

LEAF, BARK, STONE, GOLD = "#3fae6a", "#9a6240", "#a9aec6", "#ffb822"


# Shading

def group(*children, **attributes):
    return tag("g", *children, **attributes)


def _id(*content):
    return f"s{zlib.crc32(repr(content).encode()):x}"


def fade(colours, *shapes, rounded=0, across=False, **more):
    """Fills shapes with a gradient through `colours`, each a colour or (colour, opacity). `rounded` softens corners."""
    stops = [(i / (len(colours) - 1), *([c] if isinstance(c, str) else c)) for i, c in enumerate(colours)]
    name = _id(stops, across)
    outline = dict(stroke=f"url(#{name})", stroke_width=rounded, stroke_linejoin="round") if rounded else {}
    return gradient(name, *stops, x2=int(across), y2=int(not across)) + group(shapes, fill=f"url(#{name})", **outline, **more)


def clip(outline, *children):
    """Shows children only inside `outline`, a shape or a list of shapes."""
    name = _id(outline)
    return tag("clipPath", outline, id=name) + group(children, clip_path=f"url(#{name})")


def blur(radius, *children, **more):
    name = _id("blur", radius)
    effect = tag("filter", tag("feGaussianBlur", stdDeviation=radius), id=name, x="-50%", y="-100%", width="200%", height="300%")
    return effect + group(children, filter=f"url(#{name})", **more)


def solid(colour, *shapes, depth=6, shade=None, marks=""):
    """Gives a silhouette body: a lit face, and a darker underside `depth` thick. `marks` are painted on it."""
    face = at(-depth * 0.45, -depth, fade([light(colour, 0.2), colour], shapes))
    return group(shapes, fill=shade or dark(colour, 0.2)) + clip(shapes, face, marks)


def gleam(x, y, rx, ry=None, rotate=-35, opacity=0.45):
    return at(x, y, ellipse(0, 0, rx, ry or rx / 2, WHITE, opacity=opacity), rotate=rotate)


def glow(x, y, r, colour=WHITE, strength=0.8, ry=None):
    name = _id("glow", colour, strength)
    stops = [(i / 8, colour, strength * (1 + math.cos(math.pi * i / 8)) ** 1.5 / 2 ** 1.5) for i in range(9)]
    return radial(name, *stops) + ellipse(x, y, r, ry or r, f"url(#{name})")


def rounded_path(points, radius):
    """Path data of a polygon whose corners are cut back by `radius` and curved."""
    def towards(a, b):
        t = min(0.5, radius / math.dist(a, b))
        return f"{a[0] + (b[0] - a[0]) * t:.1f} {a[1] + (b[1] - a[1]) * t:.1f}"

    corners = zip(points[-1:] + points, points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(p, a)}Q{p[0]:.1f} {p[1]:.1f} {towards(p, b)}" for a, p, b in corners) + "Z"


def polygon(points, fill=None, radius=6, **more):
    return path(rounded_path(points, radius), fill, **more)


def save_standing(name, width, height, *body, below=12, **more):
    """Saves something drawn with its foot at (0, 0), pivoted there, with `below` pixels of room for its shadow."""
    save(name, width, height, at(width / 2, height - below, body), pivot=(0.5, round(below / height, 2)), **more)


def save_centred(name, width, height, *body, **more):
    save(name, width, height, at(width / 2, height / 2, body), **more)


# Sky

def sky(width, height, *colours):
    return fade(colours or ["#4fb8ff", "#a5e0ff", "#e6f8ff"], rect(0, 0, width, height, None))


_CLOUDS = [[(-62, 12, 28), (-22, -10, 40), (28, -2, 34), (66, 18, 22)],
           [(-78, 20, 20), (-46, 6, 28), (0, -6, 36), (44, 8, 27), (78, 22, 18)],
           [(-42, 14, 26), (2, -4, 38), (44, 16, 24)]]


def cloud(kind=0, colour=WHITE, shade="#d3e8fb"):
    """About 200 x 100, in three kinds."""
    puffs = _CLOUDS[kind % 3]
    shapes = [circle(*puff, None) for puff in puffs] + [rect(puffs[0][0], 10, puffs[-1][0] - puffs[0][0], 30, None)]
    lit = [circle(x - 2, y - r * 0.2, r, colour) for x, y, r in puffs]
    return group(shapes, fill=shade) + clip(shapes, group(shapes, fill=colour, opacity=0.3), lit)


def face(size=1, colour=INK):
    """Two eyes, a smile and cheeks, about 50 wide."""
    eyes = [[ellipse(x, -4, 3.8, 5, colour), circle(x - 1, -6, 1.4, WHITE), ellipse(x * 1.75, 6, 5.5, 3.6, "#ff7d93", opacity=0.6)]
            for x in (-12, 12)]
    return at(0, 0, eyes, stroke("M-7 6q7 8 14 0", colour, 2.8), scale=size)


def sun(r=50, smiling=False):
    """Its halo reaches to three times `r`."""
    beams = [at(0, 0, rect(-r * 0.09, -r * 1.52, r * 0.18, r * (0.34 if i % 2 else 0.24), "#fff2a8", r * 0.09), rotate=i * 30)
             for i in range(12)]
    return group(glow(0, 0, r * 3, "#fff7c2", 0.95), beams, fade(["#fff6b0", SUN], circle(0, 0, r, None)),
                 gleam(-r * 0.42, -r * 0.55, r * 0.26), face(r / 42, "#a8621c") if smiling else "")


def moon(r, colour="#fff3b0"):
    """A crescent, open to the upper right, with nothing painted where the dark of the moon would be."""
    def disc(x, y, radius):
        return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"
    return clip(circle(0, 0, r, None), path(disc(0, 0, r) + disc(r * 0.45, -r * 0.35, r * 0.88), colour, fill_rule="evenodd"))


def star(r, colour=SUN):
    """A plump five-pointed star."""
    points = [(r * d * math.sin(i * math.pi / 5), -r * d * math.cos(i * math.pi / 5)) for i, d in enumerate([1.12, 0.58] * 5)]
    return solid(colour, polygon(points, radius=r * 0.22), depth=r * 0.13, shade=mix(colour, "#e0621c", 0.45) if colour == SUN else None,
                 marks=gleam(-r * 0.16, -r * 0.45, r * 0.22, r * 0.09, -62, 0.7))


def sparkle(x, y, r, colour=WHITE, **more):
    k = r * 0.14
    return at(x, y, path(f"M0 {-r}Q{k} {-k} {r} 0Q{k} {k} 0 {r}Q{-k} {k} {-r} 0Q{-k} {-k} 0 {-r}Z", colour), **more)


def rays(r, count=12, colour=WHITE, strength=0.9):
    """A sunburst that fades away at `r`."""
    half = r * math.tan(math.pi / count / 2)
    wedges = "".join(path(f"M0 0L{-half:.1f} {-r}H{half:.1f}Z", None, transform=f"rotate({360 * i / count:.1f})") for i in range(count))
    name = _id("rays", colour, strength)
    return clip(wedges, radial(name, (0.1, colour, strength), (1, colour, 0)), circle(0, 0, r, f"url(#{name})"))


# Land

def skyline(width, y, height, seed=0, waves=2):
    """A rolling line as a function of x, within `height` of y, that repeats every `width`."""
    rng = random.Random(seed)
    parts = [(waves + i, weight, rng.uniform(0, math.tau)) for i, weight in ((0, 0.62), (1, 0.26), (3, 0.12))]
    return lambda x: y + height * sum(weight * math.sin(math.tau * n * x / width + phase) for n, weight, phase in parts)


def under(line, width, bottom, fill=None, **more):
    """The shape between a skyline and `bottom`; it overhangs both sides so that tiles meet cleanly."""
    top = "L".join(f"{x} {line(x):.1f}" for x in range(-32, width + 33, 4))
    return path(f"M-32 {bottom}L{top}V{bottom}Z", fill, **more)


def hills(width, bottom, line, top_colour, bottom_colour=None, rim=6):
    """A range of hills under a `skyline`, with a sunlit rim. Tiles from left to right."""
    return (under(line, width, bottom, light(top_colour, 0.28))
            + fade([top_colour, bottom_colour or top_colour], under(lambda x: line(x) + rim, width, bottom)))


def tiled(width, *children):
    """Repeats children a tile to each side, so that what leaves one edge comes in at the other."""
    return "".join(at(x, 0, children) for x in (-width, 0, width))


def scatter(seed, count, left, top, right, bottom):
    """Evenly spread random points, back to front."""
    rng = random.Random(seed)
    points = []
    for _ in range(count):
        tries = [(rng.uniform(left, right), rng.uniform(top, bottom)) for _ in range(6)]
        points.append(max(tries, key=lambda p: min((math.dist(p, q) for q in points), default=0)))
    return sorted(points, key=lambda p: p[1])


def rock(colour=STONE):
    """About 110 x 60."""
    return group(shadow(4, 0, 56, 9),
                 solid(colour, polygon([(-50, 3), (-42, -36), (-10, -60), (26, -46), (42, 3)], radius=15), depth=9, marks=gleam(-20, -38, 12, 5)),
                 solid(light(colour, 0.15), polygon([(16, 6), (24, -20), (46, -24), (57, 6)], radius=10), depth=5))


def fence(posts=4, colour=CREAM):
    """Pickets 30 apart and 60 high."""
    half = (posts - 1) * 15
    rails = [rect(-half - 16, y, half * 2 + 32, 8, dark(colour, 0.16), 4) for y in (-42, -20)]
    pickets = [at(i * 30 - half, 0, solid(colour, polygon([(-9, 2), (-9, -50), (0, -63), (9, -50), (9, 2)], radius=4), depth=4)) for i in range(posts)]
    return group(shadow(0, 1, half + 22, 6), rails, pickets)


# Plants

def foliage(colour, puffs):
    """Overlapping balls of leaves, (x, y, r) from back to front."""
    def ball(x, y, r):
        leaves = [stroke(f"M{x + dx * r:.1f} {y + dy * r:.1f}q{r * 0.1:.1f} {r * 0.14:.1f} {r * 0.2:.1f} 0", dark(colour, 0.14), r * 0.055)
                  for dx, dy in ((-0.45, 0.15), (0.15, -0.1), (-0.05, 0.4))]
        return solid(colour, circle(x, y, r, None), depth=r * 0.2, shade=dark(colour, 0.15), marks=leaves)

    x, y, r = min(puffs, key=lambda puff: puff[1] - puff[2])
    return group([ball(*puff) for puff in puffs], gleam(x - r * 0.35, y - r * 0.58, r * 0.3, opacity=0.3))


def tree(colour=LEAF, fruit=None):
    """About 170 x 210."""
    trunk = solid(BARK, path("M-19 2Q-9 -10 -10 -90H10Q9 -10 19 2Q0 7 -19 2Z", None), depth=0,
                  marks=[path("M3 -90H20V8H6Q2 -30 3 -90Z", dark(BARK)), ellipse(0, -66, 24, 16, dark(BARK, 0.3))])
    crown = foliage(colour, [(-2, -156, 48), (44, -122, 38), (-44, -120, 38), (22, -94, 33), (-20, -94, 32)])
    fruits = [[solid(fruit, circle(x, y, 7.5, None), depth=2), circle(x - 2.5, y - 3, 2, WHITE, opacity=0.7)]
              for x, y in ((-52, -122), (-14, -150), (24, -168), (50, -124), (20, -94), (-24, -90))] if fruit else ""
    return group(shadow(4, 1, 58, 10), trunk, crown, fruits)


def pine(colour="#2f9a6c", snow=False):
    """About 140 x 220."""
    def tier(y, w, h):
        shape = path(f"M-5 {y - h + 4}Q0 {y - h - 3} 5 {y - h + 4}Q{w * 0.45} {y - h * 0.4} {w} {y - 8}Q{w + 4} {y} {w - 10} {y + 2}"
                     f"Q0 {y + 16} {10 - w} {y + 2}Q{-w - 4} {y} {-w} {y - 8}Q{-w * 0.45} {y - h * 0.4} -5 {y - h + 4}Z", None)
        cap = fade([WHITE, "#e3efff"], path(f"M{-w} {y - h - 5}V{y - h * 0.34}" + f"q{w / 5} 20 {w * 0.4} 0" * 5 + f"V{y - h - 5}Z", None))
        return solid(colour, shape, depth=9, marks=cap if snow else "")

    return group(shadow(4, 1, 54, 9), rect(-9, -40, 18, 43, dark(BARK, 0.12), 5), tier(-34, 66, 100), tier(-86, 52, 84), tier(-136, 37, 76))


def bush(colour=LEAF, blossom=None):
    """About 140 x 75."""
    leaves = clip(rect(-80, -90, 160, 93, None), foliage(colour, [(-2, -36, 36), (40, -18, 26), (-40, -17, 27), (6, -8, 24)]))
    blooms = [at(x, y, bloom(blossom), scale=0.6) for x, y in ((-42, -24), (-12, -50), (16, -36), (44, -20), (-4, -14))] if blossom else ""
    return group(shadow(3, 2, 70, 8), leaves, blooms)


def bloom(colour=WHITE, heart=GOLD):
    """A flower's head, 26 across."""
    petals = [circle(7.5 * math.sin(i * math.tau / 5), -7.5 * math.cos(i * math.tau / 5), 5.8, None) for i in range(5)]
    return group(at(0.5, 1.3, petals, fill=dark(colour, 0.16)), group(petals, fill=colour), circle(0, 0, 4.4, heart))


def leaf(length=30, colour=LEAF):
    """Points up from (0, 0)."""
    w = length * 0.42
    return path(f"M0 0Q{-w} {-length / 2} 0 {-length}Q{w} {-length / 2} 0 0Z", colour) + path(f"M0 0V{-length}Q{w} {-length / 2} 0 0Z", dark(colour, 0.13))


def flower(colour=PINK):
    """About 50 x 72."""
    return group(shadow(0, 1, 14, 3), stroke("M0 0Q-4 -26 0 -50", dark(LEAF, 0.1), 4), at(-1, -4, leaf(26), rotate=-48), at(-1, -8, leaf(24), rotate=46),
                 at(0, -52, bloom(colour, CREAM if colour == SUN else GOLD), scale=1.35))


def tuft(colour="#3fa653"):
    """Grass, about 30 x 24."""
    return path("M-9 0Q-10 -9 -15 -16Q-6 -13 -3 -5Q-4 -16 1 -24Q5 -14 4 -5Q8 -13 15 -15Q10 -8 9 0Q0 2 -9 0Z", colour)


def mushroom(colour="#f2545f"):
    """About 70 x 66."""
    spots = [ellipse(x, y, r, r * 0.8, CREAM) for x, y, r in ((-17, -43, 6), (3, -54, 6), (19, -40, 5), (0, -37, 3.5))]
    return group(shadow(2, 1, 26, 5), solid(CREAM, path("M-9 -32H9Q16 3 0 3Q-16 3 -9 -32Z", None), depth=4),
                 solid(colour, path("M-33 -32C-32 -74 32 -74 33 -32Q33 -24 0 -24T-33 -32Z", None), marks=spots))


def lawn(seed, left, top, right, bottom, density=1, grass="#3fa653", blooms=(WHITE, "#ffd1e0", "#fff3b0")):
    """Tufts and daisies strewn over an area, larger towards the front. Each stays whole inside the area's sides, so
    that a strip of lawn laid beside itself shows no flower cut in half at the join."""
    count = int((right - left) * (bottom - top) / 5000 * density)
    rng = random.Random(seed)
    reach = 16  # half the widest tuft at the front's scale
    return group([at(x, y, at(0, 0, bloom(rng.choice(blooms)), scale=0.62) if blooms and rng.random() < 0.4 else group(tuft(grass), opacity=0.55),
                     scale=round(0.55 + 0.5 * (y - top) / (bottom - top), 2))
                  for x, y in scatter(seed, count, left + reach, top, right - reach, bottom)])


# Creatures and things

def butterfly(colour=PINK):
    """About 64 x 54, seen from above."""
    wing = [solid(light(colour, 0.25), path("M0 2C26 -2 30 26 14 24Q3 22 0 2Z", None), depth=2),
            solid(colour, path("M0 0C6 -30 34 -30 30 -10Q26 5 0 3Z", None), depth=3),
            circle(19, -11, 5, CREAM), circle(14, 14, 3, CREAM), stroke("M1 -12q2 -9 7 -11", INK, 1.6)]
    return group(wing, at(0, 0, wing, flip=True), ellipse(0, 3, 3.2, 13, INK), circle(0, -10, 4.4, INK))


def bird(colour="#58b4f5", wing_up=True):
    """About 84 x 70, flying to the right."""
    wing = path("M4 0C0 -24 -14 -34 -24 -31Q-28 -6 -8 6Z" if wing_up else "M6 0C4 20 -10 31 -21 29Q-25 10 -10 -2Z", dark(colour, 0.16))
    return group(polygon([(-16, 0), (-42, -14), (-38, 6), (-16, 12)], dark(colour, 0.16), 4), polygon([(26, -12), (42, -5), (26, 1)], GOLD, 2),
                 solid(colour, path("M-26 0Q-8 -4 0 -14C12 -30 34 -18 30 0C26 26 -18 28 -26 0Z", None), depth=3, marks=ellipse(14, 14, 18, 12, CREAM)),
                 wing, circle(19, -9, 3.2, INK), circle(18, -10, 1.1, WHITE))


def toy_cube(size, colour, smiling=False):
    """A plain rounded block seen from the front."""
    half = size / 2
    return group(solid(colour, rect(-half, -half, size, size, None, size * 0.22), depth=size * 0.09),
                 rect(-half * 0.68, -half * 0.8, size * 0.45, size * 0.09, WHITE, size * 0.045, opacity=0.5), face(size / 66) if smiling else "")


# Buttons and panels

def round_button(r, colour):
    """Radius `r` with its white rim; the shadow needs an eighth of `r` more."""
    inner = r * 0.88
    arc = f"M{-inner * 0.76:.1f} {-inner * 0.3:.1f}A{inner * 0.82:.1f} {inner * 0.82:.1f} 0 0 1 {-inner * 0.28:.1f} {-inner * 0.77:.1f}"
    return group(blur(r * 0.025, circle(0, r * 0.065, r, INK), opacity=0.25), fade([WHITE, WHITE, "#ebe8f6"], circle(0, 0, r, None)),
                 circle(0, 0, inner, dark(colour, 0.22)),
                 clip(circle(0, 0, inner, None), fade([light(colour, 0.2), colour, colour], circle(0, -r * 0.08, inner * 0.98, None))),
                 stroke(arc, WHITE, r * 0.09, opacity=0.5))


def panel(x, y, w, h, colour=CREAM, r=32, rim=7, rim_colour=WHITE, lip=5):
    """A rounded board with a rim and a darker lower lip; the shadow needs 10 pixels below and 5 at the sides."""
    def inside(fill, less=0):
        return rect(x + rim, y + rim, w - 2 * rim, h - 2 * rim - less, fill, r - rim)

    return group(blur(2, rect(x, y + 5, w, h, INK, r), opacity=0.22), rect(x, y, w, h, rim_colour, r),
                 inside(dark(colour, 0.06 if colour in (CREAM, WHITE) else 0.2)) if lip else "", inside(colour, lip))
