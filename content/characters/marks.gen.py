"""The marks that some characters wear on their cubes: dots, paint spots, badges and a flower.

Each sits on a cube's front, drawn at the size that the builder's scale for it brings to most of a cube (100 pixels).
"""
from kit import at, CORAL, ORANGE, SUN, GREEN, TEAL, BLUE, VIOLET, WHITE, INK, circle, ellipse, path, save, star_path, dark, light

SIDE = 100


def dots(colours):
    """Polka dots, one to three."""
    places = {1: [(50, 50)], 2: [(32, 34), (68, 66)], 3: [(30, 30), (70, 38), (44, 72)]}[len(colours)]
    return [[circle(x, y + 2, 15, dark(c, 0.35), opacity=0.35), circle(x, y, 15, c), circle(x - 5, y - 5, 4, WHITE, opacity=0.6)]
            for (x, y), c in zip(places, colours)]


def splat(colour, seed):
    """A paint spot: a round blot with a few drops around it."""
    blot = path("M50 24C64 20 78 32 76 46C86 52 80 70 66 72C60 84 40 82 36 72C22 72 16 56 26 48C20 34 36 22 50 24Z", colour)
    drops = [circle(20 + seed * 9, 22, 5, colour), circle(82, 28 + seed * 7, 4, colour), circle(28, 82 - seed * 5, 4, colour)]
    return [blot, drops, circle(44, 40, 6, WHITE, opacity=0.45)]


def badge(colour, sign):
    """A round badge with a ring and a small sign."""
    inner = {"star": path(star_path(50, 50, 17), WHITE),
             "heart": path("M50 64C34 54 30 40 40 36C46 34 50 40 50 42C50 40 54 34 60 36C70 40 66 54 50 64Z", WHITE),
             "moon": path("M58 34A18 18 0 1 0 58 66A14 14 0 1 1 58 34Z", WHITE),
             "bolt": path("M54 30L38 54L50 54L44 72L62 46L50 46Z", WHITE)}[sign]
    return [circle(50, 53, 30, dark(colour, 0.4), opacity=0.4), circle(50, 50, 30, colour), circle(50, 50, 24, light(colour, 0.25)),
            inner]


def flower():
    petals = [ellipse(50 + 17 * dx, 50 + 17 * dy, 13, 13, light(CORAL, 0.35)) for dx, dy in
              [(1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)]]
    return [petals, circle(50, 50, 12, SUN), circle(46, 46, 4, WHITE, opacity=0.7)]




def sized(name, scale, *body):
    """A mark drawn in a 100-pixel square, saved `scale` times larger."""
    side = round(SIDE * scale)
    save(name, side, side, at(0, 0, *body, scale=scale))


sized("marks/dots_1", 1, dots([WHITE]))
sized("marks/dots_2", 1.4, dots([SUN, WHITE]))
sized("marks/dots_3", 1.4, dots([WHITE, SUN, CORAL]))
for i, colour in enumerate([BLUE, SUN, GREEN], 1):
    sized(f"marks/paint_{i}", 1.4, splat(colour, i))
for i, (colour, sign) in enumerate([(CORAL, "star"), (BLUE, "heart"), (VIOLET, "moon"), (ORANGE, "bolt")], 1):
    sized(f"marks/badge_{i}", 4, badge(colour, sign))
sized("marks/flower", 4, flower())
