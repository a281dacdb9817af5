"""The sticker album: a cosy reading corner, the album's cover and pages, its five bookmarks in the colours of the
pathway's lands (each with its level's dots, as on a die), the places for stickers, the balloon that carries a friend's
numeral, and the two seasonal stickers with their empty places."""
from kit import *
from scenery import *

W, H = 1600, 720
LANDS = [ORANGE, BLUE, GREEN, TEAL, VIOLET]
LEATHER = "#7b4fd6"
# the spots of a die, for one to five
DOTS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]}


def room():
    wall = fade(["#f3e6ff", "#ffe7d1"], rect(0, 0, W, H, None))
    # far: a wallpaper of faint stars and dots
    stars = [at(x, y, star(9, WHITE), opacity=0.55) for x, y in scatter(7, 46, 20, 20, W - 20, 420)]
    dots = [circle(x, y, 5, "#e6d2fb") for x, y in scatter(11, 60, 20, 20, W - 20, 440)]
    # middle: a shelf of books along the wall
    books = []
    x = 60
    for i, colour in enumerate([CORAL, SUN, BLUE, GREEN, VIOLET, ORANGE, TEAL, PINK] * 5):
        width, height = 34 + (i * 7) % 20, 110 + (i * 13) % 46
        books.append(group(rect(x, 360 - height, width, height, colour, 6), rect(x + 6, 372 - height, width - 12, 8, WHITE, 4, opacity=0.5)))
        x += width + 6
        if x > W - 60:
            break
    shelf = group(blur(4, rect(30, 362, W - 60, 26, INK, 8), opacity=0.2), rect(30, 356, W - 60, 24, "#c98a4b", 8),
                  rect(30, 374, W - 60, 6, "#9c6a3f", 3))
    # near: the desk the album lies on
    desk = group(fade(["#e0a468", "#c98a4b"], rect(0, 520, W, 200, None)), rect(0, 520, W, 10, "#f2c28f"),
                 [rect(x, 560 + (x * 37) % 120, 220, 4, "#b97a40", 2, opacity=0.5) for x in range(40, W, 260)])
    save("album/room", W, H, wall, stars, dots, books, shelf, desk, detail=1)


def cover():
    stitches = rect(26, 26, 268, 268, "none", 34, stroke=light(LEATHER, 0.45), stroke_width=5, stroke_dasharray="14 10",
                    stroke_linecap="round")
    board = group(blur(5, rect(8, 16, 304, 300, INK, 48), opacity=0.3), rect(8, 8, 304, 300, dark(LEATHER, 0.3), 48),
                  fade([light(LEATHER, 0.12), LEATHER], rect(8, 8, 304, 290, None, 48)), stitches)
    save("album/cover", 320, 320, board, border=(90, 90, 90, 90))


def page():
    sheet = group(blur(2, rect(6, 9, 244, 242, INK, 26), opacity=0.18), rect(6, 6, 244, 242, "#efe3c9", 26),
                  rect(6, 6, 244, 236, CREAM, 26), rect(14, 14, 228, 220, "none", 20, stroke="#f1dcb4", stroke_width=3))
    save("album/page", 256, 256, sheet, border=(60, 60, 60, 60))


def rings():
    body = []
    for i in range(6):
        y = 40 + i * 112
        body += [ellipse(32, y + 6, 26, 14, INK, opacity=0.18), ellipse(32, y, 26, 14, "none", stroke="#d9dbe8", stroke_width=9),
                 path(f"M8 {y}A24 12 0 0 1 56 {y}", "none", stroke=WHITE, stroke_width=4, opacity=0.8)]
    save("album/rings", 64, 680, body)


def tabs():
    for level, colour in enumerate(LANDS, start=1):
        shape = path("M150 8H40Q8 8 8 40V82Q8 114 40 114H150Z", None)
        spots = [circle(80 + 24 * x, 61 + 24 * y, 10, WHITE) for x, y in DOTS[level]]
        shade = [circle(80 + 24 * x, 64 + 24 * y, 10, INK, opacity=0.2) for x, y in DOTS[level]]
        save(f"album/tab_{level}", 150, 124, blur(3, at(0, 5, shape, fill=INK), opacity=0.25), at(0, 0, shape, fill=dark(colour, 0.2)),
             clip(shape, fade([light(colour, 0.25), colour], rect(0, 0, 150, 108, None))),
             stroke("M30 24Q20 28 20 44", WHITE, 5, opacity=0.45), shade, spots)


def slot():
    card = group(blur(3, rect(10, 16, 220, 220, INK, 34), opacity=0.2), rect(10, 10, 220, 220, WHITE, 34),
                 rect(24, 24, 192, 192, "#faf5ff", 26, stroke="#d9c8f5", stroke_width=4, stroke_dasharray="12 9"))
    save("album/slot", 240, 240, card)


def balloon():
    knot = path("M130 318L142 334L154 318Z", dark(CORAL, 0.2))
    string = stroke("M142 334Q120 360 146 380Q170 400 140 420", "#7d77a3", 4)
    body = group(blur(4, ellipse(148, 180, 124, 146, INK), opacity=0.2), fade([light(CORAL, 0.25), CORAL, dark(CORAL, 0.12)], ellipse(142, 172, 124, 146, None)),
                 ellipse(96, 96, 26, 40, WHITE, opacity=0.45, transform="rotate(-30 96 96)"))
    save("album/balloon", 290, 430, string, knot, body, pivot=(0.5, 0.6))


def pumpkin(scale=1, colour=ORANGE, stem=GREEN):
    lobes = [ellipse(x, 0, rx, 44, colour if x else light(colour, 0.1)) for x, rx in ((-30, 30), (30, 30), (-14, 34), (14, 34), (0, 32))]
    return at(0, 0, rect(-6, -62, 12, 24, stem, 5), *lobes, scale=scale)


def fir(scale=1, colour=GREEN):
    layers = [polygon([(-56 + i * 10, 36 - i * 34), (56 - i * 10, 36 - i * 34), (0, -30 - i * 34)], colour, 10) for i in range(3)]
    return at(0, 10, rect(-10, 30, 20, 26, "#9a6240" if colour == GREEN else colour, 4), *layers, scale=scale)


def seasonal():
    # the empty places: the shapes in the album's faint lilac, waiting
    save_centred("album/halloween21_empty", 220, 220, at(0, 20, pumpkin(1.3, "#e4d8f7", "#e4d8f7")))
    save_centred("album/xmas21_empty", 220, 220, at(0, 8, fir(1.2, "#e4d8f7")))
    save_centred("album/shine", 300, 300, rays(150, colour=SUN, strength=0.7), glow(0, 0, 120, SUN, 0.7), detail=1)


room()
cover()
page()
rings()
tabs()
slot()
balloon()
seasonal()
