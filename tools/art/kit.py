"""What every picture generator shares: the palette, small SVG helpers and `save`.

One SVG pixel is one pixel of the 1280 x 720 design screen, and a hundredth of a world unit.
"""
import math
from pathlib import Path

INK, CREAM, WHITE, LOCKED = "#2b2350", "#fff6e0", "#ffffff", "#c3c5d4"
CORAL, ORANGE, SUN, GREEN = "#ff5d73", "#ff8a3d", "#ffd23f", "#37c26b"
TEAL, BLUE, VIOLET, PINK = "#22bfa5", "#3aa0f0", "#9b6bf2", "#ff9fb8"
RAINBOW = [CORAL, ORANGE, SUN, GREEN, BLUE, VIOLET]


def mix(a, b, t):
    channels = [(int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in channels)


def dark(colour, t=0.2):
    return mix(colour, INK, t)


def light(colour, t=0.3):
    return mix(colour, WHITE, t)


def _text(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def _join(parts):
    return "".join(part if isinstance(part, str) else _join(part) for part in parts)


def tag(name, *children, **attributes):
    """An element. Underscores in attribute names become hyphens; children may be nested lists."""
    text = "".join(f' {key.replace("_", "-")}="{_text(value)}"' for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{_join(children)}</{name}>"


def circle(x, y, r, fill, **more):
    return tag("circle", cx=x, cy=y, r=r, fill=fill, **more)


def ellipse(x, y, rx, ry, fill, **more):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def rect(x, y, w, h, fill, r=0, **more):
    return tag("rect", x=x, y=y, width=w, height=h, rx=r or None, fill=fill, **more)


def path(d, fill, **more):
    return tag("path", d=d, fill=fill, **more)


def stroke(d, colour, width, fill="none", **more):
    return path(d, fill, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **more)


def soft(d, fill, radius=8, **more):
    """A filled path whose corners are rounded off."""
    return stroke(d, fill, radius, fill=fill, **more)


def at(x, y, *children, scale=1, rotate=0, flip=False, **more):
    transform = f"translate({_text(x)} {_text(y)}) rotate({_text(rotate)}) scale({-scale if flip else scale} {scale})"
    return tag("g", *children, transform=transform, **more)


def _stops(stops):
    return [tag("stop", offset=stop[0], stop_color=stop[1], stop_opacity=stop[2] if len(stop) > 2 else None) for stop in stops]


def gradient(name, *stops, x2=0, y2=1):
    """A linear gradient, top to bottom unless told otherwise; stops are (offset, colour[, opacity])."""
    return tag("linearGradient", _stops(stops), id=name, x2=x2, y2=y2)


def radial(name, *stops):
    return tag("radialGradient", _stops(stops), id=name)


def shadow(x, y, rx, ry=None):
    return ellipse(x, y, rx, ry or rx / 5, INK, opacity=0.14)


def star_path(x, y, r, inner=0.5, points=5):
    corners = [(r * (inner if i % 2 else 1), math.pi * i / points) for i in range(points * 2)]
    return "M" + "L".join(f"{x + d * math.sin(a):.1f} {y - d * math.cos(a):.1f}" for d, a in corners) + "Z"


def write(name, text):
    """Writes a generated source file; the bake treats it as if it stood beside the generator."""
    file = Path(name)
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text, encoding="utf-8")


def save(name, width, height, *body, pivot=None, border=None, detail=None, repeat=False):
    """Writes `name`.svg.

    pivot:  (x, y) in 0..1 from the bottom left; the centre by default.
    border: (left, bottom, right, top) in pixels, for pictures that are stretched in nine slices.
    detail: texels a pixel; 2 by default, 1 or less for soft gradients, more for what is shown enlarged.
    repeat: the picture tiles.
    """
    def numbers(values):
        return " ".join(_text(v) for v in values) if values else None

    write(f"{name}.svg", tag("svg", *body, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                             viewBox=f"0 0 {width} {height}", data_pivot=numbers(pivot), data_border=numbers(border),
                             data_detail=detail, data_repeat="true" if repeat else None))
