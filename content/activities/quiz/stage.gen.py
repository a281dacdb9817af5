"""The quiz show's stage: a deep back wall with twinkling lamps, velvet curtains gathered at the sides, a scalloped
valance, warm spotlights and a polished wooden floor; and the pieces of its show: answer podiums, equation cards, the
gap to fill, the comparison monster and the star board."""
import math

from kit import CORAL, CREAM, INK, ORANGE, SUN, VIOLET, WHITE, at, circle, dark, ellipse, light, path, rect, save, stroke
from scenery import blur, clip, fade, gleam, glow, group, polygon, save_centred, solid, star, toy_cube

W, H = 2000, 1000
VELVET = "#d9344f"
WALL = ["#2d1f5e", "#4a2f86", "#6b3f9e"]


def backdrop():
    lamps = [circle(x, y, 7, "#fff3b0", opacity=0.85) for y in (120, 200) for x in range(120, W, 110)]
    glows = [glow(x, 160, 70, "#fff3b0", 0.25) for x in range(200, W, 330)]
    arch = path(f"M250 {H}V330Q{W / 2} -40 {W - 250} 330V{H}Z", None)
    save("stage/backdrop", W, H, fade(WALL, rect(0, 0, W, H, None)), glows, lamps,
         group(arch, fill="#3a2873", opacity=0.75), stroke(f"M250 {H}V330Q{W / 2} -40 {W - 250} 330V{H}", SUN, 10, opacity=0.5),
         detail=0.5)


def curtain(name, flip):
    w, h = 520, 1000
    folds = []
    for i in range(5):
        x = 40 + i * 95
        folds.append(path(f"M{x} 0Q{x + 40} {h * 0.5} {x + 10 + i * 14} {h}H{x + 70 + i * 14}Q{x + 100} {h * 0.5} {x + 75} 0Z",
                          light(VELVET, 0.12), opacity=0.55))
    shade = [path(f"M{60 + i * 95} 0Q{95 + i * 95} {h * 0.5} {75 + i * 110} {h}", "none", stroke=dark(VELVET, 0.35),
                  stroke_width=10, opacity=0.45) for i in range(5)]
    body = path(f"M0 0H{w}Q{w - 170} {h * 0.45} {w - 40} {h}H0Z", VELVET)
    tie = group(ellipse(w - 150, h * 0.58, 46, 22, SUN), ellipse(w - 150, h * 0.58, 30, 12, light(SUN, 0.35)))
    edge = stroke(f"M{w} 0Q{w - 170} {h * 0.45} {w - 40} {h}", SUN, 14)
    art = group(body, folds, shade, edge, tie)
    if flip:
        art = at(w, 0, art, flip=True)
    save(name, w, h, art, pivot=(0 if not flip else 1, 0), detail=0.5)


def valance():
    scallops = "".join(f"Q{x + 60} 210 {x + 120} 150" for x in range(0, W, 120))
    drape = path(f"M0 0H{W}V150" + "".join(f"Q{W - x - 60} 210 {W - x - 120} 150" for x in range(0, W, 120)) + "Z", VELVET)
    trim = stroke("M0 150" + scallops, SUN, 12)
    tassels = [group(stroke(f"M{x} 196V228", SUN, 5), ellipse(x, 236, 9, 13, SUN)) for x in range(60, W, 120)]
    save("stage/valance", W, 260, drape, trim, tassels,
         [rect(0, 20 + i * 40, W, 8, dark(VELVET, 0.2), opacity=0.5) for i in range(3)], pivot=(0.5, 1), detail=0.5)


def floor():
    w, h = W, 360
    boards = [rect(0, y, w, 34, "#c98a4a" if i % 2 else "#d69b58") for i, y in enumerate(range(0, h, 34))]
    seams = [stroke(f"M{(i * 373 + j * 811) % w} {y}V{y + 34}", dark("#c98a4a", 0.25), 3, opacity=0.6)
             for i, y in enumerate(range(0, h, 34)) for j in range(3)]
    edge = group(rect(0, 0, w, 26, "#8b4f2a"), rect(0, 0, w, 8, light("#8b4f2a", 0.3)))
    shine = ellipse(w / 2, 120, w * 0.35, 60, WHITE, opacity=0.18)
    save("stage/floor", w, h, boards, seams, edge, blur(20, shine), pivot=(0.5, 1), detail=0.5)


def spotlight():
    beams = group(path("M-60 0L60 0L330 900L-330 900Z", "#fff7c8", opacity=0.16),
                  path("M-30 0L30 0L200 900L-200 900Z", "#fff7c8", opacity=0.12))
    save("stage/spotlight", 700, 900, at(350, 0, beams), pivot=(0.5, 1), detail=0.4)
    save_centred("stage/lamp", 120, 120, circle(0, 0, 46, INK), circle(0, 0, 34, "#fff3b0"), glow(0, 0, 58, "#fff3b0", 0.6),
                 gleam(-12, -12, 10, 6))


def podium():
    # The answer's stand: a rounded board on a little plinth, lit from the top left. Drawn white, tinted by the game.
    board = rect(-120, -130, 240, 230, None, 46)
    save("podium", 280, 300, at(140, 150, ellipse(0, 118, 118, 22, INK, opacity=0.2), solid(WHITE, board, depth=10, shade="#d9d4e8"),
                                  gleam(-70, -100, 26, 10)), detail=1.5)
    save_centred("badge", 120, 120, circle(0, 4, 50, INK, opacity=0.2), circle(0, 0, 50, WHITE), circle(0, 0, 42, "#f4f0ff"),
                 gleam(-18, -20, 12, 7), detail=1.5)


def cards():
    save("card/back", 160, 200, rect(6, 10, 148, 184, INK, 34, opacity=0.2), rect(6, 4, 148, 184, CREAM, 34),
         rect(6, 4, 148, 184, "none", 34, stroke=WHITE, stroke_width=6), gleam(40, 32, 20, 8), border=(44, 44, 44, 44))
    dash = rect(18, 16, 124, 164, "none", 26, stroke=VIOLET, stroke_width=8, stroke_dasharray="22 14", stroke_linecap="round")
    save("card/gap", 160, 200, rect(6, 4, 148, 184, "#efe7ff", 34), dash,
         path("M58 82C58 50 102 50 102 78C102 98 80 98 80 118", "none", stroke=VIOLET, stroke_width=14, stroke_linecap="round"),
         circle(80, 146, 9, VIOLET))
    # The comparison monster opens its mouth towards the bigger number, on its left unless mirrored.
    body = circle(0, 0, 70, None)
    mouth = path("M-72 -34L-6 0L-72 34Q-40 0 -72 -34Z", INK)
    teeth = [path(f"M{x} {y}l8 {10 if y < 0 else -10}l8 {-10 if y < 0 else 10}Z", WHITE) for x, y in ((-58, -26), (-40, -17), (-58, 26), (-40, 17))]
    eye = group(circle(22, -34, 20, WHITE), circle(16, -34, 10, INK), circle(12, -38, 4, WHITE))
    horns = [path("M10 -62L22 -96L38 -58Z", SUN), path("M40 -48L62 -78L66 -38Z", SUN)]
    feet = [ellipse(x, 70, 20, 10, dark("#37c26b", 0.3)) for x in (-26, 26)]
    save_centred("card/monster", 200, 220, at(0, 10, ellipse(0, 84, 70, 12, INK, opacity=0.2), horns, feet,
                                               solid("#37c26b", body, depth=8), mouth, teeth, eye, gleam(-20, -44, 18, 8)), detail=2)


def board():
    save("board/panel", 200, 160, rect(4, 10, 192, 146, INK, 44, opacity=0.25), rect(4, 4, 192, 146, VIOLET, 44),
         rect(14, 14, 172, 126, light(VIOLET, 0.25), 34), gleam(40, 30, 22, 8), border=(50, 50, 50, 50))
    save_centred("board/slot", 120, 120, circle(0, 0, 50, dark(VIOLET, 0.25)), at(0, 2, star(40, "#c7b3f5")), detail=2)


def thumbnails():
    """The quiz records' pictures on the pathway: a little stage with what each quiz is about in the spotlight."""
    def frame(*inside):
        curtains = [path("M0 0H70Q40 90 60 194H0Z", VELVET), path("M264 0H194Q224 90 204 194H264Z", VELVET)]
        drape = path("M0 0H264V26" + "".join(f"Q{264 - x - 22} 44 {264 - x - 44} 26" for x in range(0, 264, 44)) + "Z", VELVET)
        return [rect(0, 0, 264, 194, WALL[1], 26),
                clip(rect(0, 0, 264, 194, None, 26), fade(WALL, rect(0, 0, 264, 194, None)), rect(0, 150, 264, 44, "#d69b58"),
                     path("M112 0H152L214 194H50Z", "#fff7c8", opacity=0.18), *inside, curtains, drape)]
    save("thumb/adding", 264, 194, frame(at(92, 142, toy_cube(44, CORAL, smiling=True)), at(172, 142, toy_cube(44, ORANGE, smiling=True)),
                                        at(132, 118, path("M-12 0H12M0 -12V12", "none", stroke=WHITE, stroke_width=8,
                                                          stroke_linecap="round"))), detail=1.5)
    apples = [at(92 + i * 40, 130, circle(0, 0, 16, CORAL), gleam(-5, -5, 5, 3)) for i in range(3)]
    save("thumb/pictures", 264, 194, frame(apples, at(132, 78, path("M-14 -12C-14 -30 14 -30 14 -12C14 0 0 0 0 12", "none",
                                                                     stroke=SUN, stroke_width=8, stroke_linecap="round"),
                                                      circle(0, 26, 5, SUN))), detail=1.5)
    monster = group(solid("#37c26b", circle(0, 0, 30, None), depth=4), path("M-31 -14L-3 0L-31 14Z", INK),
                    circle(10, -14, 8, WHITE), circle(8, -14, 4, INK))
    save("thumb/numbers", 264, 194, frame(at(132, 126, monster), at(84, 138, circle(0, 0, 17, CREAM), circle(0, 0, 9, ORANGE)),
                                         at(184, 138, circle(0, 0, 11, CREAM))), detail=1.5)


backdrop()
curtain("stage/curtain_left", False)
curtain("stage/curtain_right", True)
valance()
floor()
spotlight()
podium()
cards()
board()
thumbnails()
