"""The ten traceable digits, drawn from the strokes that the child follows: each digit's record (its strokes, in the
order and direction that children are taught, on the shapes of Andika's numerals), its outline, and its fill in the
colour of each place of a row.

Strokes are in the numeral's own units, a hundred of a picture's pixels each, with y up and the digit's middle at 0.
A segment is a line (start, end) or a cubic curve (start, control near the start, control near the end, end).
"""
import math

from kit import BLUE, CORAL, INK, SUN, WHITE, at, dark, light, path, save, write
from scenery import blur, group

# Each stroke is a list of segments that the finger draws without lifting; drawn 4.9 high, shrunk to fit the row's
# four units.
DRAWN = {
    0: [[((0, 1.85), (-0.61, 1.85), (-1.1, 1.02), (-1.1, 0)),
         ((-1.1, 0), (-1.1, -1.02), (-0.61, -1.85), (0, -1.85)),
         ((0, -1.85), (0.61, -1.85), (1.1, -1.02), (1.1, 0)),
         ((1.1, 0), (1.1, 1.02), (0.61, 1.85), (0, 1.85))]],
    1: [[((-0.75, 1.2), (0.15, 1.95)),
         ((0.15, 1.95), (0.15, -1.95))]],
    2: [[((-1.0, 1.2), (-0.8, 2.0), (1.0, 2.05), (1.0, 0.9)),
         ((1.0, 0.9), (1.0, 0.1), (-0.6, -1.2), (-1.05, -1.9)),
         ((-1.05, -1.9), (1.1, -1.9))]],
    3: [[((-1.0, 1.4), (-0.5, 2.05), (0.95, 2.05), (0.95, 1.0)),
         ((0.95, 1.0), (0.95, 0.35), (0.4, 0.1), (-0.2, 0.1)),
         ((-0.2, 0.1), (0.6, 0.1), (1.1, -0.3), (1.1, -0.85)),
         ((1.1, -0.85), (1.1, -2.1), (-0.7, -2.25), (-1.1, -1.4))]],
    4: [[((0.45, 1.95), (-1.15, -0.75)),
         ((-1.15, -0.75), (1.15, -0.75))],
        [((0.45, 1.95), (0.45, -1.95))]],
    5: [[((-0.85, 1.9), (-0.95, 0.25)),
         ((-0.95, 0.25), (-0.3, 0.75), (1.1, 0.7), (1.1, -0.55)),
         ((1.1, -0.55), (1.1, -2.15), (-0.6, -2.2), (-1.1, -1.45))],
        [((-0.85, 1.9), (0.95, 1.9))]],
    6: [[((0.85, 1.8), (0.2, 2.1), (-1.1, 1.7), (-1.1, -0.4)),
         ((-1.1, -0.4), (-1.1, -1.5), (-0.6, -1.95), (0.0, -1.95)),
         ((0.0, -1.95), (0.75, -1.95), (1.1, -1.45), (1.1, -0.8)),
         ((1.1, -0.8), (1.1, 0.0), (0.5, 0.35), (0.0, 0.35)),
         ((0.0, 0.35), (-0.6, 0.35), (-1.0, 0.0), (-1.08, -0.45))]],
    7: [[((-1.05, 1.9), (1.1, 1.9)),
         ((1.1, 1.9), (-0.35, -1.95))]],
    8: [[((0.0, 1.9), (-0.55, 1.9), (-0.85, 1.5), (-0.85, 1.05)),
         ((-0.85, 1.05), (-0.85, 0.45), (1.05, 0.2), (1.05, -0.9)),
         ((1.05, -0.9), (1.05, -1.6), (0.55, -1.95), (0.0, -1.95)),
         ((0.0, -1.95), (-0.55, -1.95), (-1.05, -1.6), (-1.05, -0.9)),
         ((-1.05, -0.9), (-1.05, 0.2), (0.85, 0.45), (0.85, 1.05)),
         ((0.85, 1.05), (0.85, 1.5), (0.55, 1.9), (0.0, 1.9))]],
    9: [[((0.95, 1.3), (0.7, 1.95), (-1.0, 2.05), (-1.0, 0.85)),
         ((-1.0, 0.85), (-1.0, -0.3), (0.9, -0.3), (0.95, 1.3)),
         ((0.95, 1.3), (1.0, 0.0), (0.7, -1.5), (-0.55, -1.95))]],
}

SHRINK = 0.8
DIGITS = {digit: [[tuple((x * SHRINK, y * SHRINK) for x, y in segment) for segment in stroke] for stroke in strokes]
          for digit, strokes in DRAWN.items()}

# How close the finger must pass each target, and how far from the stroke it may wander, in the numeral's units. The
# body of a numeral is 0.62 across: a finger that stays on it always passes, and one that leaves it by more than its
# own width starts again.
MIN_DISTANCE, MAX_DISTANCE = 0.24, 0.56
DOT_SPACING = 0.45
BODY, RIM = 0.62, 0.08
WIDTH, HEIGHT = 312, 400
# The fill of each place: ones, tens, hundreds.
PLACES = {"unit": SUN, "ten": CORAL, "hundred": BLUE}


def bezier(segment, t):
    a, b, c, d = segment
    u = 1 - t
    return tuple(u ** 3 * a[i] + 3 * u * u * t * b[i] + 3 * u * t * t * c[i] + t ** 3 * d[i] for i in (0, 1))


def length(segment):
    if len(segment) == 2:
        return math.dist(*segment)
    points = [bezier(segment, k / 60) for k in range(61)]
    return sum(math.dist(p, q) for p, q in zip(points, points[1:]))


def direction(a, b):
    d = math.dist(a, b)
    return ((b[0] - a[0]) / d, (b[1] - a[1]) / d) if d else (0, 0)


def turns_back(before, segment):
    """Whether the stroke doubles back at the start of `segment`, as at the foot of a 2."""
    if before is None:
        return False
    arriving, leaving = direction(before[-2], before[-1]), direction(segment[0], segment[1])
    return arriving[0] * leaving[0] + arriving[1] * leaving[1] < -0.34


def subsections(segment, before=None):
    # Where the stroke doubles back, a finger still arriving already lies along the way out; its first dot there
    # stands further off, so that it is reached by going on and not by coming in.
    spacing = DOT_SPACING * 2 if turns_back(before, segment) else DOT_SPACING
    return max(1, round(length(segment) / spacing) - 1)


def px(point):
    return f"{WIDTH / 2 + point[0] * 100:.1f} {HEIGHT / 2 - point[1] * 100:.1f}"


def path_data(digit):
    data = ""
    for stroke in DIGITS[digit]:
        data += "M" + px(stroke[0][0])
        for segment in stroke:
            if len(segment) == 2:
                data += "L" + px(segment[1])
            else:
                data += "C" + " ".join(px(p) for p in segment[1:])
    return data


def line(d, colour, width, **more):
    return path(d, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **more)


def outline(digit):
    d = path_data(digit)
    body = BODY * 100
    return group(blur(5, at(0, 7, line(d, INK, body + RIM * 200)), opacity=0.16),
                 line(d, WHITE, body + RIM * 200),
                 line(d, "#e7e2fa", body),
                 at(0, 4, line(d, "#d9d2f5", body * 0.7), opacity=0.6))


def fill(digit, colour):
    d = path_data(digit)
    body = BODY * 100
    return group(line(d, dark(colour, 0.12), body),
                 at(0, -5, line(d, colour, body * 0.78)),
                 at(-7, -12, line(d, light(colour, 0.55), body * 0.16), opacity=0.7))


def segment_record(segment, starts, before):
    fields = {"hasStartPoint": starts, "startPosition": segment[0], "endPosition": segment[-1]}
    if len(segment) == 4:
        fields.update(isCurve=True, apexPositionA=segment[1], apexPositionB=segment[2])
    fields["subsections"] = subsections(segment, None if starts else before)
    return fields


def yaml_value(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, tuple):
        return "[" + ", ".join(f"{v:g}" for v in value) + "]"
    return str(value)


def record(digit):
    lines = [f"digit_{digit}:", "  type: TraceObjectConfig", f"  m_id: {digit}",
             f"  m_backingSprite: activities/tracing/digit/outline_{digit}"]
    for place, colour in PLACES.items():
        title = place.capitalize()
        lines.append(f"  m_fillSprite{title}: activities/tracing/digit/fill_{place}_{digit}")
        lines.append(f'  m_fillColor{title}: "{colour}"')
    lines += [f"  m_voRhymingAssetReference: vo/tracing_digit_{digit}",
              f"  m_tracingMinDistance: {MIN_DISTANCE}", f"  m_tracingMaxDistance: {MAX_DISTANCE}", "  traceActions:"]
    for stroke in DIGITS[digit]:
        for index, segment in enumerate(stroke):
            fields = segment_record(segment, index == 0, stroke[index - 1] if index else None)
            lines.append("    - {" + ", ".join(f"{k}: {yaml_value(v)}" for k, v in fields.items()) + "}")
    return "\n".join(lines)


def pictures():
    for digit in DIGITS:
        save(f"digit/outline_{digit}", WIDTH, HEIGHT, outline(digit), detail=1.25)
        for place, colour in PLACES.items():
            save(f"digit/fill_{place}_{digit}", WIDTH, HEIGHT, fill(digit, colour), detail=1.25)


pictures()
write("digits.assets.yaml", "# The traceable digits, written by digits.gen.py from its stroke table.\n"
      + "\n".join(record(digit) for digit in DIGITS) + "\n")
