"""The shape maps of the hundred characters, a default and a hero shape each, by rule.

Each map is the tile-map editor's JSON: run this script in an empty folder and open shapes/TC_Map_NNN/*.json there,
with the tile set written beside them. A child knows a friend by its shape, so each friend has one arrangement of
cubes, which its default and hero shapes share wherever it is built or drawn:

- Tens stand as columns of ten cubes in their ten's colour (a character of 23 has two columns of the colour of 20),
  each column caged; the ones stand beside them as one column in their own colour.
- Below ten, a friend is one column, but for the squares four (two by two) and nine (three by three), and eight, who
  stands two by four for the tentacle under each of its bottom cubes.
- The default shape tops its ones column up with glass to the next ten; the hero shape has no glass.
- Every figure has legs under its bottom row, arms at its sides, one face on one cube of its top row, and its digit
  above.
"""
import json
import struct
import zlib

from kit import write

# The editor's tile codes.
BODY_ONES = {n: n for n in range(1, 9)}
NINE_ROWS = (9, 10, 11)
BODY_TENS = {10 * t: 11 + t for t in range(1, 11)}
ARM_R, ARM_L, FACE, LEG_R, LEG_L, LEGS, DIGIT = 22, 23, 24, 25, 26, 27, 28
CAGES = ["B", "BR", "BL", "R", "LR", "BLR", "TLR", "L", "T", "TB", "TBR", "TBL", "TR", "TL"]
CAGE_CODE = {frozenset(name): 29 + i for i, name in enumerate(CAGES)}
GLASS = 43
MARK = 43  # a mark m is the code MARK + m

# The friends below ten that are not a single column, as (columns, rows) of a filled box.
SINGLE_BOX = {4: (2, 2), 8: (2, 4), 9: (3, 3)}

# Accessory marks: the characters whose Special or Hats layer is read, and how many cubes carry a mark.
SPECIAL = {3: "one", 35: "flowers", 90: "one", 6: "all", 17: "ones", 29: "badges"}
HATS = {20, 21, 26, 30, 70, 90, 31, 49}
HAT_OFFSET = {20: 0.55, 21: 0.55, 26: 0.55, 30: 0.55, 70: 0.5, 90: 0.5, 31: 0.5, 49: 0.55}
# How far the top of each one reaches above where it is placed, at its own size, in cubes.
HAT_TOP = {20: 0.45, 21: 0.45, 26: 0.45, 30: 0.45, 49: 0.45, 70: 0.31, 90: 0.31, 31: 0.08}
DIGIT_HALF = 0.43  # the digit's half height, in cubes


def digit_lift(n, figure):
    """How much higher than one row above the top the digit floats so as to stand clear over the hat, which the
    builder grows with the width of the row it sits on."""
    if n not in HATS:
        return 0
    left, right = row_ends(figure, figure.height - 1)
    scale = min(3.0, 1 + 0.65 * (right - left))
    return max(0.0, round(HAT_OFFSET[n] + HAT_TOP[n] * scale + 0.08 + DIGIT_HALF - 1, 3))


def body_code(colour, nine_row=0):
    if colour == 9:
        return NINE_ROWS[nine_row]
    return BODY_ONES.get(colour) or BODY_TENS[colour]


class Figure:
    """Cubes by cell (column, row from the bottom), each with its colour number, nine-row and cage group."""

    def __init__(self):
        self.cubes = {}
        self.glass = set()

    def add(self, x, y, colour, group=None, nine_row=0):
        self.cubes[(x, y)] = (colour, nine_row, group)

    def box(self, left, columns, rows, count, colour, groups=None):
        """`count` cubes filled into a box from its bottom row, left to right; nines shade by row of three."""
        for i in range(count):
            x, y = left + i % columns, i // columns
            nine_row = min(2, (i // 3) if columns == 1 else y * 3 // max(rows, 3)) if colour == 9 else 0
            self.add(x, y, colour, groups(i) if groups else None, nine_row)

    @property
    def width(self):
        return max(x for x, _ in self.cubes) + 1

    @property
    def height(self):
        return max(y for _, y in self.cubes) + 1


def arrangement(n):
    """The one arrangement of a friend's cubes: tens as columns of ten, then the ones, filled from the bottom."""
    figure = Figure()
    tens, ones = divmod(n, 10)
    colour = 10 * tens if tens else 0
    for t in range(tens):
        # seventy's tens wear the colours of ten, twenty ... seventy; its ten of ten shows seventy's red ten
        ten_colour = 10 * (t + 1) if n == 70 else colour
        figure.box(t, 1, 10, 10, ten_colour, groups=lambda i, t=t: t)
    if ones:
        columns, rows = SINGLE_BOX.get(n, (1, ones))
        figure.box(tens, columns, rows, ones, ones)
    return figure


def figure_of(n, hero):
    figure = arrangement(n)
    tens, ones = divmod(n, 10)
    if ones and not hero and figure.width == tens + 1:
        for y in range(ones, 10):
            figure.glass.add((tens, y))
    return figure


def cage_tag(figure, x, y):
    group = figure.cubes[(x, y)][2]
    if group is None:
        return 0
    sides = {"T": (x, y + 1), "B": (x, y - 1), "L": (x - 1, y), "R": (x + 1, y)}
    open_sides = frozenset(s for s, cell in sides.items() if figure.cubes.get(cell, (0, 0, None))[2] != group)
    return CAGE_CODE.get(open_sides, 0)


def face_area(figure):
    """The face: one cube, so that eyes and mouth are never split by the seam between two, in the middle of the top
    row, under the digit and any hat, so that a picture of a tall friend's top shows its numeral and face together."""
    left, right = row_ends(figure, figure.height - 1)
    return [((left + right) // 2, figure.height - 1)]


def row_ends(figure, y):
    xs = [x for x, row in figure.cubes if row == y]
    return min(xs), max(xs)


def marks(n, figure, face):
    """Accessory marks by cell: the Special layer, then the Hats layer."""
    cells = sorted(figure.cubes, key=lambda c: (c[1], c[0]))
    plain = [c for c in cells if c not in face]
    special = {}
    kind = SPECIAL.get(n)
    if kind == "one":
        # buttons or a pocket: on the middle of the body, below the face
        below = [c for c in plain if c[1] < min(y for _, y in face)] or plain
        special[below[len(below) // 2]] = 1
    elif kind == "all":
        special = {c: 1 for c in plain}
    elif kind == "ones":
        ones = [c for c in cells if figure.cubes[c][0] == n % 10]
        special = {c: 1 + i % 3 for i, c in enumerate(ones)}
    elif kind == "flowers":
        special = {c: 1 for c in plain[1::4]}
    elif kind == "badges":
        special = {c: 1 + i for i, c in enumerate(plain[2::5][:4])}
    hats = {}
    if n in HATS:
        top = figure.height - 1
        left, right = row_ends(figure, top)
        hats[(left + (right - left) // 2, top)] = 1
    return special, hats


def limbs(n, figure):
    """Limb tiles by cell, in grid cells (the body already shifted up one row for the legs)."""
    tiles = {}
    width, height = figure.width, figure.height
    left, right = row_ends(figure, 0)
    if n in (8, 80):
        # the eight-limbed rig: a tentacle under every bottom cube and an arm at every side of its upper rows
        bottom = sorted(x for x, y in figure.cubes if y == 0)
        half = (len(bottom) + 1) // 2
        for i, x in enumerate(bottom):
            tiles[(x + 1, 0)] = LEG_R if i < half else LEG_L
        for y in range(max(0, height - 3), height):
            lo, hi = row_ends(figure, y)
            tiles[(lo, y + 1)] = ARM_R
            tiles[(hi + 2, y + 1)] = ARM_L
        return tiles
    if left == right:
        tiles[(left + 1, 0)] = LEGS
    else:
        inset = 1 if right - left >= 4 else 0
        tiles[(left + 1 + inset, 0)] = LEG_R
        tiles[(right + 1 - inset, 0)] = LEG_L
    arm_row = 0 if height <= 2 else max(1, round(height * 0.55) - 1)
    lo, hi = row_ends(figure, min(arm_row, height - 1))
    tiles[(lo, arm_row + 1)] = ARM_R
    tiles[(hi + 2, arm_row + 1)] = ARM_L
    return tiles


def shape_map(n, hero):
    figure = figure_of(n, hero)
    face = face_area(figure)
    special, hats = marks(n, figure, face)
    glass_top = max([y for _, y in figure.glass], default=-1) + 1
    top = max(figure.height, glass_top)
    width = figure.width + 2  # an arm column each side
    height = top + 4  # legs below; hat and digit above
    layers = {name: [0] * (width * height) for name in ("Body", "Cages", "Empty", "Special", "Hats", "FaceLimbsPipling")}

    def put(layer, x, y, code):
        """x, y are grid cells from the bottom left."""
        layers[layer][(height - 1 - y) * width + x] = code

    for (x, y), (colour, nine_row, _) in figure.cubes.items():
        put("Body", x + 1, y + 1, body_code(colour, nine_row))
        put("Cages", x + 1, y + 1, cage_tag(figure, x, y))
    for x, y in figure.glass:
        put("Empty", x + 1, y + 1, GLASS)
    for (x, y), mark in special.items():
        put("Special", x + 1, y + 1, MARK + mark)
    for (x, y), mark in hats.items():
        put("Hats", x + 1, y + 1, MARK + mark)
    for x, y in face:
        put("FaceLimbsPipling", x + 1, y + 1, FACE)
    for (x, y), code in limbs(n, figure).items():
        put("FaceLimbsPipling", x, y, code)
    digit_left, digit_right = row_ends(figure, figure.height - 1)
    digit_x = (digit_left + digit_right) // 2 + 1
    # the digit floats just above the cubes, in the glass when the glass is shown, and over the hat
    put("FaceLimbsPipling", digit_x, figure.height + 1, DIGIT)

    properties = [dict(name="Hero" if hero else "Default", type="bool", value=True)]
    if (digit_right - digit_left) % 2:
        # over an even row the digit stands between its two middle cubes, as the hat does
        properties.append(dict(name="OffsetPiplingX", type="float", value=0.5))
    if n in HATS:
        properties.append(dict(name="OffsetHatY", type="float", value=HAT_OFFSET[n]))
        properties.append(dict(name="OffsetPiplingY", type="float", value=digit_lift(n, figure)))
    return dict(
        compressionlevel=-1, width=width, height=height, infinite=False, orientation="orthogonal",
        renderorder="right-down", tilewidth=32, tileheight=32, type="map", version="1.10", tiledversion="1.10.2",
        nextlayerid=len(layers) + 1, nextobjectid=1, properties=properties,
        tilesets=[dict(firstgid=1, source="../tallycube_tiles.tsj")],
        layers=[dict(id=i + 1, name=name, type="tilelayer", width=width, height=height, x=0, y=0, opacity=1,
                     visible=True, data=data) for i, (name, data) in enumerate(layers.items())])


# The tile set: a swatch for each code, so that a shape reads at a glance in the editor.
TILE = 32
SWATCH = {**{c: (212, 21, 33) for c in [1]}, 2: (226, 123, 14), 3: (212, 193, 15), 4: (61, 195, 1), 5: (27, 178, 211),
          6: (84, 38, 188), 7: (174, 104, 207), 8: (214, 37, 170), 9: (175, 185, 192), 10: (147, 155, 161),
          11: (118, 126, 130), 12: (255, 255, 255), 13: (249, 230, 159), 14: (254, 255, 177), 15: (202, 255, 199),
          16: (159, 241, 255), 17: (151, 112, 255), 18: (202, 151, 228), 19: (240, 140, 212), 20: (214, 217, 217),
          21: (255, 188, 188), 22: (90, 60, 140), 23: (90, 60, 140), 24: (255, 246, 224), 25: (60, 40, 100),
          26: (60, 40, 100), 27: (60, 40, 100), 28: (255, 210, 63), 43: (190, 230, 255)}


def tile_pixels(code, px, py):
    """The colour of one pixel of a tile, or None for clear."""
    edge = px < 4 or px >= TILE - 4 or py < 4 or py >= TILE - 4
    if 29 <= code <= 42:
        sides = CAGES[code - 29]
        hit = ("T" in sides and py < 4) or ("B" in sides and py >= TILE - 4) or ("L" in sides and px < 4) or (
            "R" in sides and px >= TILE - 4)
        return (43, 35, 80) if hit else None
    if 44 <= code <= 52:
        m = code - 43
        dots = [(8 + 8 * (i % 3), 8 + 8 * (i // 3)) for i in range(m)]
        return (255, 93, 115) if any((px - x) ** 2 + (py - y) ** 2 < 9 for x, y in dots) else None
    colour = SWATCH.get(code)
    if colour is None:
        return None
    if code in (22, 23):  # an arm pointing away from its cube
        band = 12 <= py < 20 and ((px < 24) if code == 22 else (px >= 8))
        return colour if band else None
    if code in (25, 26, 27):
        legs = [8, 20] if code == 27 else [14]
        return colour if py < 24 and any(x <= px < x + 5 for x in legs) else None
    if code == 24:
        eye = (px - 10) ** 2 + (py - 12) ** 2 < 9 or (px - 22) ** 2 + (py - 12) ** 2 < 9
        mouth = 20 <= py < 23 and 10 <= px < 22
        return (43, 35, 80) if eye or mouth else colour
    if code == 28:
        return colour if (px - 16) ** 2 + (py - 16) ** 2 < 100 else None
    return tuple(max(0, c - 40) for c in colour) if edge else colour


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def tile_set():
    columns, count = 13, 52

    def pixel(x, y):
        code = 1 + (y // TILE) * columns + x // TILE
        colour = tile_pixels(code, x % TILE, y % TILE) if code <= count else None
        return (*colour, 255) if colour else (0, 0, 0, 0)

    with open("shapes/tallycube_tiles.png", "wb") as file:
        file.write(png(columns * TILE, 4 * TILE, pixel))
    write("shapes/tallycube_tiles.tsj", json.dumps(dict(
        columns=columns, image="tallycube_tiles.png", imagewidth=columns * TILE, imageheight=4 * TILE, margin=0,
        name="tallycube_tiles", spacing=0, tilecount=count, tilewidth=TILE, tileheight=TILE, type="tileset",
        version="1.10", tiledversion="1.10.2"), indent=1))


def main():
    for n in range(1, 101):
        for hero in (False, True):
            name = "hero" if hero else "default"
            write(f"shapes/TC_Map_{n:03}/{name}.json", json.dumps(shape_map(n, hero), separators=(",", ":")))
    tile_set()


if __name__ == "__main__":
    main()
