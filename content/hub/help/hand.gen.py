"""The hint hand: a soft, friendly pointing hand whose fingertip is its pivot, and the ring its tap leaves."""
from kit import *
from scenery import *

SKIN, SKIN_DARK = "#ffd9bd", "#f2b48f"


def hand():
    outline = dict(stroke=INK, stroke_width=7, stroke_linejoin="round")
    palm = "M40 118Q36 92 58 88L58 30Q58 12 74 12Q90 12 90 30L90 86Q104 80 114 90Q128 86 136 98Q150 96 154 112" \
           "L156 150Q156 196 112 206L82 206Q50 200 42 168Z"
    thumb = "M46 128Q22 116 14 130Q8 144 28 160L50 178"
    knuckles = [stroke(f"M{x} {y}Q{x + 6} {y + 14} {x} {y + 24}", SKIN_DARK, 5) for x, y in ((90, 96), (114, 100), (136, 108))]
    return [
        blur(6, path(palm, INK), opacity=0.2, transform="translate(6 8)"),
        path(thumb + "Z", SKIN, **outline),
        path(palm, SKIN, **outline),
        path("M48 174Q70 196 112 194Q140 188 150 160L152 186Q136 206 104 208Q66 206 48 174Z", SKIN_DARK, opacity=0.6),
        knuckles,
        ellipse(66, 34, 6, 12, WHITE, opacity=0.55),
        path("M62 22Q64 14 74 14Q84 14 86 22Q78 28 62 22Z", "#ffeadd"),
    ]


def ring():
    return [circle(0, 0, 52, "none", stroke=WHITE, stroke_width=10, opacity=0.9),
            circle(0, 0, 52, "none", stroke=SUN, stroke_width=5)]


save("hand", 170, 220, at(2, 2, hand()), pivot=(74 / 170, 1 - 14 / 220), detail=3)
save_centred("ring", 128, 128, ring())
