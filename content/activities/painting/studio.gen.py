"""The painting studio: a sunny attic room with an easel, the brushes' stamps and their buttons, the paint swatches,
and six pictures to colour in, drawn as thick dark lines with nothing filled so that paint shows through."""
import math
import random

from kit import *
from scenery import *

W, H = 1800, 720
PAPER_W, PAPER_H = 960, 540
LINE = "#2b2350"
WOOD, WOOD_DARK = "#d9a066", "#b07a45"


def room():
    wall = fade(["#fff1d6", "#ffe3b8"], rect(0, 0, W, H, None))
    stripes = [rect(x, 0, 40, H - 150, "#ffd9a0", opacity=0.35) for x in range(20, W, 110)]
    # On a wide screen the window shows at the left, behind the back button and the toolbar: it stands low enough to
    # leave the back button clear, in wood so that it never reads as part of the toolbar's white panel.
    window = at(0, 70, group(rect(120, 90, 260, 220, WOOD, 18),
                             fade(["#7cc8ff", "#c7ecff"], rect(134, 104, 232, 192, None, 10)),
                             at(250, 180, cloud(1), scale=0.5), at(180, 140, sun(26)), rect(245, 104, 10, 192, WOOD),
                             rect(134, 195, 232, 10, WOOD), rect(104, 306, 292, 18, WOOD_DARK, 8)))
    shelf = group(rect(1440, 230, 280, 16, WOOD_DARK, 6),
                  [at(1470 + i * 52, 230, group(rect(-16, -60, 32, 60, colour, 8), rect(-10, -74, 20, 16, dark(colour, 0.25), 4)))
                   for i, colour in enumerate([CORAL, SUN, GREEN, BLUE, VIOLET])])
    jar = group(rect(1500, 430, 90, 110, "#bfe6ff", 22, opacity=0.8),
                [at(1520 + i * 22, 430, group(rect(-4, -110, 8, 120, WOOD), rect(-6, -135, 12, 28, colour, 6)), rotate=(i - 1.5) * 8)
                 for i, colour in enumerate([CORAL, ORANGE, TEAL, PINK])])
    floor = group(rect(0, H - 150, W, 150, WOOD), [rect(0, y, W, 4, WOOD_DARK, opacity=0.5) for y in (H - 150, H - 100, H - 50)],
                  [rect(x, H - 150 + (i % 3) * 50, 4, 50, WOOD_DARK, opacity=0.4) for i, x in enumerate(range(60, W, 170))])
    rug = ellipse(W / 2, H - 60, 620, 46, "#ff9fb8", opacity=0.8)
    splats = [circle(x, y, r, colour, opacity=0.55) for x, y, r, colour in
              ((520, 650, 14, CORAL), (1290, 670, 10, BLUE), (1340, 640, 7, SUN), (470, 680, 9, GREEN))]
    save("studio/room", W, H, wall, stripes, window, shelf, jar, floor, rug, splats, detail=0.75)
    easel = group(stroke("M-420 -40L-500 330M420 -40L500 330M0 -60V330", WOOD_DARK, 26),
                  rect(-520, 280, 1040, 26, WOOD, 10),
                  rect(-510, -310, 1020, 600, WOOD, 26), rect(-496, -296, 992, 572, WOOD_DARK, 18))
    save("studio/frame", 160, 160, rect(0, 0, 160, 160, WOOD_DARK, 30), rect(6, 6, 148, 146, WOOD, 26),
         stroke("M24 40Q26 24 42 22", WHITE, 5, opacity=0.4), border=(48, 48, 48, 48))
    save("studio/easel", 1100, 700, at(550, 350, easel), detail=1)


def brushes():
    """Stamps in white; only their alpha is read. Each is 128 square and is resampled to the brush's size."""
    rng = random.Random(7)
    soft_round = radial("soft", (0, WHITE, 1), (0.6, WHITE, 0.9), (1, WHITE, 0)) + circle(64, 64, 62, "url(#soft)")
    save("brush/round", 128, 128, soft_round, detail=1)
    save("brush/marker", 128, 128, rect(10, 10, 108, 108, WHITE, 30), detail=1)
    grains = [circle(64 + r * math.cos(a), 64 + r * math.sin(a), rng.uniform(2, 5), WHITE, opacity=rng.uniform(0.5, 1))
              for a, r in ((rng.uniform(0, math.tau), 58 * math.sqrt(rng.random())) for _ in range(320))]
    save("brush/crayon", 128, 128, grains, detail=1)
    dots = [circle(64 + r * math.cos(a), 64 + r * math.sin(a), rng.uniform(2.5, 6), WHITE)
            for a, r in ((rng.uniform(0, math.tau), 60 * math.sqrt(rng.random())) for _ in range(48))]
    save("brush/spray", 128, 128, dots, detail=1)
    save("brush/star", 128, 128, path(star_path(64, 66, 60, inner=0.48), WHITE), detail=1)
    # The eraser rubs out a full disc, its rim feathered so that the place where each rub begins and ends leaves no ring.
    rub = radial("rub", (0, WHITE, 1), (0.8, WHITE, 1), (1, WHITE, 0)) + circle(64, 64, 64, "url(#rub)")
    save("brush/eraser", 128, 128, rub, detail=1)


def tool_icons():
    """What each brush leaves, on the tool buttons."""
    def swash(body):
        return group(body)
    save_centred("tool/round", 128, 128, stroke("M-38 20Q-10 -40 10 0T38 -20", CORAL, 26, opacity=0.9))
    save_centred("tool/marker", 128, 128, stroke("M-36 24L36 -24", BLUE, 24))
    rng = random.Random(3)
    save_centred("tool/crayon", 128, 128, [circle(t * 76 - 38 + rng.uniform(-6, 6), 20 - t * 40 + rng.uniform(-8, 8), rng.uniform(2, 5), GREEN)
                                           for t in (i / 120 for i in range(120))])
    save_centred("tool/spray", 128, 128, [circle(rng.uniform(-34, 34), rng.uniform(-34, 34), rng.uniform(2, 5), VIOLET)
                                          for _ in range(70) if True])
    save_centred("tool/star", 128, 128, [path(star_path(x, y, r), SUN, stroke=dark(SUN, 0.3), stroke_width=3) for x, y, r in ((-22, 14, 20), (18, -14, 26))])


def swatches():
    blob = "M-40 -8C-42 -34 -10 -46 14 -40C40 -34 46 -8 40 14C34 40 4 46 -18 40C-40 34 -38 14 -40 -8Z"
    save_centred("swatch/paint", 96, 96, path(blob, WHITE), detail=1)
    save_centred("swatch/rim", 96, 96, path(blob, "none", stroke=WHITE, stroke_width=6), detail=1)
    bands = [path(blob, colour, transform=f"scale({1 - i * 0.14})") for i, colour in enumerate(RAINBOW)]
    save_centred("swatch/rainbow", 96, 96, bands, detail=1)


def line(d, width=9):
    return stroke(d, LINE, width)


def ring(x, y, r, width=9):
    return circle(x, y, r, "none", stroke=LINE, stroke_width=width)


def pictures():
    """Six pictures on the paper, 960 x 540."""
    def picture(name, *body):
        save(f"picture/{name}", PAPER_W, PAPER_H, *body, detail=1)

    picture("house",
            line("M60 470H900"), line("M250 470V250L420 120L590 250V470Z"), line("M300 470V340H380V470"),
            line("M450 300H540V380H450ZM495 300V380M450 340H540"), line("M520 180V110H560V210"),
            ring(800, 110, 50), [line(f"M{800 + 70 * math.cos(a):.0f} {110 + 70 * math.sin(a):.0f}L{800 + 95 * math.cos(a):.0f} {110 + 95 * math.sin(a):.0f}")
                                 for a in (i * math.tau / 8 for i in range(8))],
            line("M690 470V380M690 380Q650 340 690 300Q730 340 690 380"), line("M120 470V330"),
            ring(120, 300, 50), line("M60 120Q100 80 150 110Q190 70 240 110"))
    picture("fish",
            line("M240 270Q380 120 560 270Q380 420 240 270Z"), line("M560 270L680 190V350Z"), ring(320, 250, 16),
            line("M400 200Q430 270 400 340"), line("M300 310Q320 320 340 312"),
            ring(720, 140, 20), ring(760, 90, 13), ring(700, 60, 9),
            line("M60 500Q120 420 100 340M130 500Q190 430 170 360M820 500Q860 430 840 370"),
            line("M40 520H920"), ring(560, 480, 24))
    picture("flower",
            line("M480 500V260"), ring(480, 200, 48), [ring(480 + 92 * math.cos(a), 200 + 92 * math.sin(a), 44) for a in (i * math.tau / 7 for i in range(7))],
            line("M480 400Q400 340 360 380Q400 430 480 420"), line("M480 360Q560 300 610 340Q570 390 480 380"),
            line("M60 500H900"), line("M160 500V380"), ring(160, 350, 30), line("M800 500V400"), ring(800, 370, 30),
            line("M120 100Q150 70 180 100Q210 70 240 100"))
    picture("rocket",
            line("M480 60Q580 160 570 360H390Q380 160 480 60Z"), ring(480, 210, 42), line("M390 300L320 400H390M570 300L640 400H570"),
            line("M420 360Q480 480 540 360"), line("M450 400Q480 460 510 400"),
            [path(star_path(x, y, r), "none", stroke=LINE, stroke_width=7, stroke_linejoin="round") for x, y, r in ((150, 120, 40), (800, 180, 34), (200, 400, 26), (760, 440, 30))],
            ring(820, 80, 30), line("M802 70Q812 60 826 66"))
    picture("butterfly",
            line("M480 150V420"), ring(480, 130, 22), line("M470 112Q440 60 420 56M490 112Q520 60 540 56"),
            line("M480 200Q300 40 230 160Q200 290 480 280Z"), line("M480 290Q280 290 290 420Q340 490 480 340Z"),
            line("M480 200Q660 40 730 160Q760 290 480 280Z"), line("M480 290Q680 290 670 420Q620 490 480 340Z"),
            ring(330, 180, 30), ring(630, 180, 30), ring(360, 390, 20), ring(600, 390, 20),
            line("M60 500Q200 470 300 500T560 500T900 500"))
    picture("car",
            line("M140 400V320Q150 290 230 280L320 190H600L700 280Q820 290 830 330V400Z"), ring(290, 410, 56), ring(290, 410, 18),
            ring(690, 410, 56), ring(690, 410, 18), line("M350 270L390 215H470V270ZM510 270V215H590L640 270Z"),
            line("M770 320H810"), line("M60 480H900"), line("M120 140Q160 100 210 130Q250 90 300 130"), ring(820, 120, 44))


def saved():
    """What the saved prompt shows, so that it needs no reading: a painting in its frame, with sparkles, going up."""
    w, h = 320, 210
    art = group(rect(52, 36, 216, 138, WHITE, 6),
                clip(rect(52, 36, 216, 138, None, 6),
                     [path(f"M60 {150 - 14 * i}Q160 {40 - 14 * i} 262 {150 - 14 * i}", "none", stroke=c, stroke_width=12, opacity=0.9)
                      for i, c in enumerate(("#ff5d73", "#ff8a3d", "#ffd23f", "#37c26b", "#3aa0f0"))],
                     ellipse(160, 196, 150, 40, "#37c26b"), at(226, 72, sun(18))))
    frame = group(blur(5, rect(40, 30, 240, 162, INK, 14), opacity=0.25), rect(36, 22, 248, 162, WOOD, 14),
                  rect(44, 30, 232, 146, WOOD_DARK, 8), gleam(70, 32, 26, 5, 0))
    shine = [sparkle(x, y, r, c) for x, y, r, c in ((22, 40, 14, SUN), (300, 30, 12, "#ff5d73"), (298, 170, 10, "#3aa0f0"), (18, 166, 9, "#37c26b"))]
    save("saved", w, h, frame, art, shine, detail=1.5)


room()
brushes()
tool_icons()
swatches()
pictures()
saved()
