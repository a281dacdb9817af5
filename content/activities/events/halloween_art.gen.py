"""The friendly pumpkin garden of the Halloween hunt at dusk, the costume items to find and to wear, the found-items
panel, and the reveal's pumpkin sticker with its web, swirl and smiling bats."""
import math
import random

from kit import *
from scenery import *

PLUM, DUSK, PEACH = "#4b2a7b", "#b35a9a", "#ffb37a"
GRASS = "#3c8f6a"
PUMPKIN = "#ff8a2a"
PURPLE, LILAC = "#8a4fd8", "#c9a6ff"


def pumpkin(r=60, smile=True):
    ribs = [solid(mix(PUMPKIN, "#ff6a1a", 0.3 * (i % 2)), ellipse(x, 0, r * 0.55, r * 0.8, None), depth=r * 0.08)
            for i, x in enumerate((-r * 0.5, r * 0.5, 0))]
    stalk = path(f"M-6 {-r * 0.75}Q-2 {-r * 1.05} 10 {-r * 1.12}L14 {-r * 1.0}Q6 {-r * 0.9} 6 {-r * 0.72}Z", "#5b8a3a")
    leaf_part = at(12, -r * 0.85, leaf(r * 0.45, "#6fbf4a"), rotate=-20)
    face_part = at(0, r * 0.05, face(r / 30, "#7a3a10")) if smile else ""
    return at(0, -r * 0.8, shadow(0, r * 0.8, r * 1.05, r * 0.15), ribs, stalk, leaf_part, face_part)


def bat(size=1.0, colour="#5a3a8a"):
    wing = "M0 0Q-30 -34 -74 -20Q-62 -6 -66 10Q-50 0 -40 12Q-28 2 -16 14Z"
    wings = [path(wing, colour), at(0, 0, path(wing, colour), flip=True)]
    body = solid(colour, ellipse(0, 0, 22, 20, None), depth=3)
    ears = [path(f"M{s * 8} -14L{s * 16} -30L{s * 18} -10Z", colour) for s in (-1, 1)]
    return at(0, 0, wings, ears, body, at(0, 2, face(0.55, WHITE)), scale=size)


def hat_witch(colour=PURPLE):
    brim = solid(colour, ellipse(0, 0, 80, 16, None), depth=4)
    cone = solid(colour, path("M-44 -4Q-20 -60 -4 -118Q14 -126 30 -110Q16 -90 40 -4Z", None), depth=6)
    band = rect(-42, -24, 84, 16, SUN, 6)
    stars = at(6, -60, star(11))
    return group(brim, cone, band, stars)


def hat_top(colour="#2e8a5e"):
    brim = solid(colour, ellipse(0, 0, 66, 14, None), depth=4)
    crown = solid(colour, rect(-38, -92, 76, 92, None, 10), depth=6)
    band = rect(-38, -30, 76, 18, PUMPKIN, 4)
    return group(brim, crown, band, at(20, -21, circle(0, 0, 9, SUN)))


def mask(colour, ears=False, owl=False, worn=False):
    """Worn, its eye holes are open, so that the friend's own eyes look out through them."""
    outline = "M-70 -6Q-66 -38 -30 -36Q-10 -34 0 -22Q10 -34 30 -36Q66 -38 70 -6Q66 28 30 26Q12 24 0 8Q-12 24 -30 26Q-66 28 -70 -6Z"
    if worn:
        shape = path(outline + "".join(oval_hole(x, -6, 19, 15) for x in (-32, 32)), None, fill_rule="evenodd", clip_rule="evenodd")
        holes = [ellipse(x, -6, 19, 15, "none", stroke=dark(colour, 0.35), stroke_width=3) for x in (-32, 32)]
    else:
        shape = path(outline, None)
        holes = [ellipse(x, -6, 17, 13, INK, opacity=0.85) for x in (-32, 32)]
    extra = ""
    if ears:
        extra = [solid(colour, path(f"M{s * 40} -30L{s * 60} -74L{s * 70} -20Z", None), depth=3) for s in (-1, 1)]
    if owl:
        extra = [circle(x, -6, 27, "none", stroke=SUN, stroke_width=8) for x in (-32, 32)] + [path("M-8 10L0 30L8 10Z", ORANGE)]
    whiskers = [stroke(f"M{s * 50} 14l{s * 28} {d}", WHITE, 3) for s in (-1, 1) for d in (-6, 6)] if ears else ""
    return group(extra if ears else "", solid(colour, shape, depth=5), holes, extra if owl else "", whiskers)


def oval_hole(x, y, rx, ry):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def cape_back(colour):
    return solid(colour, path("M-50 -150Q-90 -40 -110 40Q0 64 110 40Q90 -40 50 -150Z", None), depth=8, shade=dark(colour, 0.25))


def cape_front(colour, stars=False):
    collar = solid(dark(colour, 0.1), path("M-64 -158Q0 -120 64 -158L58 -132Q0 -104 -58 -132Z", None), depth=3)
    clasp = circle(0, -128, 10, SUN)
    marks = [at(x, y, star(9, WHITE)) for x, y in ((-80, 0), (70, -30), (-60, -70))] if stars else ""
    return group(collar, clasp, marks)


def cape(colour, stars=False):
    return group(cape_back(colour), cape_front(colour, stars))


def glove(colour):
    hand = solid(colour, path("M-18 0Q-22 -30 -18 -44Q-12 -48 -8 -40L-8 -58Q-4 -64 2 -58L2 -44L6 -60Q12 -64 16 -56L14 -38Q22 -42 24 -32Q18 -12 18 0Z", None), depth=3)
    cuff = rect(-20, -2, 40, 14, light(colour, 0.35), 6)
    return group(hand, cuff)


def gloves(colour):
    return group(at(-30, 20, glove(colour), rotate=-12), at(30, 20, glove(colour), rotate=12, flip=True))


def shoe(colour, boot=False):
    if boot:
        shape = path("M-16 -60H14V-12Q40 -10 44 6Q42 14 30 14H-18Q-22 -20 -16 -60Z", None)
    else:
        shape = path("M-26 -14Q-20 -26 10 -22Q40 -20 44 4Q42 14 30 14H-22Q-34 0 -26 -14Z", None)
    tip = circle(40, -6, 7, SUN) if not boot else rect(-18, -62, 34, 12, light(colour, 0.3), 5)
    return group(solid(colour, shape, depth=4), tip)


def shoes(colour, boot=False):
    return group(at(-36, 0, shoe(colour, boot), flip=True), at(36, 0, shoe(colour, boot)))


ITEMS = [("hat_witch", lambda: hat_witch()), ("hat_top", lambda: at(0, 50, hat_top())),
         ("mask_cat", lambda: mask("#ff7fb5", ears=True)), ("mask_owl", lambda: mask("#9b6b3a", owl=True)),
         ("cape_purple", lambda: at(0, 60, cape(PURPLE), scale=0.8)), ("cape_stars", lambda: at(0, 60, cape("#3a5fd0", True), scale=0.8)),
         ("gloves_green", lambda: gloves("#57c26b")), ("gloves_orange", lambda: gloves(PUMPKIN)),
         ("boots", lambda: at(0, 30, shoes("#e0485a", boot=True))), ("slippers", lambda: at(0, 10, shoes(PURPLE)))]


# The middle of what each item draws, as measured from its pictures, and how much to enlarge it so that its longer side
# is 176 of its picture's 240 pixels: every item stands in the middle of its picture at one size, whether side by side
# on a card, on a slot of the found-items panel or on its spot in the garden.
FITS = {"hat_witch": (0, -52.5, 1.1), "hat_top": (0, 11, 1.33), "mask_cat": (0, -24, 1.1), "mask_owl": (0, -4, 1.26),
        "cape_purple": (0, 17.6, 1), "cape_stars": (0, 17.6, 1), "gloves_green": (0, -3.5, 1.54),
        "gloves_orange": (0, -3.5, 1.54), "boots": (0, 6, 1.1), "slippers": (0, 5.5, 1.06)}


def items():
    for name, draw in ITEMS:
        x, y, size = FITS[name]
        fitted = at(0, 0, at(-x, -y, draw()), scale=size)
        save_centred(f"halloween/item/{name}", 240, 240, fitted)
        # the same on a glowing round spot, as it pops up in the garden
        save_centred(f"halloween/found/{name}", 240, 240, glow(0, 0, 115, "#fff3c4", 0.8), circle(0, 0, 100, WHITE, opacity=0.85),
                     at(0, 0, fitted, scale=0.78))


def garden():
    save("halloween/sky", 64, 1000, sky(64, 1000, PLUM, DUSK, PEACH), detail=0.25)
    save_centred("halloween/moon", 260, 260, glow(0, 0, 125, "#fff3c4", 0.7), circle(0, 0, 62, "#fff1b8"), face(1.1, "#b08a3a"))
    line = skyline(1600, 260, 60, seed=5)
    save("halloween/hills", 1600, 500, hills(1600, 500, line, "#6a4aa0", "#4a3380", rim=8), detail=0.5, pivot=(0.5, 0))
    ground = skyline(1600, 110, 30, seed=9, waves=3)
    tufts = [at(x, 150 + (x * 37) % 120, tuft("#2f7a58")) for x in range(30, 1600, 90)]
    save("halloween/ground", 1600, 420, hills(1600, 420, ground, GRASS, "#2c6a50", rim=10), tufts, detail=0.5, pivot=(0.5, 0))
    save_standing("halloween/pumpkin", 170, 140, pumpkin(60))
    save_standing("halloween/pumpkin_small", 120, 100, pumpkin(40))
    hay = group(shadow(0, 2, 100, 12), solid("#f2c14e", rect(-95, -110, 190, 110, None, 18), depth=8),
                [stroke(f"M-80 {y}H80", "#d9a233", 4) for y in (-80, -50, -22)])
    save_standing("halloween/haybale", 220, 140, hay)
    save_standing("halloween/fence", 220, 90, fence(6, "#d9c7a8"))
    save_standing("halloween/tree", 200, 240, tree("#ff9a3d", fruit="#ffd23f"))
    lamp = group(rect(-4, -150, 8, 150, INK, 3), at(0, -150, glow(0, 0, 50, "#ffe9a8", 0.7), rect(-18, -30, 36, 40, "#ffd86b", 8),
                                                    rect(-22, -36, 44, 10, INK, 4)))
    save_standing("halloween/lantern", 120, 220, lamp)
    save_centred("halloween/bat", 180, 120, bat())
    save_standing("halloween/bush", 170, 100, bush("#d8733a", blossom=SUN))
    save_standing("halloween/mushroom", 90, 90, mushroom("#9b6bf2"))
    candy = group(shadow(0, 2, 30, 5), at(0, -22, soft("M-34 -10L-20 0L-34 10Z M34 -10L20 0L34 10Z", "#ff7fb5", 4),
                                             solid("#ff7fb5", circle(0, 0, 18, None), depth=3), stroke("M-10 -8Q0 0 -6 12M4 -14Q10 0 4 14", WHITE, 3)))
    save_standing("halloween/sweet", 90, 60, candy)
    save_centred("halloween/menu_icon", 128, 128, at(0, 14, pumpkin(40)), detail=3)
    save_centred("halloween/spot", 64, 64, circle(0, 0, 28, WHITE, opacity=0.35))
    # The intro's veil: the garden stays in sight behind it, dimmer towards the corners. Its see-through is in the
    # picture, since the intro fades the image itself all the way in.
    veil = [radial("veil", (0, PLUM, 0.42), (0.7, PLUM, 0.62), (1, "#2a1650", 0.82)),
            rect(0, 0, 160, 90, "url(#veil)")]
    save("halloween/veil", 160, 90, tag("defs", veil[0]), veil[1], detail=0.5)


def reveal():
    # Soft rays that fade out towards their ends, so that the garden still glows through.
    stops = [tag("stop", offset=o, stop_color=c, stop_opacity=a) for o, c, a in ((0, "#fff1c9", 0.55), (0.6, "#ffd9a0", 0.3), (1, "#ffd9a0", 0))]
    rays_part = [tag("defs", tag("radialGradient", stops, id="ray", gradientUnits="userSpaceOnUse", cx=0, cy=0, r=420)),
                 [at(0, 0, path("M0 0L-60 -420L60 -420Z", "url(#ray)"), rotate=i * 30) for i in range(12)]]
    save_centred("halloween/swirl", 840, 840, glow(0, 0, 410, "#ffb37a", 0.5), rays_part, detail=0.5)
    web = [stroke(f"M0 0L{420 * math.cos(a):.0f} {420 * math.sin(a):.0f}", WHITE, 4, opacity=0.6) for a in [i * math.tau / 10 for i in range(10)]]
    rings = [stroke("M" + "L".join(f"{r * math.cos(a):.0f} {r * math.sin(a):.0f}" for a in [i * math.tau / 10 for i in range(11)]),
                    WHITE, 3, opacity=0.5) for r in (90, 170, 250, 330)]
    save_centred("halloween/web", 860, 860, web, rings, detail=0.5)
    badge = group(blur(4, circle(0, 6, 150, INK), opacity=0.25), circle(0, 0, 150, WHITE),
                  # the bats fly in the sticker's own sky, well inside its rim, so that none reads as flying in front
                  clip(circle(0, 0, 138, None), at(-150, -150, sky(300, 300, PLUM, DUSK, PEACH)),
                       fade([GRASS, "#2c6a50"], ellipse(0, 150, 210, 50, None)), at(-84, -56, bat(0.36)), at(80, -78, bat(0.32))),
                  at(0, 70, pumpkin(78)), at(0, -18, hat_witch(), scale=0.7))
    save_centred("halloween/sticker", 320, 320, badge)


def panel_slot():
    save_centred("halloween/slot", 120, 120, circle(0, 0, 54, "#ffffff", opacity=0.25), circle(0, 0, 54, "none", stroke=WHITE,
                                                                                              stroke_width=4, opacity=0.6))


def chosen_ring():
    """The green ring round the picker of the friend on the stage, just outside the button's white rim."""
    # drawn over the button, so its middle stays clear
    save_centred("halloween/chosen_ring", 128, 128, circle(0, 0, 57, "none", stroke="#b8ffd0", stroke_width=3, opacity=0.7),
                 circle(0, 0, 53, "none", stroke="#37c26b", stroke_width=7), detail=3)


def dress_stage():
    """The dress-up's little stage, 520 x 560: drapes either side, a spotlight from above and a round rug to stand on."""
    w, h = 520, 560
    card = clip(rect(6, 6, w - 12, h - 12, None, 40),
                fade(["#f6efff", "#e6d7ff", "#cdb6f5"], rect(0, 0, w, h, None)),
                path(f"M{w / 2 - 60} 0L{w / 2 + 60} 0L{w / 2 + 200} {h}L{w / 2 - 200} {h}Z", WHITE, opacity=0.35),
                [at(x, y, star(r, "#ffffff"), opacity=0.7) for x, y, r in ((120, 150, 9), (400, 120, 7), (90, 300, 6), (440, 280, 8))],
                ellipse(w / 2, 445, 210, 62, dark(LILAC, 0.18)), ellipse(w / 2, 438, 200, 56, LILAC),
                ellipse(w / 2, 438, 150, 38, "none", stroke=WHITE, stroke_width=4, opacity=0.6),
                solid(PURPLE, path(f"M6 40H76Q58 200 90 330Q60 360 40 420H6Z", None), depth=8),
                solid(PURPLE, path(f"M{w - 6} 40H{w - 76}Q{w - 58} 200 {w - 90} 330Q{w - 60} 360 {w - 40} 420H{w - 6}Z", None), depth=8),
                [circle(x, 330, 10, SUN) for x in (86, w - 86)],
                solid(PURPLE, path(f"M0 0H{w}V52" + "".join(f"Q{w - 26 - 52 * i} 92 {w - 52 * (i + 1)} 52" for i in range(10)) + "Z", None), depth=6),
                [circle(26 + 52 * i, 74, 6, SUN) for i in range(10)])
    save("halloween/dress_stage", w, h, blur(6, rect(10, 14, w - 20, h - 16, INK, 40), opacity=0.22), card,
         rect(6, 6, w - 12, h - 12, "none", 40, stroke=WHITE, stroke_width=10), detail=2)


items()
garden()
reveal()
panel_slot()
chosen_ring()
dress_stage()


# What the dress-up's friends wear, one piece a part: a glove for each hand, a shoe for each foot, the masks, and capes in two parts, the back to hang behind the friend and the collar to close at its chin.
# Each is drawn upright about the point that sits on the friend (a palm, a sole, the eyes, the clasp, the neck of the
# cape's back), which the scene's table names in pixels from the picture's middle.
def cape_back_worn(colour, stars=False):
    marks = [at(x, y, star(10, WHITE)) for x, y in ((-84, 16), (82, -8), (-78, 44), (76, 46), (-70, -36), (68, -50))] if stars else ""
    return group(cape_back(colour), marks)


def collar(colour):
    return group(solid(dark(colour, 0.1), path("M-64 -30Q0 8 64 -30L58 -4Q0 24 -58 -4Z", None), depth=3), circle(0, 0, 10, SUN))


def friends():
    for name, colour in (("green", "#57c26b"), ("orange", PUMPKIN)):
        save_centred(f"halloween/wear/glove_{name}", 80, 90, at(0, 30, glove(colour)), detail=3)
    save_centred("halloween/wear/boot", 100, 100, at(-12, 36, shoe("#e0485a", boot=True)), detail=3)
    save_centred("halloween/wear/slipper", 100, 60, at(-10, 14, shoe(PURPLE)), detail=3)
    save_centred("halloween/wear/mask_cat", 160, 120, at(0, 20, mask("#ff7fb5", ears=True, worn=True)), detail=3)
    save_centred("halloween/wear/mask_owl", 160, 120, at(0, 20, mask("#9b6b3a", owl=True, worn=True)), detail=3)
    for name, colour, stars in (("purple", PURPLE, False), ("stars", "#3a5fd0", True)):
        save_centred(f"halloween/wear/cape_{name}_back", 240, 240, at(0, 30, cape_back_worn(colour, stars)), detail=2)
        save_centred(f"halloween/wear/cape_{name}_front", 140, 70, at(0, 4, collar(colour)), detail=3)


friends()
