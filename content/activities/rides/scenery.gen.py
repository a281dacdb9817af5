"""The three rides' places, vehicles and things on the road: a country road, the open sea and deep space. Each place
has a sky that follows the camera, far and middle layers that repeat along the way, and the ground the lanes lie on
(flat pictures, laid down in the scene). The vehicles come in a back and a front half, so that the rider sits between
them; the obstacles and finish lines stand on their foot."""
import math

from kit import (BLUE, CORAL, CREAM, GREEN, INK, ORANGE, PINK, SUN, TEAL, VIOLET, WHITE, at, circle, dark, ellipse, light,
                 mix, path, rect, save, shadow, star_path, stroke)
from scenery import (LEAF, STONE, bush, clip, cloud, fade, fence, gleam, glow, group, hills, pine, polygon, rock, save_centred,
                     save_standing, skyline, solid, sparkle, sky, sun, tree, under, moon)

BLOCK = 1000  # pixels of one repeating stretch; the scene scales the far layers up


# The road

def clouds(name, puffs):
    """A band of clouds across the top of a sky, twice over side by side, so that it drifts along without a seam:
    each cloud is (x, y from the band's top, kind, scale) in a sky 1600 wide."""
    save(name, 3200, 300, [at(x + copy, y + 60, cloud(k), scale=s) for copy in (0, 1600) for x, y, k, s in puffs],
         detail=0.5)


def road_places():
    save("road/sky", 1600, 900, sky(1600, 900, "#3fa9f5", "#8fd3ff", "#e9f8ff"), at(1240, 200, sun(70, smiling=True)), detail=0.5)
    clouds("road/clouds", ((260, 110, 0, 1.2), (700, 50, 1, 0.9), (980, 200, 2, 0.8), (1420, 90, 1, 0.7)))
    far = skyline(BLOCK, 200, 90, seed=3, waves=2)
    peaks = [path(f"M{x - 70} {far(x) + 30}L{x} {far(x) - 40}L{x + 70} {far(x) + 30}Z", WHITE, opacity=0.85) for x in (180, 640)]
    save("road/mountains", BLOCK, 520, hills(BLOCK, 520, far, "#9fb8e8", "#b8cdf0"), peaks, pivot=(0.5, 0), detail=0.5)
    middle = skyline(BLOCK, 170, 50, seed=7, waves=2)
    trees = [at(x, middle(x) + 20, tree(PINK if i % 3 == 1 else LEAF), scale=0.8) for i, x in enumerate(range(60, BLOCK, 190))]
    save("road/hills", BLOCK, 440, hills(BLOCK, 440, middle, "#7fd16a", "#57b957"), trees, pivot=(0.5, 0), detail=0.5)
    # Lies flat: x along the road, y across it, the far verge at the top.
    lanes = [stroke(f"M{x} {y}h70", WHITE, 14, opacity=0.9) for y in (400, 800) for x in range(20, BLOCK, 200)]
    flowers = [circle(x, y, 9, c) for i, (x, y) in enumerate(((90, 50), (330, 110), (610, 70), (880, 130), (150, 1150), (520, 1110), (820, 1170)))
               for c in [(WHITE, SUN, PINK)[i % 3]]]
    save("road/road", BLOCK, 1200, rect(0, 0, BLOCK, 1200, "#5fc45a"), rect(0, 180, BLOCK, 840, "#f2c36b"),
         rect(0, 200, BLOCK, 800, "#6b6f8f"), rect(0, 200, BLOCK, 30, "#585c7c"), rect(0, 970, BLOCK, 30, "#7b7fa0"),
         lanes, flowers, detail=0.5)
    save("road/field", BLOCK, 1000, fade(["#3fae53", "#5fc45a", "#7fd16a"], rect(0, 0, BLOCK, 1000, None)), detail=0.25)
    # Stands across the field between the road and the hills, so that the middle of the view is a meadow, not a lawn.
    hedge = [at(x, 150, bush(colour, blossom=bloom_colour), scale=s)
             for x, colour, bloom_colour, s in ((90, LEAF, None, 1.0), (330, "#4fb866", WHITE, 0.85), (560, LEAF, PINK, 1.1),
                                                (800, "#4fb866", None, 0.9), (960, LEAF, SUN, 0.8))]
    pickets = [at(x, 152, fence(8, CREAM), scale=0.9) for x in (210, 445, 680, 880)]
    groves = [at(x, 150, tree(PINK if i % 2 else LEAF), scale=0.62) for i, x in enumerate((30, 500, 740))]
    save("road/meadow", BLOCK, 170, groves, pickets, hedge, pivot=(0.5, 0.1), detail=0.5)
    save_standing("road/cone", 120, 150, shadow(0, 0, 52, 10), polygon([(-44, 0), (44, 0), (12, -126), (-12, -126)], ORANGE, radius=8),
                  rect(-32, -62, 64, 18, WHITE, 6), rect(-50, -12, 100, 14, dark(ORANGE, 0.2), 6), gleam(-10, -96, 6, 18, 0))
    save_standing("road/rock", 160, 110, at(0, 0, rock(), scale=1.3))
    save_standing("road/tyres", 150, 130, shadow(0, 0, 64, 10),
                  [at(0, -22 - 40 * i, ellipse(0, 0, 58, 22, "#3a3e58"), ellipse(0, -4, 40, 12, "#555a7a"), ellipse(0, -4, 20, 6, "#2b2350"))
                   for i in range(3)])


# The sea

def sea_places():
    save("sea/sky", 1600, 900, sky(1600, 900, "#2aa5ee", "#7fd0f5", "#f0fbff"), at(300, 190, sun(60, smiling=True)), detail=0.5)
    clouds("sea/clouds", ((900, 80, 1, 1.1), (1350, 170, 0, 0.8), (420, 140, 2, 0.7)))
    isles = [clip(rect(0, 0, BLOCK, 420, None), solid(c, ellipse(x, 420, w, h, None), depth=8),
                  [at(x + dx, 420 - h + 10, pine("#2f9a6c"), scale=0.5) for dx in (-w * 0.3, w * 0.2)])
             for x, w, h, c in ((220, 190, 150, "#5fc07a"), (700, 140, 100, "#7fd16a"))]
    save("sea/islands", BLOCK, 420, isles, pivot=(0.5, 0), detail=0.5)
    waves = [stroke(f"M{x} {y}q30 -16 60 0", WHITE, 8, opacity=0.55) for y in range(60, 1200, 130) for x in range((y * 7) % 160, BLOCK, 240)]
    save("sea/water", BLOCK, 1200, fade(["#3fb6f0", "#1f8fd8", "#1a74c4"], rect(0, 0, BLOCK, 1200, None)), waves, detail=0.4)
    save("sea/deep", BLOCK, 1000, fade(["#1a74c4", "#2a8fdc", "#55b8f0"], rect(0, 0, BLOCK, 1000, None)), detail=0.25)
    # Out on the open water, between the lanes and the islands: a lighthouse on its rock, sailing boats and gulls.
    sea = 230  # the waterline in the picture
    foam = lambda x, w: ellipse(x, sea, w, 9, WHITE, opacity=0.75)
    lighthouse = group(foam(170, 120), at(170, sea, rock("#8a90aa"), scale=1.2),
                       at(170, sea - 30,
                          solid(WHITE, polygon([(-24, 0), (24, 0), (16, -130), (-16, -130)], radius=4), depth=4,
                                marks=[rect(-22, -44, 44, 18, CORAL), rect(-19, -92, 38, 16, CORAL)]),
                          glow(0, -142, 34, "#fff3b0", 0.8), rect(-22, -152, 44, 22, INK, 5), circle(0, -141, 8, "#fff3b0"),
                          path("M-26 -152L0 -176L26 -152Z", CORAL), scale=0.72))

    def sailboat(x, sail):
        return group(foam(x, 46), path(f"M{x - 40} {sea - 14}H{x + 40}L{x + 28} {sea}H{x - 28}Z", WHITE),
                     rect(x - 2, sea - 80, 4, 66, "#8a6a4a"), path(f"M{x + 3} {sea - 78}L{x + 36} {sea - 20}H{x + 3}Z", sail),
                     path(f"M{x - 3} {sea - 70}L{x - 28} {sea - 20}H{x - 3}Z", light(sail, 0.4)))
    gulls = [stroke(f"M{x - 14} {y}q7 -8 14 0q7 -8 14 0", WHITE, 4) for x, y in ((420, 90), (455, 110), (780, 70))]
    save("sea/middle", BLOCK, 260, lighthouse, sailboat(500, CORAL), sailboat(860, SUN), foam(680, 50),
         at(680, sea, rock("#8a90aa"), scale=0.6), gulls, pivot=(0.5, 30 / 260), detail=0.5)
    crest = skyline(BLOCK, 40, 14, seed=4, waves=4)
    save("sea/crest", BLOCK, 120, under(crest, BLOCK, 120, "#6ccaf5"), [circle(x, crest(x) + 6, 10, WHITE, opacity=0.8) for x in range(0, BLOCK, 45)],
         pivot=(0.5, 0), detail=0.5)
    save_standing("sea/rock", 170, 130, at(0, 6, rock("#8a90aa"), scale=1.4), ellipse(0, 4, 80, 12, WHITE, opacity=0.7))
    save_standing("sea/buoy", 110, 170, ellipse(0, 2, 52, 12, WHITE, opacity=0.7), solid(CORAL, path("M-40 0Q-40 -60 0 -70Q40 -60 40 0Z", None), depth=6),
                  rect(-40, -36, 80, 16, WHITE), rect(-4, -150, 8, 84, INK), circle(0, -150, 12, SUN))
    save_standing("sea/crab", 150, 100, ellipse(0, 0, 60, 10, INK, opacity=0.15), solid(CORAL, ellipse(0, -34, 50, 30, None), depth=6),
                  [circle(x, -70, 9, WHITE) for x in (-16, 16)], [circle(x, -70, 4.5, INK) for x in (-16, 16)],
                  stroke("M-48 -40q-20 -30 -8 -44", CORAL, 10), stroke("M48 -40q20 -30 8 -44", CORAL, 10))


# Space

def space_places():
    stars = [sparkle(x, y, r, WHITE, opacity=0.9) for x, y, r in ((80, 90, 8), (300, 200, 5), (520, 60, 7), (760, 260, 6), (980, 120, 9),
                                                                   (1200, 320, 5), (1420, 80, 7), (1530, 420, 6), (140, 520, 5), (660, 600, 7))]
    dots = [circle((i * 283) % 1600, (i * 157) % 900, 2 + i % 3, WHITE, opacity=0.6) for i in range(60)]
    save("space/sky", 1600, 900, sky(1600, 900, "#140f3a", "#2b2370", "#5a3f9e"), dots, stars, detail=0.5)
    # Three stretches of sky, taken in turn, so that the planets do not march past in one repeating row.
    ringed = lambda x, y, r, body, ring, tilt: at(x, y, glow(0, 0, r * 1.6, body, 0.35), solid(body, circle(0, 0, r, None), depth=r / 9),
                                                  ellipse(0, 0, r * 1.65, r * 0.3, "none", stroke=ring, stroke_width=r / 9,
                                                          transform=f"rotate({tilt})"))
    ball = lambda x, y, r, body: at(x, y, solid(body, circle(0, 0, r, None), depth=r / 8), gleam(-r * 0.3, -r * 0.4, r * 0.22, r * 0.11))
    skies = [[ringed(200, 170, 90, "#ff9d5c", "#ffd9a8", -15), ball(720, 250, 46, "#5fd0c0")],
             [ball(160, 300, 30, "#ff7aa8"), ringed(620, 120, 60, "#9b6bf2", "#d6c2ff", 12), ball(900, 330, 18, SUN)],
             [ball(330, 220, 70, "#3aa0f0"), at(330, 220, ellipse(-10, 10, 40, 16, "#37c26b", opacity=0.8), ellipse(24, -24, 20, 10, "#37c26b", opacity=0.8)),
              ball(820, 110, 26, "#ffd23f"), ball(560, 360, 14, "#c3c5d4")]]
    for i, planets in enumerate(skies):
        save(f"space/planets_{i}", BLOCK, 420, planets, pivot=(0.5, 0), detail=0.5)
    line = skyline(BLOCK, 90, 30, seed=21, waves=2)
    craters = [ellipse(x, line(x) + 60, 36, 10, "#7d6fb8") for x in range(80, BLOCK, 230)]
    save("space/moon", BLOCK, 320, hills(BLOCK, 320, line, "#b9b0e8", "#8f82cf"), craters, pivot=(0.5, 0), detail=0.5)
    save_centred("space/asteroid", 150, 140, solid("#9a8fb8", polygon([(-60, -20), (-30, -56), (30, -50), (62, -6), (40, 48), (-30, 52), (-62, 16)], radius=18), depth=8,
                                                     marks=[circle(-18, -10, 12, "#7d7299"), circle(22, 18, 9, "#7d7299")]))
    save_centred("space/satellite", 200, 130, rect(-90, -22, 60, 44, BLUE, 6), rect(30, -22, 60, 44, BLUE, 6),
                 [rect(x, -22, 3, 44, dark(BLUE, 0.3)) for x in (-70, -50, 50, 70)], rect(-30, -6, 60, 12, "#c3c5d4"),
                 solid(SUN, rect(-22, -30, 44, 60, None, 10), depth=5), circle(0, -44, 8, CORAL))
    save_centred("space/comet", 220, 110, path("M60 -30Q-60 -20 -100 0Q-60 20 60 30Z", "#ffe9a0", opacity=0.6),
                 solid("#a5e8ff", circle(60, 0, 30, None), depth=5))


# Vehicles: a back half behind the rider and a front half in front

def car():
    body = polygon([(-200, -30), (-190, -110), (-90, -120), (-60, -150), (70, -150), (110, -110), (200, -100), (210, -30)], radius=30)
    front = group(solid(CORAL, body, depth=10), rect(-150, -82, 300, 14, WHITE, 7, opacity=0.7),
                  [at(x, -22, circle(0, 0, 40, INK), circle(0, 0, 22, "#c3c5d4"), circle(0, 0, 8, INK)) for x in (-120, 120)],
                  circle(196, -80, 12, SUN), rect(-214, -70, 18, 24, ORANGE, 6))
    # The seat and windscreen show above the door behind the rider.
    back = group(rect(-90, -230, 16, 120, "#d3e8fb", 8), path("M60 -150L120 -230L132 -224L84 -150Z", "#bfe3ff", opacity=0.8),
                 polygon([(-110, -110), (-100, -200), (-60, -205), (-60, -110)], dark(CORAL, 0.35), radius=14))
    return back, front


def boat():
    hull = path("M-230 -90L230 -90Q210 -10 140 0L-150 0Q-210 -20 -230 -90Z", None)
    front = group(solid("#ffffff", hull, depth=10), path("M-228 -86L228 -86L222 -66L-222 -66Z", BLUE),
                  [circle(x, -40, 13, "#bfe3ff", stroke=dark(BLUE, 0.3), stroke_width=5) for x in (-120, -40, 40, 120)])
    back = group(rect(-6, -360, 12, 280, "#8a5a36"), path("M6 -350Q120 -250 150 -110L6 -110Z", SUN), path("M-6 -330Q-110 -240 -130 -120L-6 -120Z", CORAL),
                 path("M6 -360L60 -380L6 -395Z", GREEN))
    return back, front


def saucer():
    ring = ellipse(0, -50, 210, 52, None)
    front = group(solid("#b9c6e8", ring, depth=12), ellipse(0, -28, 150, 20, "#8f9cc4"),
                  [circle(x, -52, 11, (SUN, CORAL, TEAL, SUN, CORAL)[i]) for i, x in enumerate((-150, -75, 0, 75, 150))])
    back = group(glow(0, -110, 150, "#bfe3ff", 0.35), path("M-120 -60Q-110 -230 0 -235Q110 -230 120 -60Z", "#bfe3ff", opacity=0.55),
                 gleam(-50, -170, 26, 12))
    return back, front


def flame():
    return group(path("M-26 0Q-30 60 0 120Q30 60 26 0Z", ORANGE), path("M-14 0Q-16 40 0 80Q16 40 14 0Z", SUN))


def finish(colour, pole):
    checks = [rect(-260 + 40 * i, -380 + 40 * j, 40, 40, INK if (i + j) % 2 else WHITE) for i in range(13) for j in range(2)]
    return group(shadow(-270, 0, 30, 8), shadow(270, 0, 30, 8), rect(-290, -400, 30, 400, pole, 12), rect(260, -400, 30, 400, pole, 12),
                 rect(-270, -390, 540, 96, colour, 14), checks, circle(-275, -410, 22, SUN), circle(275, -410, 22, SUN))


def thumbnail(name, background, vehicle, colour):
    back, front = vehicle
    body = [rect(0, 0, 264, 194, colour, 26), clip(rect(0, 0, 264, 194, None, 26), background,
                                                     at(132, 150, back, scale=0.42), at(132, 100, rect(-24, -24, 48, 48, ORANGE, 10),
                                                                                         circle(-9, -4, 4, INK), circle(9, -4, 4, INK)),
                                                     at(132, 150, front, scale=0.42))]
    save(f"thumb/{name}", 264, 194, body, detail=1.5)


road_places()
sea_places()
space_places()
for name, (back, front) in dict(car=car(), boat=boat(), saucer=saucer()).items():
    save_standing(f"vehicles/{name}_back", 480, 420, back, below=20)
    save_standing(f"vehicles/{name}_front", 480, 420, front, below=20)
save_centred("vehicles/flame", 60, 130, at(0, -60, flame()))
for name, colour, pole in (("road", CORAL, "#c3c5d4"), ("sea", BLUE, WHITE), ("space", VIOLET, "#b9c6e8")):
    save_standing(f"{name}/finish", 620, 460, finish(colour, pole), below=20)
thumbnail("car", [rect(0, 0, 264, 120, "#8fd3ff"), rect(0, 120, 264, 74, "#6b6f8f"), rect(0, 150, 264, 6, WHITE, 3)], car(), CORAL)
thumbnail("boat", [rect(0, 0, 264, 110, "#8fd3ff"), rect(0, 110, 264, 84, "#1f8fd8")], boat(), BLUE)


def night_sky(horizon):
    """The night land's sky down to `horizon`, with its moon and a few stars, for the rides that stop there."""
    return [fade(["#241d4a", "#3c3380", "#6a5bb5"], rect(0, 0, 264, horizon, None)), at(222, 34, moon(15)),
            [sparkle(x, y, r, "#fff3b0") for x, y, r in ((30, 26, 5), (96, 48, 3), (160, 20, 4))]]


thumbnail("car_night", [night_sky(120), rect(0, 120, 264, 74, "#4e4f6e"), rect(0, 150, 264, 6, WHITE, 3)], car(), CORAL)
thumbnail("boat_night", [night_sky(110), rect(0, 110, 264, 84, "#23408f")], boat(), BLUE)
thumbnail("saucer", [rect(0, 0, 264, 194, "#2b2370"), [circle((i * 53) % 264, (i * 37) % 194, 3, WHITE) for i in range(20)]], saucer(), VIOLET)
