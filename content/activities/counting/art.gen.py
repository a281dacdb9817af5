"""The counting game's two places and its pieces: a cosy bedroom at night with beds whose places the blobs fill, a
bus stop on a sunny street with buses whose windows they fill, the tick to press, the quiz's panel, and the
pictures of the two games on the pathway. A place in a bed or a bus is 100 pixels across, one world unit, so that a
target of any size is the same picture scaled."""
from kit import BLUE, CORAL, CREAM, GREEN, INK, ORANGE, SUN, TEAL, VIOLET, WHITE, at, circle, dark, ellipse, light, path, rect, save, star_path
from scenery import blur, bush, cloud, fade, gleam, glow, group, moon, solid, sparkle, tree

W, H = 2600, 1000
BLANKETS = [CORAL, BLUE, GREEN, VIOLET, ORANGE, TEAL]


FLOOR = 560  # where the wall meets the floor (and the street the pavement), so that a bed or bus stands on it


def bedroom():
    wall = fade(["#3b3a8f", "#5a55b8", "#7b6fd0"], rect(0, 0, W, H, None))
    stars = [at(x, y, path(star_path(0, 0, r, 0.5), "#fff3b0", opacity=0.35)) for x, y, r in
             [(140, 90, 14), (420, 160, 10), (760, 70, 12), (1820, 110, 12), (2150, 60, 10), (2460, 150, 14), (980, 150, 8),
              (1600, 60, 9), (300, 300, 9), (2300, 320, 9)]]
    stripes = [rect(x, 0, 60, FLOOR, WHITE, opacity=0.04) for x in range(0, W, 160)]
    # A string of little flags along the top of the wall, drooping between its pins.
    bunting = []
    for left in range(-100, W, 520):
        sag = lambda t: 30 + 60 * 4 * t * (1 - t)
        bunting.append(path(f"M{left} 30Q{left + 260} 150 {left + 520} 30", "none", stroke="#e8d2a8", stroke_width=4, opacity=0.7))
        for k in range(1, 6):
            x, y = left + 520 * k / 6, sag(k / 6)
            bunting.append(path(f"M{x - 22:.0f} {y:.0f}L{x + 22:.0f} {y:.0f}L{x:.0f} {y + 40:.0f}Z",
                                [CORAL, SUN, TEAL, BLUE, ORANGE][(k + left // 520) % 5], opacity=0.55))
    window = group(rect(1080, 40, 440, 300, "#e8d2a8", 26), fade(["#1d1850", "#33307a"], rect(1100, 60, 400, 260, None, 18)),
                   circle(1400, 130, 44, "#fff3b0"), circle(1420, 118, 40, "#262063"),
                   [circle(x, y, 4, WHITE, opacity=0.9) for x, y in [(1150, 100), (1210, 220), (1300, 110), (1460, 260), (1180, 290)]],
                   rect(1296, 60, 8, 260, "#e8d2a8"), rect(1100, 186, 400, 8, "#e8d2a8"))
    curtains = [path("M1050 30H1140Q1120 200 1150 360H1040Q1070 200 1050 30Z", CORAL),
                path("M1550 30H1460Q1480 200 1450 360H1560Q1530 200 1550 30Z", CORAL)]
    frame = group(rect(690, 180, 140, 110, "#e8d2a8", 14), rect(704, 194, 112, 82, "#bfe6ff", 8),
                  circle(742, 250, 22, GREEN), circle(785, 258, 16, GREEN), rect(704, 262, 112, 14, GREEN), circle(790, 214, 12, SUN))
    lamp = group(glow(1900, 400, 220, "#fff3b0", 0.35), rect(1890, 400, 20, 250, "#e8d2a8"),
                 path("M1820 400L1850 310H1950L1980 400Z", SUN), ellipse(1900, 650, 70, 16, "#c9a36c"))
    shelf = group(rect(640, 440, 360, 22, "#c98a4a", 8),
                  at(690, 440, solid(CORAL, rect(0, -60, 60, 60, None, 10), depth=5)),
                  at(770, 440, solid(SUN, rect(0, -80, 50, 80, None, 10), depth=5)),
                  at(840, 440, solid(TEAL, circle(30, -30, 30, None), depth=5)))
    floor = group(fade(["#c98a4a", "#a96c38"], rect(0, FLOOR, W, H - FLOOR, None)),
                  [rect(0, y, W, 4, dark("#c98a4a", 0.2), opacity=0.5) for y in range(FLOOR + 50, H, 70)])
    # The toys keep to the corners, out of the way of the beds and of the blobs waiting on the rug.
    toys = group(at(520, 640, solid("#ff9d5c", rect(-80, -100, 160, 100, None, 16), depth=8), rect(-62, -76, 124, 14, WHITE, 6, opacity=0.5)),
                 at(660, 646, solid(BLUE, circle(0, -36, 36, None), depth=6), path("M-34 -44Q0 -18 34 -44", "none", stroke=WHITE, stroke_width=6)),
                 at(2040, 640, solid(VIOLET, rect(-36, -72, 72, 72, None, 12), depth=6)),
                 at(2120, 640, solid(SUN, rect(-32, -64, 64, 64, None, 12), depth=6)),
                 at(2080, 578, solid(GREEN, rect(-28, -56, 56, 56, None, 12), depth=6)))
    toy_shadows = [ellipse(x, y, rx, 12, INK, opacity=0.18) for x, y, rx in ((520, 642, 92), (660, 648, 40), (2080, 642, 90))]
    rug = group(ellipse(W / 2, 860, 900, 130, "#ff9fb8", opacity=0.85), ellipse(W / 2, 860, 760, 98, "#ffc1d1", opacity=0.8))
    skirting = rect(0, FLOOR - 10, W, 20, "#e8d2a8")
    save("room/bedroom", W, H, wall, stripes, stars, bunting, window, curtains, frame, shelf, lamp, floor, skirting, rug,
         toy_shadows, toys, detail=0.5)


def bus_stop():
    up = 640 - FLOOR + 80  # the street is drawn for a pavement at 640; this lifts it to meet the buses
    sky = fade(["#4fb8ff", "#8fd3ff", "#dff5ff"], rect(0, 0, W, H, None))
    clouds = [at(x, y, cloud(i % 3), scale=s) for i, (x, y, s) in enumerate([(260, 120, 1.2), (900, 80, 0.9), (1700, 140, 1.1), (2350, 90, 1.0)])]
    sun = group(glow(2300, 130, 160, "#fff3b0", 0.6), circle(2300, 130, 60, SUN))
    houses = []
    for i, x in enumerate(range(-40, W, 330)):
        h = 220 + (i * 97) % 120
        colour = ["#ffb3a7", "#ffd98a", "#a8dcf0", "#c8b8f5", "#b6e6b0"][i % 5]
        houses.append(group(rect(x, 640 - h, 280, h, colour, 14), path(f"M{x - 14} {650 - h}L{x + 140} {560 - h}L{x + 294} {650 - h}Z", dark(colour, 0.25)),
                            [rect(x + 40 + 90 * j, 680 - h, 56, 64, "#fff6e0", 8) for j in range(3)],
                            rect(x + 110, 560, 60, 80, dark(colour, 0.3), 10)))
    trees = [at(x, 660, tree(), scale=0.9) for x in (180, 1250, 2280)]
    pavement = group(rect(0, 640, W, 90, "#d9d4e8"), [rect(x, 640, 6, 90, "#c3bdd6") for x in range(0, W, 140)], rect(0, 640, W, 10, "#efeaf8"))
    road = group(rect(0, 730, W, 170, "#5a5874"), [rect(x, 808, 120, 14, "#f5f0ff", 7) for x in range(40, W, 260)])
    # The near side of the street, where the blobs wait for their bus.
    # A mid tone, so that blobs of every colour, white ones too, stand out against it.
    near = group(rect(0, 900, W, 100 + up, "#9a96bc"), rect(0, 900, W, 16, "#d9d4e8"), rect(0, 916, W, 8, "#7d79a3"),
                 [rect(x, 924, 5, 100 + up, "#8a86ad") for x in range(70, W, 180)],
                 [rect(0, y, W, 4, "#8a86ad") for y in range(1010, 1000 + up, 90)])
    sign = group(rect(2140, 380, 14, 300, "#8a8aa8"), circle(2147, 380, 52, BLUE), circle(2147, 380, 40, WHITE),
                 rect(2120, 362, 54, 36, BLUE, 8))
    shelter = group(rect(60, 420, 16, 230, "#8a8aa8"), rect(380, 420, 16, 230, "#8a8aa8"), rect(40, 400, 380, 30, TEAL, 12),
                    rect(90, 560, 280, 20, "#c98a4a", 8))
    street = at(0, -up, houses, trees, pavement, road, near, sign, shelter)
    save("room/bus_stop", W, H, sky, sun, clouds, street, detail=0.5)


def bed(places):
    """A bed seen from the front, its blanket laid out as `places` spots, five to a row, rows one unit apart."""
    rows = places // 5
    w, h = 620, 100 * rows + 150
    colour = BLANKETS[rows % len(BLANKETS)]
    frame = group(rect(0, 0, w, 130, "#c98a4a", 30), rect(20, 20, w - 40, 20, light("#c98a4a", 0.3), 10),
                  rect(0, h - 60, 40, 60, "#a96c38", 10), rect(w - 40, h - 60, 40, 60, "#a96c38", 10))
    mattress = rect(10, 90, w - 20, h - 120, "#fff6e0", 26)
    blanket = group(fade([light(colour, 0.2), colour], rect(10, 120, w - 20, h - 150, None, 26)),
                    [path(f"M30 {120 + 100 * r + 95}Q{w / 2} {120 + 100 * r + 110} {w - 30} {120 + 100 * r + 95}", "none",
                          stroke=dark(colour, 0.15), stroke_width=5, opacity=0.6) for r in range(rows)])
    spots = [ellipse(110 + 100 * c, 200 + 100 * r, 36, 10, dark(colour, 0.25), opacity=0.5) for r in range(rows) for c in range(5)]
    pillow = group(ellipse(w / 2, 100, 150, 34, WHITE), gleam(w / 2 - 60, 92, 30, 8))
    save(f"bed_{places}", w, h, frame, mattress, blanket, spots, pillow, detail=1.5)


def bus(places):
    """A bus from the side: `places` windows, five to a deck, each deck one unit high."""
    decks = places // 5
    w, h = 640, 100 * decks + 120
    body = group(solid(SUN, rect(0, 0, w, h - 40, None, 40), depth=10),
                 rect(0, h - 90, w, 16, CORAL), rect(20, 10, w - 40, 12, WHITE, 6, opacity=0.4))
    windows = [rect(78 + 100 * c, 25 + 100 * r, 84, 78, "#bfe6ff", 16) for r in range(decks) for c in range(5)]
    shine = [path(f"M{90 + 100 * c} {95 + 100 * r}L{130 + 100 * c} {35 + 100 * r}", "none", stroke=WHITE, stroke_width=6,
                  opacity=0.5) for r in range(decks) for c in range(5)]
    wheels = [group(circle(x, h - 30, 34, INK), circle(x, h - 30, 14, "#c3c5d4")) for x in (120, w - 120)]
    lights = [circle(w - 14, h - 70, 12, "#fff3b0"), circle(14, h - 70, 10, CORAL)]
    save(f"bus_{places}", w, h, body, windows, shine, wheels, lights, detail=1.5)


def pieces():
    # Tall enough for three answer cards with the medals at their feet.
    save("panel", 1000, 345, group(rect(0, 0, 1000, 345, dark(CREAM, 0.12), 56), rect(0, 0, 1000, 332, CREAM, 56),
                                   rect(40, 22, 920, 13, WHITE, 7, opacity=0.6)), detail=1)
    save("overlay", 64, 64, rect(0, 0, 64, 64, INK), detail=1)
    save("shadow", 120, 40, blur(6, ellipse(60, 20, 48, 12, INK, opacity=0.35)), detail=1)


def thumbnails():
    """The two games on the pathway: blobs tucked into a bed, and blobs looking out of a bus."""
    def blob(x, y, colour, r=15):
        return group(circle(x, y, r, colour), circle(x - 5, y - 3, 3, INK), circle(x + 5, y - 3, 3, INK), gleam(x - 6, y - 7, 4, 2))
    room = [rect(0, 0, 264, 194, "#5a55b8", 26), rect(0, 140, 264, 54, "#c98a4a", 0),
            path(star_path(40, 36, 10, 0.5), "#fff3b0"), path(star_path(220, 50, 8, 0.5), "#fff3b0")]
    bed_art = [rect(40, 90, 184, 60, "#fff6e0", 16), rect(40, 112, 184, 40, CORAL, 14), rect(34, 70, 20, 90, "#c98a4a", 8),
               rect(210, 70, 20, 90, "#c98a4a", 8)]
    blobs = [blob(80 + 36 * i, 104, c) for i, c in enumerate([CORAL, ORANGE, SUN, GREEN])]
    save("thumb/bed", 264, 194, group(room, bed_art, blobs), detail=1.5)
    for night in (False, True):
        # by night, for the night land's stops: a moon and stars over the street, and the bus lit up inside
        street = ([rect(0, 0, 264, 194, "#3c3380", 26), rect(0, 150, 264, 44, "#4a4868"), at(220, 36, moon(16)),
                   sparkle(40, 30, 6, "#fff3b0"), sparkle(150, 24, 4, "#fff3b0")] if night else
                  [rect(0, 0, 264, 194, "#8fd3ff", 26), rect(0, 150, 264, 44, "#5a5874"), circle(220, 36, 18, SUN)])
        window = "#ffe9a8" if night else "#bfe6ff"
        bus_art = [rect(30, 60, 204, 90, SUN, 20), rect(30, 120, 204, 8, CORAL)] + [rect(44 + 46 * i, 72, 38, 40, window, 8) for i in range(4)]
        wheels = [circle(x, 152, 14, INK) for x in (72, 192)]
        blobs = [blob(63 + 46 * i, 96, c, 12) for i, c in enumerate([BLUE, GREEN, VIOLET, CORAL])]
        save("thumb/bus_night" if night else "thumb/bus", 264, 194, group(street, bus_art, wheels, blobs), detail=1.5)


bedroom()
bus_stop()
for n in (5, 10):
    bed(n)
    bus(n)
pieces()
thumbnails()
