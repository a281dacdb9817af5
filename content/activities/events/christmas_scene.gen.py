"""Writes the Christmas hunt's scene: a wide snowy village drawn by three cameras (the far sky and hills, the village
with its tree, and the snow drifts in front), fifty-five blobs hiding in it, the tree's places for them, and the steps
of the hunt. A child drags to look around; every blob can be reached on a narrow and on a wide screen."""
import json
import math
import random

from kit import write

# The drag bounds reach well past the outermost blobs, so that none has to be found at the screen's very edge.
WIDTH, HEIGHT = 52.0, 10.0
BLOB_SCALE = 1.4
TREE_FOOT = (0.0, -3.4)
TREE_SCALE = 0.8
NEAR = "XmasNear"


def js(value):
    return json.dumps(value)


def sprite(name, x, y, picture, order, scale=1.0, layer=None, flip=False):
    lines = [f"    - name: {name}", f"      position: [{x:.2f}, {y:.2f}, 0]"]
    if layer:
        lines.append(f"      layer: {layer}")
    if scale != 1.0:
        lines.append(f"      scale: {scale:g}")
    lines.append(f"      components: {{SpriteRenderer: {{sprite: activities/events/xmas/{picture}, sortingOrder: {order}"
                 + (", flipX: true" if flip else "") + "}}")
    return "\n".join(lines)


# The village, left to right: (picture, x, foot y, scale, flipped); the tree stands alone in the middle.
PROPS = [("house_0", -17.2, -2.6, 0.9, False), ("pine", -14.6, -2.9, 1.0, False), ("snowman", -12.6, -3.1, 0.8, False),
         ("house_1", -10.0, -2.4, 0.85, True), ("present_0", -7.9, -3.3, 0.7, False), ("pine", -6.6, -2.5, 0.85, False),
         ("house_2", -4.8, -2.3, 0.8, False), ("present_1", 4.3, -3.4, 0.7, False), ("snowman_blue", 5.6, -3.0, 0.8, True),
         ("house_0", 8.0, -2.4, 0.85, True), ("pine", 10.3, -2.8, 1.0, False), ("present_2", 11.8, -3.4, 0.7, False),
         ("house_1", 14.0, -2.5, 0.9, False), ("snowman", 16.4, -3.1, 0.8, True), ("pine", 18.4, -2.6, 0.9, False),
         ("present_3", -2.6, -3.9, 0.6, False), ("present_0", 2.7, -3.9, 0.6, True)]

# The blobs stand about on the snow in front of the village: each is drawn whole, about 80 pixels across at 720p,
# never behind a house or a drift, and no two so close that their pictures or their touch areas meet, so that every
# blob is seen and touched on its own. Where the snow meets the window's edge, in the opening view or at either end of
# a drag, on a 4:3, a 16:9 or a 20:9 screen, a blob would be cut, so none stands there.
VIEW_SIZE = 5.0                      # the cameras' half height once the hunt begins
ASPECTS = (4 / 3, 16 / 9, 20 / 9)
BLOB_WIDTH = 1.12                    # world units across the picture at BLOB_SCALE
TOUCH_WIDTH = 2 * 0.45 * BLOB_SCALE  # across the touch area that the blob template gives
BLOB_GAP = 0.2                       # between two touch areas: about 14 pixels at 720p
FEET = (-3.45, -0.5)                 # the lowest and the highest feet: from just above the drifts to the far snow
TREE_CLEAR = 2.7                     # half the width the tree's foot keeps to itself
EDGE_MARGIN = 0.25


def window_edges():
    half = WIDTH / 2
    edges = []
    for aspect in ASPECTS:
        wide = VIEW_SIZE * aspect
        edges += [wide, half - 2 * wide]
    return [e for edge in edges for e in (edge, -edge)]


def hiding_places():
    """Places scattered over the snow, each at least a touch area and a gap from every other."""
    edges = window_edges()
    reach = BLOB_WIDTH / 2 + EDGE_MARGIN
    apart = TOUCH_WIDTH + BLOB_GAP

    def free(x):
        return (abs(x) >= TREE_CLEAR and abs(x) <= WIDTH / 2 - reach
                and all(abs(x - edge) >= reach for edge in edges))

    steps = int(round((FEET[1] - FEET[0]) / 0.05))
    candidates = [(round(-WIDTH / 2 + i * 0.05, 2), round(FEET[0] + j * 0.05, 2))
                  for i in range(int(WIDTH / 0.05) + 1) for j in range(steps + 1)]
    candidates = [place for place in candidates if free(place[0])]
    # Front to back, so that the snow nearest the child fills first, and in a shuffled order along each height so
    # that they do not stand in lines.
    rng = random.Random(7)
    rng.shuffle(candidates)
    candidates.sort(key=lambda place: round(place[1] * 4))
    places = []
    for x, y in candidates:
        if all((x - px) ** 2 + (y - py) ** 2 >= apart ** 2 for px, py in places):
            places.append((x, y))
    return places


# The tree's branches as xmas_art.gen.py draws them, in its pixels above the foot: each tier (base, half width,
# height) curves from its tip out to its wide lower corners, and sags a little along its lower edge.
TREE_TIERS = [(60, 350, 230), (230, 290, 230), (390, 230, 230), (530, 165, 230), (650, 100, 170)]
TREE_PIXEL = TREE_SCALE / 100        # world units a pixel of the tree's picture
ORNAMENT_SCALE = 0.42                # a found blob's scale on the tree
ORNAMENT_OFFSET_Y = -0.22            # how far under its place a blob hangs
ORNAMENT_RADIUS = 24                 # tree pixels: the blob's body with its rim, at ORNAMENT_SCALE
ORNAMENT_STEP, ORNAMENT_ROW = 52, 44  # tree pixels between the middles of neighbours in a row, and between rows


def tree_half_width(height):
    """How far the branches reach either side of the trunk at a height above the foot, in tree pixels."""
    reach = 0.0
    for base, half, tall in TREE_TIERS:
        tip, corner = base + tall, base + 10
        if height > tip or height < base - 19:
            continue
        if height >= corner:
            # the side: a quadratic curve from the tip, pulled out towards (0.4 half, base + 0.45 tall)
            t0, t1 = 0.0, 1.0
            for _ in range(40):
                t = (t0 + t1) / 2
                y = (1 - t) ** 2 * tip + 2 * t * (1 - t) * (base + 0.45 * tall) + t * t * corner
                t0, t1 = (t, t1) if y > height else (t0, t)
            t = (t0 + t1) / 2
            side = 2 * t * (1 - t) * 0.4 * half + t * t * half
        elif height >= base - 8:
            side = half - 12  # the rounded lower corner
        else:
            # the lower edge sags from 8 under the base at the corners to 19 under it in the middle
            side = (half - 16) * math.sqrt(max(0.0, 1 - (base - 8 - height) / 11))
        reach = max(reach, side)
    return reach


def tree_slots():
    """The tree's places, group by group, one 1 first: ornaments in staggered rows, each whole on the branches and
    clear of its neighbours, taken in reading order from the star down, so that the count runs down the tree."""
    r = ORNAMENT_RADIUS
    places = []
    height, row = 78, 0
    while height < 760:
        # the room either side at every height the ornament covers, less a margin from the branches' edge
        room = min(tree_half_width(h) for h in range(height - r, height + r + 1, 2)) - r - 4
        offset = (row % 2) * ORNAMENT_STEP / 2
        for j in range(-12, 13):
            x = j * ORNAMENT_STEP + offset
            if abs(x) <= room:
                places.append((room - abs(x), height, x))
        height += ORNAMENT_ROW
        row += 1
    assert len(places) >= 55, len(places)
    # Where there is more room than ornaments, those nearest the branches' edge are left out.
    places = sorted(sorted(places, reverse=True)[:55], key=lambda place: (-place[1], place[2]))
    centre_up = 0.49 * ORNAMENT_SCALE  # the body's middle above the blob's foot
    world = [(TREE_FOOT[0] + x * TREE_PIXEL, TREE_FOOT[1] + h * TREE_PIXEL - ORNAMENT_OFFSET_Y - centre_up)
             for _, h, x in places]
    groups, first = [], 0
    for number in range(1, 11):
        groups.append(world[first:first + number])
        first += number
    return groups


def scene():
    places = hiding_places()
    assert len(places) >= 55, len(places)
    # Spread over the whole village when there are more places than blobs.
    places = random.Random(11).sample(places, 55)
    out = ["# Written by christmas_scene.gen.py.", CAMERAS, SOUND]
    out.append("- name: Far\n  children:")
    out.append(f"    - name: Sky\n      layer: XmasFar\n      position: [0, 0, 0]\n      scale: [{WIDTH * 1.6 / 0.64 * 1.0:.1f}, 1, 1]\n"
               "      components: {SpriteRenderer: {sprite: activities/events/xmas/sky, sortingOrder: -100}}")
    out.append(sprite("Moon", 4.4, 3.4, "moon", -95, 1.0, "XmasFar"))
    rng = random.Random(3)
    for i in range(26):
        out.append(sprite(f"Star{i}", rng.uniform(-12, 12), rng.uniform(1.2, 4.7), "star", -96, rng.uniform(0.5, 1.1), "XmasFar"))
    for i, x in enumerate((-32, -16, 0, 16, 32)):
        out.append(sprite(f"Hills{i}", x, -2.8, "hills_far", -90, 1.0, "XmasFar"))
    out.append("- name: Village\n  children:")
    for i, x in enumerate((-24, -8, 8, 24)):
        out.append(sprite(f"Ground{i}", x, -5.2, "ground", -80))
    out.append(sprite("Tree", TREE_FOOT[0], TREE_FOOT[1], "tree", -40, TREE_SCALE))
    for i, (picture, x, y, scale, flip) in enumerate(PROPS):
        out.append(sprite(f"Prop{i}_{picture}", x, y, picture, 10, scale, flip=flip))
    out.append("- name: Front\n  children:")
    for i, x in enumerate((-27.0, -18.0, -9.0, 0.0, 9.0, 18.0, 27.0)):
        out.append(sprite(f"Drift{i}", x, -5.6, "drift_0", 20, 1.0, NEAR))
    out.append("- name: Blobs\n  children:")
    for i, (x, y) in enumerate(places):
        out.append(f"    - {{name: Blob{i:02d}, template: activities/events/xmas_blob, position: [{x:.2f}, {y:.2f}, 0], "
                   f"scale: {BLOB_SCALE}, components: {{SortingGroup: {{sortingOrder: 15}}}}}}")
    out.append("- name: TreeSlots\n  children:")
    groups = []
    for number, row in enumerate(tree_slots(), start=1):
        names = []
        for i, (x, y) in enumerate(row):
            name = f"Slot{number:02d}_{i}"
            names.append(f"/TreeSlots/{name}")
            out.append(f"    - {{name: {name}, position: [{x:.2f}, {y:.2f}, 0], components: {{TreeSlot: {{}}}}}}")
        groups.append("{Group: [" + ", ".join(names) + "]}")
    blobs = ", ".join(f"/Blobs/Blob{i:02d}" for i in range(55))
    lines = ", ".join(f"vo/count_{n}" for n in range(1, 56))
    out.append("- name: Manager\n  components:\n    XmasDotlingManager:\n      _treeSlotGroups:\n"
               + "".join(f"        - {g}\n" for g in groups)
               + f"      _dotlings: [{blobs}]\n      _dotlingVO: [{lines}]")
    out.append(STEPS)
    out.append(SCREEN)
    write("events_christmas.scene.yaml", "\n".join(out) + "\n")


CAMERAS = f"""- name: Bounds
  layer: XmasBounds
  components:
    BoxCollider2D: {{size: [{WIDTH}, {HEIGHT}]}}
# The sky and the far hills stay where they are while the village and the drifts pan past them.
- name: FarCamera
  position: [0, 0.6, -10]
  components:
    Camera: {{orthographic: true, orthographicSize: 3.9, depth: 0, clear: Depth, cullingMask: [XmasFar]}}
# The opening frames the whole tree, then draws back to the village.
- name: MainCamera
  tag: MainCamera
  position: [0, 0.15, -10]
  components:
    Camera: {{orthographic: true, orthographicSize: 5, depth: -1, backgroundColor: "#3b4fa8", cullingMask: []}}
    CameraDragController: {{_camera: ., _dragX: true, _dragY: false, _boxColliderBounds: /Bounds, _useBounds: true}}
  children:
    - name: MidCamera
      components:
        Camera: {{orthographic: true, orthographicSize: 3.9, depth: 1, clear: Depth, cullingMask: [Default]}}
    - name: NearCamera
      components:
        Camera: {{orthographic: true, orthographicSize: 3.9, depth: 2, clear: Depth, cullingMask: [{NEAR}]}}"""

SOUND = """- name: AudioManager
  components:
    AudioManager: {_audioBus: activities/events/bus}"""

# The hint hand is drawn with the drifts in front, so that none of it goes behind the snow.
STEPS = f"""- name: HintHand
  template: hub/help/HelpHand
  layer: XmasNear
  children:
    - name: Picture
      layer: XmasNear
      children:
        - name: Pivot
          layer: XmasNear
          children:
            - {{name: Ring, layer: XmasNear}}
            - {{name: Finger, layer: XmasNear}}
- name: Hunt
  components:
    StateMachine: {{m_defaultState: Intro}}
  children:
    - name: Intro
      components:
        XmasDotlingIntro:
          _voIntro: vo/xmas_intro
          _voInstruction01: vo/xmas_instruction_1
          _voInstruction02: vo/xmas_instruction_2
          _music: activities/events/music_christmas
          _camera: /MainCamera
          _cameraFar: /FarCamera
          _cameraMid: /MainCamera/MidCamera
          _cameraNear: /MainCamera/NearCamera
          _transitionDuration: 2.2
          _transitionDelay: 0.6
          _transitionMoveEase: InOutQuad
          _transitionSizeEase: InOutQuad
    - name: Search
      active: false
      position: [0, -3.2, 0]
      components:
        XmasDotlingHunt:
          _manager: /Manager
          _blobScale: {ORNAMENT_SCALE}
          _blobOffsetY: {ORNAMENT_OFFSET_Y}
          _blobMoveDuration: 1.1
          _blobMoveDelay: 0.35
          _treeLayer: [Default]
          _voDotlingTap: audio/pop
          _voDotlingGiggle: audio/sparkle
          _camForeground: /MainCamera/NearCamera
          _camMid: /MainCamera/MidCamera
          _canvasArrows: /Screen/Arrows
          _dragHint: /HintHand
    - name: ShowTree
      active: false
      components:
        XmasDotlingShowTree:
          _camera: /MainCamera
          _cameraMid: /MainCamera/MidCamera
          _cameraNear: /MainCamera/NearCamera
          _targetSizeCamMid: 5
          _targetSizeCamNear: 5.5
          _targetY: 0.5
          _showDuration: 1.5
          _transitionDuration: 2
          _transitionDelay: 0.8
          _voFoundAll: vo/xmas_found_all
    - name: Glowing
      active: false
      components:
        XmasDotlingBlobsGlowing:
          _manager: /Manager
          _voWelldone: vo/xmas_count_now
          _blobsCheer: vo/xmas_hooray
          _blobsMerryXmas: vo/xmas_merry_christmas
          _blobCountDuration1: 1.0
          _blobCountDuration2: 0.8
    - name: Reward
      active: false
      components:
        XmasDotlingShowReward:
          _targetScene: events_christmas
          _showDuration: 40
          _modal: /Screen/Reward/Modal
          _targetModalAlpha: 0.65
          _holder: /Screen/Reward/Holder
          _panel: /Screen/Reward/Holder/Panel
          _sticker: /Screen/Reward/Holder/Sticker
          _navButtons: [/Screen/Reward/Holder/Home, /Screen/Reward/Holder/Replay]
          _btnsDelay: 0.6
          _sfxReveal: audio/fanfare
          _voWelldone: vo/xmas_sticker
    - name: Rest
      active: false"""

SCREEN = """- name: Screen
  layer: UI
  rect: {}
  components:
    Canvas: {referenceSize: [1280, 720], match: 1}
  children:
    - name: Arrows
      rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
      components:
        CanvasGroup: {blocksRaycasts: false}
      children:
        - name: Left
          rect: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], pivot: [0.5, 0.5], anchoredPosition: [79, 40], size: [110, 110]}
          rotation: 180
          components: {Image: {sprite: activities/events/xmas/arrow, preserveAspect: true, raycastTarget: false}}
        - name: Right
          rect: {anchorMin: [1, 0.5], anchorMax: [1, 0.5], pivot: [1, 0.5], anchoredPosition: [-24, 40], size: [110, 110]}
          components: {Image: {sprite: activities/events/xmas/arrow, preserveAspect: true, raycastTarget: false}}
    - name: Reward
      rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
      children:
        - name: Modal
          active: false
          rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          components: {Image: {sprite: common/shape/square, color: "#1d2a66"}}
        - name: Holder
          active: false
          rect: {size: [560, 560]}
          children:
            - name: Panel
              rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
              components: {Image: {sprite: common/panel/cream, type: Sliced}}
            - name: Sticker
              rect: {anchoredPosition: [0, 50], size: [380, 380]}
              components:
                Image: {sprite: activities/events/xmas/sticker, preserveAspect: true, raycastTarget: false}
                Sway: {m_rock: 4, m_period: 3}
            - name: Home
              template: common/round_button
              rect: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [-90, 70], size: [120, 120]}
              components:
                Image: {sprite: common/button/blue}
                Button: {onClick: [{target: /Hunt/Reward, action: UE_OnHome}]}
              children:
                - {name: Icon, rect: {size: [100, 100]}, components: {Image: {sprite: common/icon/home}}}
            - name: Replay
              template: common/round_button
              rect: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [90, 70], size: [120, 120]}
              components:
                Image: {sprite: common/button/green}
                Button: {onClick: [{target: /Hunt/Reward, action: UE_OnReplay}]}
              children:
                - {name: Icon, rect: {size: [100, 100]}, components: {Image: {sprite: common/icon/replay}}}
    - name: Home
      template: common/round_button
      rect: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [22, -22], size: [100, 100]}
      components:
        Image: {sprite: common/button/blue}
        Button: {onClick: [{target: /Hunt/Reward, action: UE_OnHome}]}
      children:
        - {name: Icon, rect: {size: [86, 86]}, components: {Image: {sprite: common/icon/home}}}"""

scene()
