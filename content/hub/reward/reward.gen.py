"""The reward's pictures: the rainbow, the present, the sticker's badge, and stand-in stickers for the preview."""
from kit import *
from scenery import *


def rainbow():
    # Bands round the centre of a square picture, upper half only, so that a radial fill from the left reveals the
    # arc as it grows over the top.
    size, outer, band = 1000, 470, 36
    glow_r = outer - band * 3
    parts = [blur(10, stroke(f"M{size/2 - glow_r} {size/2}A{glow_r} {glow_r} 0 0 1 {size/2 + glow_r} {size/2}", WHITE, band * 6 + 24), opacity=0.45)]
    for i, colour in enumerate(RAINBOW):
        r = outer - i * band
        parts.append(path(f"M{size/2 - r} {size/2}A{r} {r} 0 0 1 {size/2 + r} {size/2}L{size/2 + r - band} {size/2}"
                          f"A{r - band} {r - band} 0 0 0 {size/2 - r + band} {size/2}Z", colour))
        parts.append(stroke(f"M{size/2 - r + 8} {size/2 - 20}A{r - 8} {r - 8} 0 0 1 {size/2 + r - 8} {size/2 - 20}", light(colour, 0.35), 5, opacity=0.6))
    return parts


def present(colour=CORAL, ribbon=SUN):
    box = [shadow(0, 112, 120, 16),
           solid(colour, rect(-96, -10, 192, 120, colour, 18), depth=10),
           rect(-18, -10, 36, 120, ribbon),
           rect(-112, -52, 224, 52, light(colour, 0.1), 16),
           rect(-112, -52, 224, 52, "none", 16, stroke=dark(colour, 0.15), stroke_width=3, opacity=0.5),
           rect(-20, -52, 40, 52, ribbon),
           gleam(-70, -34, 18, 8)]
    bow = [soft("M0 -52C-30 -110 -92 -96 -70 -66C-56 -48 -24 -52 0 -52Z", ribbon, 6),
           soft("M0 -52C30 -110 92 -96 70 -66C56 -48 24 -52 0 -52Z", ribbon, 6),
           circle(0, -56, 16, dark(ribbon, 0.1)),
           stroke("M-50 -80Q-30 -76 -16 -60", light(ribbon, 0.5), 5, opacity=0.7),
           stroke("M50 -80Q30 -76 16 -60", light(ribbon, 0.5), 5, opacity=0.7)]
    return [box, bow, sparkle(-120, -100, 16), sparkle(118, -80, 12), sparkle(104, 60, 10)]


def badge():
    return [blur(8, circle(0, 10, 138, INK), opacity=0.2),
            circle(0, 0, 138, WHITE),
            circle(0, 0, 122, "none", stroke="#ffe9a8", stroke_width=8, stroke_dasharray="18 13")]


save_centred("rainbow", 1000, 1000, at(-500, -500, rainbow()), detail=1)
save_centred("present", 300, 300, at(0, 10, present()), detail=2)
save_centred("badge", 300, 300, badge())


def collected():
    """Shown in the badge when every sticker is already won: a golden star that says the set is full."""
    return [blur(4, soft(star_path(0, 0, 76, 0.5), INK, radius=12), opacity=0.18),
            stroke(star_path(0, -8, 76, 0.5), dark(SUN, 0.18), 12, fill=SUN),
            path(star_path(-6, -16, 40, 0.5), light(SUN, 0.5), opacity=0.85),
            sparkle(-70, -64, 14, ORANGE), sparkle(70, -56, 11, CORAL), sparkle(60, 66, 9, ORANGE)]


save_centred("collected", 200, 200, collected())
