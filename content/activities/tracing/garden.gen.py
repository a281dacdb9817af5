"""The crayon garden where numbers are written: a morning sky, hills with a fence of giant crayons, a flowery lawn,
and the guide dots, the demonstrating hand and the crayon pen."""
from kit import CORAL, GREEN, INK, ORANGE, SUN, BLUE, VIOLET, WHITE, at, circle, dark, ellipse, light, path, rect, save, stroke
from scenery import (PINK, blur, cloud, fade, gleam, group, hills, lawn, polygon, save_centred, save_standing, skyline, solid,
                     tree, bush)

W, H = 1800, 720
CRAYONS = [CORAL, ORANGE, SUN, GREEN, BLUE, VIOLET]


def crayon(colour, height=150):
    """A crayon standing on its end, about 34 wide."""
    body = polygon([(-17, 0), (-17, -height), (17, -height), (17, 0)], radius=5)
    tip = polygon([(-15, -height + 2), (0, -height - 34), (15, -height + 2)], radius=4)
    bands = [rect(-17, -height + y, 34, 9, dark(colour, 0.28)) for y in (22, 40)]
    label = rect(-17, -height * 0.62, 34, height * 0.3, WHITE, opacity=0.85)
    return group(solid(colour, tip, depth=4), solid(colour, body, depth=6, marks=[bands, label, gleam(-8, -height * 0.8, 4, 20, rotate=0)]))


def crayon_fence(count, spacing):
    return group([at(i * spacing, (i % 3) * 4, crayon(CRAYONS[i % len(CRAYONS)], 120 + (i * 37) % 40), rotate=(i % 5 - 2) * 2)
                  for i in range(count)])


def layers():
    save("garden/sky", W, H, fade(["#5cbcf7", "#9ad8fb", "#e3f6ff"], rect(0, 0, W, H, None)), detail=0.5)
    far = skyline(W, 80, 26, seed=12, waves=2)
    save("garden/far_hills", W, 400, hills(W, 400, far, "#b9e7ad", "#d3f0c6", rim=4),
         [at(x, far(x) + 10, tree(colour), scale=s) for x, s, colour in ((260, 0.42, "#5bbf7a"), (1500, 0.46, PINK))],
         pivot=(0.5, 0), detail=0.5)
    middle = skyline(W, 200, 30, seed=5, waves=3)
    fences = [at(x, middle(x) + 24, crayon_fence(n, 40), scale=0.7) for x, n in ((120, 6), (1380, 7))]
    trees = [at(x, middle(x) + 16, tree(colour), scale=s) for x, s, colour in ((520, 0.55, "#3fae6a"), (860, 0.45, PINK), (1300, 0.42, "#3fae6a"))]  # none behind the numeral
    bushes = [at(x, middle(x) + 30, bush(), scale=0.6) for x in (40, 700, 1700)]
    save("garden/middle_hills", W, 430, hills(W, 430, middle, "#8ad878", "#63c466"), trees, bushes, fences, pivot=(0.5, 0), detail=0.75)
    near = skyline(W, 48, 12, seed=8, waves=2)
    save("garden/lawn", W, 200, hills(W, 200, near, "#62cc5e", "#41b152", rim=8), lawn(21, 0, 64, W, 195, density=1.4),
         pivot=(0.5, 0), detail=1)


def dot():
    save_centred("dot", 100, 100, circle(0, 3, 44, INK, opacity=0.18), circle(0, 0, 44, WHITE), circle(0, 0, 36, "#f0edff"),
                 gleam(-14, -16, 11, 6), detail=2)


HAND = [(0, 0), (-14, 8), (-20, 78), (-44, 66), (-60, 82), (-40, 128), (-6, 168), (52, 168), (72, 118), (72, 70),
        (58, 58), (44, 62), (30, 52), (14, 56), (14, 8)]


def hand(pressing):
    """A pointing hand whose fingertip is the pivot, the finger pointing up."""
    body = polygon(HAND, radius=14)
    knuckles = [stroke(f"M{x} 100Q{x + 2} 86 {x + 6} 78", dark("#ffe3c8", 0.25), 4) for x in (30, 46)]
    nail = ellipse(0, 18, 8, 10, WHITE, opacity=0.7)
    rings = [circle(0, 0, r, "none", stroke=WHITE, stroke_width=6, opacity=o) for r, o in ((26, 0.9), (44, 0.5))] if pressing else []
    figure = group(at(6, 8, path(f"M{' L'.join(f'{x} {y}' for x, y in HAND)}Z", INK, opacity=0.18)),
                   path(f"M{' L'.join(f'{x} {y}' for x, y in HAND)}Z", "#ffe3c8", stroke=INK, stroke_width=7, stroke_linejoin="round"),
                   knuckles, nail)
    return group(rings, at(0, 0, figure, scale=0.92 if pressing else 1))


def cursors():
    for name, pressing in (("hand", False), ("hand_press", True)):
        save(f"{name}", 200, 240, at(70, 40, hand(pressing)), pivot=(0.35, 0.833), detail=2)


def pen():
    """The crayon that follows the child's finger, its tip at the pivot."""
    save("pen", 80, 180, at(40, 16, crayon(SUN, 120), rotate=180), pivot=(0.5, 0.03), detail=2)


layers()
dot()
cursors()
pen()
