"""The snowy village of the Christmas hunt: its sky, hills, houses, snowmen, presents and drifts, the big tree, the
hint arrow and the event's sticker."""
import math
import random

from kit import *
from scenery import *

NIGHT, DUSK, GLOW = "#3b4fa8", "#7f86d6", "#c9c3f0"
SNOW, SNOW_SHADE = "#ffffff", "#d9e4fb"
FIR = "#2f9a6c"


def sky_and_hills():
    save("xmas/sky", 64, 1000, sky(64, 1000, NIGHT, DUSK, GLOW), detail=0.25)
    save_centred("xmas/moon", 220, 220, glow(0, 0, 105, "#fff8d6", 0.7), circle(0, 0, 52, "#fff4c4"),
                 circle(-16, -12, 10, "#f3e3a6"), circle(18, 14, 7, "#f3e3a6"), face(0.9, "#b79a4e"))
    save_centred("xmas/star", 48, 48, glow(0, 0, 22, WHITE, 0.8), sparkle(0, 0, 12, WHITE))
    line = skyline(1600, 250, 70, seed=3)
    save("xmas/hills_far", 1600, 500, hills(1600, 500, line, "#c8d6f5", "#eef3ff", rim=8), detail=0.5, pivot=(0.5, 0))
    near = skyline(1600, 120, 40, seed=8, waves=3)
    save("xmas/ground", 1600, 420, hills(1600, 420, near, SNOW, SNOW_SHADE, rim=10),
         [at(x, 160 + 60 * math.sin(x), circle(0, 0, 3, SNOW_SHADE)) for x in range(20, 1600, 70)], detail=0.5, pivot=(0.5, 0))


def house(colour, roof):
    walls = solid(colour, rect(-90, -150, 180, 150, None, 8), depth=8)
    roof_shape = solid(roof, polygon([(-112, -140), (0, -236), (112, -140)], radius=12), depth=10)
    snow = path("M-118 -138L0 -244L118 -138Q100 -126 84 -140Q60 -120 40 -142Q14 -122 -10 -142Q-40 -120 -60 -142Q-86 -122 -118 -138Z", SNOW)
    window = [group(rect(x - 26, -118, 52, 48, "#ffd86b", 8), stroke(f"M{x} -118V-70M{x - 26} -94H{x + 26}", dark(colour, 0.3), 5),
                    glow(x, -94, 40, "#ffe9a8", 0.35)) for x in (-46, 46)]
    door = group(rect(-20, -62, 40, 62, dark(roof, 0.15), 14), circle(10, -30, 4, SUN))
    chimney = group(rect(40, -236, 30, 60, "#b45b47", 4), rect(34, -244, 42, 14, SNOW, 7))
    wreath = group(circle(0, -168, 16, "none", stroke=FIR, stroke_width=8), circle(0, -154, 5, CORAL))
    return group(shadow(0, 2, 110, 12), chimney, walls, roof_shape, snow, window, door, wreath)


def snowman(scarf=CORAL):
    body = [solid(SNOW, circle(0, y, r, None), depth=r * 0.15, shade=SNOW_SHADE) for y, r in ((-60, 62), (-160, 46), (-240, 36))]
    eyes = [circle(x, -250, 5, INK) for x in (-12, 12)]
    nose = path("M0 -240L30 -234L0 -230Z", ORANGE)
    smile = stroke("M-14 -222q14 10 28 0", INK, 4)
    buttons = [circle(0, y, 6, INK) for y in (-175, -150, -95, -60)]
    scarf_part = group(rect(-40, -210, 80, 18, scarf, 9), rect(14, -206, 18, 54, scarf, 8))
    hat = group(rect(-34, -282, 68, 10, INK, 4), rect(-24, -326, 48, 48, INK, 6), rect(-24, -294, 48, 8, CORAL))
    arms = [stroke("M-40 -165L-100 -200M-84 -190L-96 -214", BARK, 7), stroke("M40 -165L96 -130M82 -140L104 -146", BARK, 7)]
    return group(shadow(0, 2, 70, 12), arms, body, buttons, scarf_part, eyes, nose, smile, hat)


def present(colour, ribbon, w=120, h=90):
    box = solid(colour, rect(-w / 2, -h, w, h, None, 8), depth=6)
    lid = solid(light(colour, 0.1), rect(-w / 2 - 8, -h - 22, w + 16, 26, None, 6), depth=4)
    bands = group(rect(-9, -h - 22, 18, h + 22, ribbon), rect(-w / 2, -h * 0.55, w, 14, ribbon))
    bow = group(ellipse(-18, -h - 34, 20, 13, ribbon), ellipse(18, -h - 34, 20, 13, ribbon), circle(0, -h - 30, 9, dark(ribbon, 0.15)))
    return group(shadow(0, 2, w * 0.6, 8), box, lid, bands, bow)


def big_tree():
    tiers = []
    for i, (y, w) in enumerate([(-60, 350), (-230, 290), (-390, 230), (-530, 165), (-650, 100)]):
        h = 230 if i < 4 else 170
        shape = path(f"M0 {y - h}Q{w * 0.4} {y - h * 0.45} {w} {y - 10}Q{w + 6} {y + 6} {w - 16} {y + 8}Q0 {y + 30} {16 - w} {y + 8}"
                     f"Q{-w - 6} {y + 6} {-w} {y - 10}Q{-w * 0.4} {y - h * 0.45} 0 {y - h}Z", None)
        tiers.append(solid(FIR, shape, depth=12, shade=dark(FIR, 0.2)))
    garland = [stroke(f"M{-w * 0.8} {y - 40}Q0 {y + 20} {w * 0.8} {y - 70}", "#ffd86b", 6, opacity=0.8)
               for y, w in ((-90, 330), (-260, 270), (-420, 210), (-560, 150))]
    trunk = rect(-36, -70, 72, 72, dark(BARK, 0.1), 8)
    top = at(0, -830, star(62))
    return group(shadow(0, 2, 320, 24), trunk, tiers, garland, top)


def drift(seed):
    rng = random.Random(seed)
    line = skyline(900, 90, 34, seed=seed, waves=1)
    body = under(line, 900, 260)
    sparkles = [circle(rng.uniform(40, 860), rng.uniform(120, 230), rng.uniform(2, 4), "#c9d8f8") for _ in range(14)]
    return group(fade([SNOW, SNOW, SNOW_SHADE], body), sparkles)


def props():
    for i, (colour, roof) in enumerate([("#f6c26b", "#d8514a"), ("#9fd0f2", "#5a67c9"), ("#f2a0b8", "#7b4fb8")]):
        save_standing(f"xmas/house_{i}", 260, 290, house(colour, roof))
    save_standing("xmas/snowman", 240, 360, snowman(), below=14)
    save_standing("xmas/snowman_blue", 240, 360, snowman(BLUE), below=14)
    for i, (colour, ribbon) in enumerate([(CORAL, SUN), (BLUE, WHITE), (GREEN, CORAL), (VIOLET, SUN)]):
        save_standing(f"xmas/present_{i}", 180, 160, present(colour, ribbon), below=10)
    save_standing("xmas/pine", 160, 240, pine(FIR, snow=True))
    save_standing("xmas/tree", 760, 920, big_tree(), below=16)
    for i in range(2):
        save("xmas/drift_" + str(i), 900, 260, drift(i + 4), pivot=(0.5, 0), detail=1)
    arrow = "M-40 -22H8V-48L54 0L8 48V22H-40Z"
    save_centred("xmas/arrow", 150, 150, at(0, 4, soft(arrow, INK, 18), opacity=0.2), soft(arrow, WHITE, 10))


def sticker():
    rim = circle(0, 0, 150, WHITE)
    inner = clip(circle(0, 0, 138, None), at(-150, -150, sky(300, 300, NIGHT, DUSK, GLOW)),
                 fade([SNOW, SNOW_SHADE], ellipse(0, 150, 200, 56, None)))
    blobs = [at(x, y, circle(0, 0, 13, c), circle(-4, -3, 2.4, INK), circle(4, -3, 2.4, INK), stroke("M-4 3q4 4 8 0", INK, 1.6))
             for (x, y), c in zip([(0, -46), (-18, -10), (18, -10), (-36, 26), (0, 26), (36, 26), (-54, 62), (-18, 62), (18, 62), (54, 62)],
                                  [CORAL, ORANGE, ORANGE, SUN, SUN, SUN, GREEN, GREEN, GREEN, GREEN])]
    tree = at(0, 100, big_tree(), scale=0.2)
    save_centred("xmas/sticker", 320, 320, blur(4, circle(0, 6, 150, INK), opacity=0.25), rim, inner, tree, blobs, detail=2)


sky_and_hills()
props()
sticker()


def menu_icon():
    save_centred("xmas/menu_icon", 128, 128, at(0, 46, big_tree(), scale=0.11), detail=3)


menu_icon()
