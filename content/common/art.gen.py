"""The buttons, panels, icons, particles and props that every screen shares."""
from glyphs import GLYPHS, glyph
from kit import *
from scenery import *

COLOURS = dict(coral=CORAL, orange=ORANGE, sun=GOLD, green=GREEN, teal=TEAL, blue=BLUE, violet=VIOLET, pink="#ff7fb5",
               locked=LOCKED, grey="#7d77a3", white=WHITE)


def buttons():
    for name, colour in COLOURS.items():
        save_centred(f"button/{name}", 128, 128, round_button(57, colour), detail=3)
        save(f"tile/{name}", 128, 128, panel(6, 4, 116, 113, colour, 30, lip=8), stroke("M21 35Q22 20 36 19", WHITE, 5, opacity=0.45),
             border=(44, 48, 44, 44))
    for name in GLYPHS:
        save_centred(f"icon/{name}", 128, 128, at(0, -2, glyph(name)), detail=3 if name == "play" else None)
    # the faint ring that sits around an activity's picture on its pathway button
    save_centred("icon/ring", 128, 128, circle(0, 0, 58, "none", stroke=WHITE, stroke_width=5, opacity=0.45))


def panels():
    border = (52, 56, 52, 52)
    save("panel/cream", 160, 160, panel(6, 4, 148, 145, CREAM, 40, 8), border=border)
    save("panel/white", 160, 160, panel(6, 4, 148, 145, WHITE, 40, 0), border=border)
    save("panel/flat", 96, 96, rect(0, 0, 96, 96, WHITE, 28), border=(32,) * 4)
    save("panel/outline", 160, 160, rect(6, 6, 148, 148, "none", 38, stroke=WHITE, stroke_width=8), border=(52,) * 4)
    save("panel/pill", 160, 80, panel(6, 3, 148, 66, WHITE, 33, 0), border=(42, 42, 42, 36))
    save("panel/bubble", 160, 160, panel(6, 4, 148, 145, WHITE, 46, 0, lip=0), border=(56, 60, 56, 56))
    tail = polygon([(0, -4), (56, -4), (28, 40)], radius=8)
    save("panel/bubble_tail", 56, 44, clip(rect(0, 10, 56, 34, None), at(0, 4, tail, fill=INK, opacity=0.18)), group(tail, fill=WHITE), pivot=(0.5, 1))


def particles():
    shapes = dict(star=soft(star_path(0, 2, 26), WHITE), sparkle=glow(0, 0, 22) + sparkle(0, 0, 30), dot=circle(0, 0, 28, WHITE),
                  glow=glow(0, 0, 32, strength=1), confetti=path("M-12 -24Q0 -20 14 -24Q8 0 14 24Q0 28 -12 24Q-18 0 -12 -24Z", WHITE),
                  heart=glyph("heart", shaded=False), ring=circle(0, 0, 27, "none", stroke=WHITE, stroke_width=6),
                  puff=[circle(x, y, r, WHITE) for x, y, r in ((-13, -9, 15), (7, -13, 16), (16, 5, 14), (1, 14, 15), (-16, 9, 13), (0, 0, 15))],
                  note=glyph("music", shaded=False))
    for name, shape in shapes.items():
        save_centred(f"particle/{name}", 64, 64, shape)


def shapes():
    save_centred("shape/circle", 128, 128, circle(0, 0, 63, WHITE))
    save("shape/square", 16, 16, rect(0, 0, 16, 16, WHITE), detail=1)
    save_centred("shape/shadow", 160, 48, blur(5, ellipse(0, 0, 66, 12, INK), opacity=0.28), detail=1)
    save_centred("shape/glow", 256, 256, glow(0, 0, 128, strength=1), detail=0.5)
    save_centred("shape/rays", 512, 512, rays(256), detail=1)
    rim = soft(star_path(0, 3, 50, 0.56), WHITE, 18)
    save_centred("shape/gold_star", 128, 128, at(0, 4, soft(star_path(0, 3, 50, 0.56), INK, 18), opacity=0.18), rim, at(0, 3, star(51)), detail=3)
    save_centred("shape/empty_star", 128, 128, rim, at(0, 3, star(51, "#d5d6e4")))


def props():
    for kind in range(3):
        save_centred(f"prop/cloud_{kind + 1}", 204, 108, cloud(kind))
    save_centred("prop/sun", 300, 300, sun(50, smiling=True))
    for name, drawing in dict(tree=tree(), tree_apple=tree(fruit=CORAL), tree_blossom=tree(PINK), pine=pine(), pine_snow=pine(snow=True)).items():
        save_standing(f"prop/{name}", 176, 228, drawing)
    for name, drawing in dict(bush=bush(), bush_blossom=bush(blossom=WHITE), rock=rock(), fence=fence()).items():
        save_standing(f"prop/{name}", 152, 88, drawing)
    for name, colour in dict(pink=PINK, white=WHITE, sun=SUN, violet=light(VIOLET)).items():
        save_standing(f"prop/flower_{name}", 56, 80, flower(colour), below=6)
    save_standing("prop/mushroom", 76, 76, mushroom(), below=8)
    save_standing("prop/tuft", 36, 30, tuft(), below=3)
    save_centred("prop/butterfly", 68, 56, butterfly(ORANGE))
    save_centred("prop/butterfly_violet", 68, 56, butterfly(VIOLET))
    save_centred("prop/bird", 88, 72, bird())
    save_centred("prop/bird_flap", 88, 72, bird(wing_up=False))


def app_icon():
    cubes = [at(x, y, toy_cube(164, colour, smiling=True), rotate=turn) for x, y, colour, turn in
             ((168, 346, CORAL, 0), (344, 346, BLUE, 0), (252, 174, SUN, -7))]
    save("app_icon", 512, 512, clip(rect(8, 8, 496, 496, None, 112), sky(512, 512), at(256, 220, rays(380, strength=0.7)),
                                   hills(512, 512, skyline(900, 390, 26, 3, 1), "#6fcf5f", "#43ad57", 10), shadow(256, 430, 196, 22), cubes,
                                   sparkle(100, 130, 34), sparkle(410, 110, 26), sparkle(424, 190, 15)), detail=1)


buttons()
panels()
particles()
shapes()
props()
app_icon()
