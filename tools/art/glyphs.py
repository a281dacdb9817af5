"""The one-colour symbols that buttons carry, each drawn around (0, 0) and about 60 pixels across."""
import math

from kit import INK, WHITE, at, circle, ellipse, path, rect, soft, star_path, stroke, tag
from scenery import group, sparkle

# A glyph is a mask: white is drawn, black is cut out.
ON, OFF = "#fff", "#000"


def _line(d, width=11):
    return stroke(d, ON, width)


def _cut(d, width=5):
    return stroke(d, OFF, width)


def _fill(d, radius=7):
    return soft(d, ON, radius)


def _turned(degrees, *parts):
    return at(0, 0, parts, rotate=degrees)


_ARROW = _line("M23 0H-21M-3 -20L-23 0L-3 20", 12)
_CHEVRON = _line("M8 -22L-14 0L8 22", 14)
_CROSS = _line("M-18 -18L18 18M18 -18L-18 18", 13)
_CONE = _fill("M-27 -8H-17L-2 -21V21L-17 8H-27Z")
_SLASH = [_cut("M-24 -25L24 25", 15), _line("M-24 -25L24 25", 6)]
_NOTES = [_line("M-9 17V-19L21 -25V11", 7), _fill("M-9 -19L21 -25V-16L-9 -10Z", 5), ellipse(-17, 18, 11.5, 10, ON), ellipse(13, 12, 11.5, 10, ON)]
_WIFI = [_line("M-28 -9Q0 -34 28 -9M-16 5Q0 -10 16 5", 8), circle(0, 19, 7, ON)]
_LOOP = [_line("M-21 -8A22 22 0 1 1 -15 18", 10), _fill("M-28 -22L-27 0L-6 -6Z", 5)]
_LOCK_BODY = [rect(-22, -7, 44, 35, ON, 8), circle(0, 7, 5, OFF), _cut("M0 8V17")]

GLYPHS = {
    "back": _ARROW,
    "forward": _turned(180, _ARROW),
    "previous": _CHEVRON,
    "up": _turned(90, _CHEVRON),
    "next": _turned(180, _CHEVRON),
    "down": _turned(270, _CHEVRON),
    "home": [_line("M-27 -2L0 -26L27 -2", 8), _fill("M-18 -5L0 -21L18 -5V23H-18Z"), rect(-6.5, 6, 13, 30, OFF, 6)],
    "play": _fill("M-13 -22L24 0L-13 22Z", 11),
    "pause": [rect(x, -24, 16, 48, ON, 6) for x in (-21, 5)],
    "stop": rect(-21, -21, 42, 42, ON, 9),
    "skip": [_fill("M-20 -18L8 0L-20 18Z", 9), _line("M20 -18V18", 10)],
    "replay": at(0, 0, _LOOP, flip=True),
    "undo": _line("M-20 -10H7A16 16 0 0 1 7 22H-8M-10 -23L-23 -10L-10 3", 10),
    "tick": _line("M-22 2L-7 17L23 -16", 14),
    "cross": _CROSS,
    "plus": _turned(45, at(0, 0, _CROSS, scale=0.9)),
    "minus": _line("M-22 0H22", 12),
    "lock": [_line("M-12 -5V-15A12 12 0 0 1 12 -15V-5", 8), _LOCK_BODY],
    "unlock": [_line("M-12 -5V-18A12 12 0 0 1 11 -22", 8), _LOCK_BODY],
    "speaker": [_CONE, _line("M10 -9Q17 0 10 9M19 -19Q35 0 19 19", 6)],
    "speaker_off": [_CONE, _line("M12 -9L29 9M29 -9L12 9", 6.5)],
    "music": _NOTES,
    "music_off": [_NOTES, _SLASH],
    "video": [rect(-30, -22, 60, 44, ON, 11), soft("M-7 -10L11 0L-7 10Z", OFF, 5)],
    "dice": _turned(-10, rect(-25, -25, 50, 50, ON, 12), [circle(d, d, 5.5, OFF) for d in (-12, 0, 12)]),
    "star": _fill(star_path(0, 2, 28), 8),
    "heart": path("M0 27C-46 -2 -22 -40 0 -15C22 -40 46 -2 0 27Z", ON, stroke=ON, stroke_width=3, stroke_linejoin="round"),
    "brush": _turned(42, path("M-7 4L-5 -32Q0 -40 5 -32L7 4Z", ON), path("M-7 8H7C18 22 6 34 -8 38Q-4 31 -9 24Q-13 15 -7 8Z", ON)),
    "pencil": _turned(42, rect(-9, -34, 18, 11, ON, 4), rect(-9, -20, 18, 35, ON), _fill("M-7 20H7L0 33Z", 4)),
    "book": [at(0, 0, _fill("M5 -16Q15 -23 28 -20V18Q15 15 5 22Z", 5), _cut("M11 -7Q16 -10 22 -10M11 4Q16 1 22 1", 3), flip=flip) for flip in (False, True)],
    "map": [_fill("M-27 -17L-9 -23L9 -17L27 -23V17L9 23L-9 17L-27 23Z", 5), _cut("M-9 -28V22M9 -22V28", 3.5)],
    "camera": [rect(-30, -16, 60, 41, ON, 9), _fill("M-12 -14L-8 -22H8L12 -14Z"), circle(0, 4, 14, OFF), circle(0, 4, 8.5, ON)],
    "bin": [_fill("M-17 -7H17L14 25H-14Z"), _line("M-22 -18H22M-6 -20V-25H6V-20", 7), _cut("M-7 -1V18M7 -1V18", 4.5)],
    "eraser": [at(0, -3, rect(-27, -14, 54, 28, ON, 7), _cut("M-7 -16V16", 4), rotate=-42), _line("M2 26H26", 5)],
    "question": [_line("M-14 -14C-13 -31 16 -30 15 -13C14 -3 0 -4 0 8"), circle(0, 25, 7, ON)],
    "info": [_line("M0 -4V23", 12), circle(0, -22, 7.5, ON)],
    "backspace": [_fill("M-29 0L-12 -18H26V18H-12Z"), _cut("M-3 -8L13 8M13 -8L-3 8", 5.5)],
    "gear": [circle(0, 0, 22, ON), [_turned(i * 45, rect(-6.5, -30, 13, 60, ON, 4)) for i in range(4)], circle(0, 0, 9.5, OFF)],
    "globe": [circle(0, 0, 29, ON), _cut("M0 -31C-19 -14 -19 14 0 31C19 14 19 -14 0 -31M-30 -10H30M-30 10H30", 3.5)],
    "mail": [rect(-29, -21, 58, 42, ON, 8), _cut("M-21 -12L0 5L21 -12")],
    "new": [sparkle(x, y, r, ON, stroke=ON, stroke_width=4, stroke_linejoin="round") for x, y, r in ((-6, 4, 24), (19, -18, 10), (21, 19, 6))],
    "wifi": _WIFI,
    "wifi_off": [_WIFI, _SLASH],
    "eye": [_fill("M-29 0Q0 -36 29 0Q0 36 -29 0Z", 4), circle(0, 0, 13, OFF), circle(0, 0, 7, ON)],
    "shield": [_fill("M0 -26Q10 -19 22 -19Q25 15 0 27Q-25 15 -22 -19Q-10 -19 0 -26Z", 5), _cut("M-10 0L-3 8L11 -8", 6)],
    "page": [rect(-22, -28, 44, 56, ON, 8), _cut("M-11 -13H11M-11 0H11M-11 13H3")],
    "grownups": [circle(-11, -18, 11, ON), path("M-29 26V12A18 16 0 0 1 7 12V26Z", ON), circle(19, -3, 8, ON),
                 path("M7 28V19A12 11 0 0 1 31 19V28Z", ON, stroke=OFF, stroke_width=4)],
    "download": _line("M0 -25V8M-14 -5L0 9L14 -5M-23 24H23", 9),
    "wheel": [circle(24 * math.sin(i * math.tau / 8), -24 * math.cos(i * math.tau / 8), 3 + i * 0.6, ON) for i in range(8)],
    "bed": [rect(-30, -22, 9, 44, ON, 4), rect(-30, 2, 60, 13, ON, 4), rect(22, 8, 8, 14, ON, 3), rect(-19, -9, 14, 10, ON, 5),
            _fill("M-3 -11H24Q30 -11 30 -5V2H-3Z", 4)],
    "boat": [_fill("M-31 4H31L20 22H-20Z", 5), _line("M-2 4V-28", 6), _fill("M3 -27L25 -1H3Z", 4)],
    "bus": [rect(-31, -23, 62, 36, ON, 9), [rect(x, -16, 12, 11, OFF, 3) for x in (-23, -6, 11)], circle(-17, 17, 12, OFF),
            circle(17, 17, 12, OFF), circle(-17, 17, 8, ON), circle(17, 17, 8, ON)],
    "train": [rect(3, -25, 26, 38, ON, 6), rect(-29, -8, 36, 21, ON, 6), rect(-23, -21, 9, 16, ON, 3), rect(9, -19, 14, 11, OFF, 3),
              [circle(x, 17, 11, OFF) for x in (-18, 0, 18)], [circle(x, 17, 7.5, ON) for x in (-18, 0, 18)]],
    "car": [_fill("M-31 10V-1L-19 -5L-10 -19H11L21 -5L31 -1V10Z", 5), soft("M-7 -14H-1V-6H-13Z", OFF, 2), soft("M4 -14H9L14 -6H4Z", OFF, 2),
            circle(-16, 12, 12, OFF), circle(16, 12, 12, OFF), circle(-16, 12, 8, ON), circle(16, 12, 8, ON)],
    "ufo": [ellipse(0, -7, 15, 15, ON), ellipse(0, 5, 31, 10, ON), _cut("M-25 0Q0 -8 25 0", 3),
            [circle(x, 6, 3, OFF) for x in (-16, 0, 16)], _line("M-10 18L-16 28M10 18L16 28", 5)],
    "skateboard": [_fill("M-31 -6H31Q33 3 24 3H-24Q-33 3 -31 -6Z", 4), rect(-21, 1, 7, 7, ON, 2), rect(14, 1, 7, 7, ON, 2),
                   circle(-17, 14, 7, ON), circle(17, 14, 7, ON)],
}
GLYPHS["sparkle"] = GLYPHS["new"]


def glyph(name, colour=WHITE, shaded=True):
    def sheet(fill):
        return rect(-48, -48, 96, 96, fill, mask=f"url(#glyph_{name})")

    return group(tag("mask", GLYPHS[name], id=f"glyph_{name}"), at(0, 2.5, sheet(INK), opacity=0.2) if shaded else "", sheet(colour))
