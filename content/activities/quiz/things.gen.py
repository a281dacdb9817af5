"""The countable things of the picture questions, eight kinds, each drawn once and set out by rule: a picture of n
shows exactly n of them, in rows of at most five, the second row under the first as on a ten frame, so that a child
can count them along. Each kind becomes a `QuizQuestionObject` record of its pictures by count."""
from kit import BLUE, CORAL, GREEN, INK, ORANGE, SUN, VIOLET, WHITE, at, circle, dark, ellipse, light, path, rect, save, write
from scenery import gleam, group, polygon, solid, star

MOST = 10
CELL = 76  # pixels between neighbours, before zooming
PICTURE = (400, 240)


def apple():
    return group(solid(CORAL, circle(0, 6, 28, None), depth=5), path("M0 -18Q4 -30 10 -34", "none", stroke="#7a4a2a", stroke_width=5),
                 ellipse(14, -26, 11, 6, GREEN), gleam(-10, -4, 8, 4))


def fish():
    body = ellipse(-4, 0, 28, 18, None)
    return group(path("M20 0L38 -16V16Z", ORANGE), solid(ORANGE, body, depth=4), circle(-16, -4, 5, WHITE), circle(-17, -4, 2.5, INK),
                 path("M-2 -8Q4 0 -2 8", "none", stroke=dark(ORANGE, 0.25), stroke_width=3))


def flower():
    petals = [at(0, 0, ellipse(0, -17, 10, 15, "#ff9fb8"), rotate=a) for a in range(0, 360, 72)]
    return group(petals, circle(0, 0, 11, SUN), gleam(-3, -4, 4, 2))


def ball():
    return group(solid(BLUE, circle(0, 0, 28, None), depth=5), path("M-28 0Q0 14 28 0", "none", stroke=WHITE, stroke_width=6),
                 path("M0 -28Q-12 0 0 28", "none", stroke=WHITE, stroke_width=6), gleam(-12, -12, 8, 4))


def duck():
    body = ellipse(0, 8, 28, 18, None)
    return group(solid(SUN, body, depth=4), solid(SUN, circle(-14, -14, 14, None), depth=3), path("M-28 -14L-40 -10L-28 -6Z", ORANGE),
                 circle(-16, -17, 3, INK), path("M6 2Q16 -6 22 6", "none", stroke=dark(SUN, 0.25), stroke_width=4))


def cupcake():
    cup = polygon([(-22, 2), (22, 2), (16, 28), (-16, 28)], radius=3)
    return group(solid("#6fc3ff", cup, depth=3), ellipse(0, -6, 26, 16, "#ffd1e0"), ellipse(0, -16, 16, 12, "#ffd1e0"),
                 circle(0, -28, 6, CORAL), gleam(-8, -14, 6, 3))


def leaf():
    shape = path("M0 -30Q28 -12 0 30Q-28 -12 0 -30Z", None)
    return group(solid(GREEN, shape, depth=3), path("M0 -26V28", "none", stroke=dark(GREEN, 0.3), stroke_width=3))


def gold_star():
    return star(28)


def ladybird():
    body = circle(0, 4, 25, None)
    spots = [circle(x, y, 4.5, INK) for x, y in ((-10, 0), (10, 0), (-8, 14), (8, 14))]
    return group(circle(0, -20, 12, INK), solid(CORAL, body, depth=4), path("M0 -20V29", "none", stroke=INK, stroke_width=3), spots,
                 circle(-5, -24, 2.5, WHITE), circle(5, -24, 2.5, WHITE))


KINDS = {"apple": apple, "fish": fish, "flower": flower, "ball": ball, "duck": duck, "cupcake": cupcake, "leaf": leaf,
         "star": gold_star, "ladybird": ladybird}


def places(count):
    """Where each of `count` things goes: up to six in rows of three, more in rows of five as on a ten frame; each row
    centred, the rows centred as a block."""
    across = 3 if count <= 6 else 5
    rows = [min(across, count - r * across) for r in range((count + across - 1) // across)]
    top = -(len(rows) - 1) * CELL / 2
    return [((i - (n - 1) / 2) * CELL, top + r * CELL) for r, n in enumerate(rows) for i in range(n)]


def zoom(count):
    """As large as the picture allows, so that even ten stay big enough to point at."""
    spots = places(count)
    wide = max(x for x, _ in spots) - min(x for x, _ in spots) + CELL
    tall = max(y for _, y in spots) - min(y for _, y in spots) + CELL
    return min(PICTURE[0] * 0.92 / wide, PICTURE[1] * 0.92 / tall, 1.8)


records = []
for name, draw in KINDS.items():
    sprites = []
    for count in range(1, MOST + 1):
        thing = draw()
        things = [at(x, y, ellipse(0, 32, 22, 5, INK, opacity=0.12), thing) for x, y in places(count)]
        save(f"things/{name}_{count}", *PICTURE, at(PICTURE[0] / 2, PICTURE[1] / 2, things, scale=zoom(count)))
        sprites.append(f"{{sprite: activities/quiz/things/{name}_{count}, count: {count}}}")
    records.append(f"{name}:\n  type: QuizQuestionObject\n  id: {name}\n  sprites: [{', '.join(sprites)}]")
write("things/things.assets.yaml", "# Made by things.gen.py.\n" + "\n".join(records) + "\n")
