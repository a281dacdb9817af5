"""Writes the Halloween scene: a wide pumpkin garden at dusk to drag about, sixteen hiding places where costume items
pop up, the welcome panel that names what to find, the found-items panel, the reveal of the pumpkin sticker and the
dress-up screen with three friends in costume."""
import math
import random
import textwrap

from kit import write

WIDTH, HEIGHT = 34.0, 10.0
ITEMS = ["hat_witch", "hat_top", "mask_cat", "mask_owl", "cape_purple", "cape_stars", "gloves_green", "gloves_orange",
         "boots", "slippers"]
GROUPS = [("hats", [0, 1]), ("masks", [2, 3]), ("capes", [4, 5]), ("gloves", [6, 7]), ("shoes", [8, 9])]
ART = "activities/events/halloween"

# The garden, left to right: (picture, x, foot y, scale, flipped, sorting order).
PROPS = [("tree", -14.5, -2.0, 1.3, False, -20), ("haybale", -11.8, -3.2, 1.0, False, -10), ("pumpkin", -9.4, -3.6, 1.0, False, -5),
         ("fence", -6.8, -2.4, 1.2, False, -30), ("lantern", -4.6, -3.0, 1.0, False, -25), ("pumpkin_small", -3.0, -3.9, 1.0, True, -5),
         ("tree", 0.0, -2.2, 1.2, True, -20), ("pumpkin", 2.2, -3.4, 0.9, True, -5), ("haybale", 5.0, -3.0, 0.9, True, -10),
         ("lantern", 7.4, -2.8, 1.0, False, -25), ("fence", 9.6, -2.5, 1.2, True, -30), ("pumpkin_small", 11.6, -3.8, 1.1, False, -5),
         ("tree", 14.3, -2.1, 1.3, False, -20), ("pumpkin", 15.8, -3.7, 1.0, False, -5),
         ("bush", -16.0, -3.3, 1.1, False, -12), ("bush", -7.6, -3.6, 1.0, True, -12), ("bush", 3.8, -2.6, 0.9, False, -22),
         ("bush", 12.4, -2.9, 1.0, True, -22), ("mushroom", -13.0, -4.1, 1.0, False, -4), ("mushroom", -1.0, -4.2, 0.9, True, -4),
         ("mushroom", 8.2, -4.3, 1.1, False, -4), ("sweet", -5.6, -4.4, 1.0, False, -4), ("sweet", 6.4, -4.2, 1.0, True, -4),
         ("pumpkin_small", -16.8, -4.2, 0.9, True, -5), ("pumpkin_small", 13.6, -4.3, 0.9, False, -5)]

# Where the items pop up: beside, behind and on top of things, all over the garden.
PLACES = [(-15.6, -2.5), (-13.2, 0.4), (-11.8, -1.5), (-10.4, -3.4), (-8.0, -2.2), (-5.8, -0.4), (-3.8, -3.4), (-1.6, -1.2),
          (1.4, 0.6), (3.4, -2.6), (5.2, -1.1), (7.6, -0.2), (9.2, -3.3), (11.0, -1.4), (13.0, 0.5), (15.6, -1.8)]


def sprite(name, x, y, picture, order, scale=1.0, flip=False, indent=4):
    pad = " " * indent
    out = [f"{pad}- name: {name}", f"{pad}  position: [{x:.2f}, {y:.2f}, 0]"]
    if scale != 1.0:
        out.append(f"{pad}  scale: {scale:g}")
    out.append(f"{pad}  components: {{SpriteRenderer: {{sprite: {ART}/{picture}, sortingOrder: {order}" + (", flipX: true" if flip else "") + "}}")
    return "\n".join(out)


def garden():
    out = ["- name: Garden\n  children:",
           f"    - name: Sky\n      scale: [{WIDTH * 1.6 / 0.64:.0f}, 1, 1]\n      components: {{SpriteRenderer: {{sprite: {ART}/sky, sortingOrder: -100}}}}",
           # low enough to pass under the found-items panel, and beside the welcome panel at the start, not behind it
           sprite("Moon", 7.8, 2.1, "moon", -95)]
    for i, x in enumerate((-24, -8, 8, 24)):
        out.append(sprite(f"Hills{i}", x, -2.4, "hills", -90))
    for i, x in enumerate((-24, -8, 8, 24)):
        out.append(sprite(f"Ground{i}", x, -5.3, "ground", -80))
    for i, (picture, x, y, scale, flip, order) in enumerate(PROPS):
        out.append(sprite(f"Prop{i}_{picture}", x, y, picture, order, scale, flip))
    rng = random.Random(4)
    for i in range(4):
        out.append(sprite(f"Bat{i}", rng.uniform(-15, 15), rng.uniform(1.8, 3.8), "bat", -50, 0.5 + 0.1 * i)
                   + f"\n      children: []")
        out[-1] = out[-1].replace("\n      children: []", "")
        out[-1] = out[-1].replace("components: {", "components: {Sway: {m_bob: [0.6, 0.3], m_rock: 8, m_period: %.1f}, " % (4 + i))
    return "\n".join(out)


def places():
    out = ["- name: Places\n  children:"]
    for i, (x, y) in enumerate(PLACES):
        items = "\n".join(f"                - {{name: Item{k}, components: {{SpriteRenderer: {{sprite: {ART}/found/{name}, sortingOrder: 30}}}}}}"
                          for k, name in enumerate(ITEMS))
        refs = ", ".join(f"Display/Holder/Item{k}" for k in range(len(ITEMS)))
        out.append(f"""    - name: Place{i:02d}
      position: [{x:.2f}, {y:.2f}, 0]
      components:
        CircleCollider2D: {{radius: 0.75}}
        ClothingItem:
          _holder: Display/Holder
          _clothingItems: [{refs}]
          _particleSystem: Display/Burst
          _display: Display
          _showSFX: audio/pop
          _tapSFX: audio/chime
      children:
        - name: Display
          active: false
          children:
            - name: Holder
              scale: 0.75
              children:
{items}
            - name: Burst
              components:
                ParticleSystem: {{sprite: common/particle/star, playOnAwake: false, burstCount: 18, lifetime: {{min: 0.4, max: 0.8}},
                                 startSpeed: {{min: 2, max: 4}}, startSize: {{min: 0.12, max: 0.26}}, gravity: [0, -3, 0],
                                 startColor: "#ffe066", endColor: "#ff9a3d00", sortingOrder: 40}}""")
    return "\n".join(out)


def panel_items():
    out = []
    for k, name in enumerate(ITEMS):
        out.append(f"""            - name: Kind{k}
              rect: {{size: [74, 74]}}
              components:
                Image: {{sprite: {ART}/slot, raycastTarget: false}}
                HalloweenUIPanelItem: {{_image: Picture, _particleSystem: Sparkle}}
              children:
                - name: Picture
                  rect: {{size: [64, 64]}}
                  components: {{Image: {{sprite: {ART}/item/{name}, preserveAspect: true, raycastTarget: false}}}}
                - name: Sparkle
                  active: false
                  rect: {{size: [10, 10]}}
                  components:
                    ParticleSystem: {{sprite: common/particle/sparkle, playOnAwake: false, burstCount: 10,
                                     lifetime: {{min: 0.3, max: 0.6}}, startSpeed: {{min: 60, max: 140}},
                                     startSize: {{min: 14, max: 26}}, startColor: "#fff3b0", endColor: "#ffd23f00"}}""")
    return "\n".join(out)


# The welcome panel: a card for each kind of item, the two items of it side by side filling the card, the panel
# round the row of cards with one margin all round, and the tick just under the panel, the two together in the middle
# of the screen. In the canvas's pixels.
INTRO_CARD = (172, 128)
INTRO_GAP = 4  # between two cards
# from the panel's edge to the cards, its rim included; a little more below, where the panel's lip is
INTRO_MARGIN, INTRO_MARGIN_BELOW = 22, 26
INTRO_PANEL = (5 * INTRO_CARD[0] + 4 * INTRO_GAP + 2 * INTRO_MARGIN, INTRO_CARD[1] + INTRO_MARGIN + INTRO_MARGIN_BELOW)
INTRO_ITEM = 102  # the side of an item's picture; its drawing fills about three quarters of it
INTRO_TICK, INTRO_TICK_GAP = 130, 16
INTRO_PANEL_Y = (INTRO_TICK_GAP + INTRO_TICK) / 2  # the panel's middle above the screen's


def intro_groups():
    out = []
    for g, (group, kinds) in enumerate(GROUPS):
        pics = "\n".join(f"""                - name: Pic{j}
                  rect: {{anchoredPosition: [{(j - 0.5) * 84:.0f}, 0], size: [{INTRO_ITEM}, {INTRO_ITEM}]}}
                  components: {{Image: {{sprite: {ART}/item/{ITEMS[k]}, preserveAspect: true, raycastTarget: false}}}}"""
                         for j, k in enumerate(kinds))
        # the row of cards in the middle of the panel's inside, which has the larger margin below
        x, y = (g - 2) * (INTRO_CARD[0] + INTRO_GAP), (INTRO_MARGIN_BELOW - INTRO_MARGIN) / 2
        out.append(f"""            - name: Group{g}
              rect: {{anchoredPosition: [{x:.0f}, {y:.0f}], size: [{INTRO_CARD[0]}, {INTRO_CARD[1]}]}}
              components: {{Image: {{sprite: common/panel/white, type: Sliced, color: "#f3e9ff", raycastTarget: false}}}}
              children:
{pics}""")
    return "\n".join(out)


FRIENDS = [1, 2, 3]
SLOT_FIELD = {"capes": "_itemsCloak", "shoes": "_itemsShoes", "gloves": "_itemsGloves", "masks": "_itemsMasks", "hats": "_itemsHats"}

# The dress-up is drawn in the world, so that the friends are the lit figures of every other scene: a flat camera
# draws the veil over the garden and the little stage, and a camera with depth (at the distance where its view is as
# high as the flat one's) draws the friends and what they wear, each piece kept on its part of the friend by
# `DressUpFit`. The buttons are on a canvas over both. A unit is 100 of the canvas's pixels.
BACK_LAYER, FRIEND_LAYER = "DressUpBack", "DressUpFriends"
VIEW = 3.6  # half the height of the view, in units
FIELD_OF_VIEW = 40  # degrees
DISTANCE = VIEW / math.tan(math.radians(FIELD_OF_VIEW / 2))
STAGE = (-1.0, -0.1)  # the middle of the stage
FEET = -1.68  # where the friends stand on the stage's rug
# Each friend's size, in units a cube: as big as it can be with the tallest hat on and its number lifted above it.
SCALE = {1: 1.04, 2: 0.84, 3: 0.64}
# The legs are half a cube, and a friend's cubes stand in one column: the cape's back hangs from behind the chin
# to just above the feet.
LEGS, FACE_ABOVE_FEET = 0.5, lambda n: LEGS + n - 0.5

# What each item puts on: (picture, part of the friend, the point of the picture that sits on the part in its own
# pixels from its middle with y down, size in cubes a hundred of its pixels, offset from the part in cubes (in front
# of it is towards the viewer, -z), turned along the limb, cubes the number rises).
def pair(picture, limb, point, size, offset, along=False):
    """One piece on the left hand or foot and one on the right, mirrored."""
    x, y, z = offset
    return [(picture, f"{limb}L", point, size, (x, y, z), along, 0), (picture, f"{limb}R", point, size, (-x, y, z), along, 0)]


WEAR = {
    # the hats are worn as their item pictures show them, which draw the witch's hat 1.1 times and the top hat 1.33
    # times as big as the pictures' pixels, with the middle of the brim 57.75 and 51.87 of them below the middle
    "hat_witch": [(f"{ART}/item/hat_witch", "Top", (0, 57.75), 0.78 / 1.1, (0, -0.08, -0.55), False, 1.0)],
    "hat_top": [(f"{ART}/item/hat_top", "Top", (0, 51.87), 0.84 / 1.33, (0, -0.06, -0.55), False, 0.85)],
    "mask_cat": [(f"{ART}/wear/mask_cat", "Eyes", (0, 14), 0.62, (0, 0, -0.12), False, 0)],
    "mask_owl": [(f"{ART}/wear/mask_owl", "Eyes", (0, 14), 0.62, (0, 0, -0.12), False, 0)],
    "gloves_green": pair(f"{ART}/wear/glove_green", "Hand", (0, 10), 0.62, (0, 0, -0.3), along=True),
    "gloves_orange": pair(f"{ART}/wear/glove_orange", "Hand", (0, 10), 0.62, (0, 0, -0.3), along=True),
    "boots": pair(f"{ART}/wear/boot", "Foot", (0, 50), 0.62, (0.02, -0.08, -0.32)),
    "slippers": pair(f"{ART}/wear/slipper", "Foot", (0, 28), 0.62, (0.02, -0.08, -0.32)),
}
CAPE_FRONT = ((0, 4), 0.86, (0, 0, -0.62))  # the collar closes under the chin, in front of the face's cube
CAPE_BACK_NECK, CAPE_BACK_HEM, CAPE_BACK_WIDTH = -120, 84, 0.9  # its pixels; cubes a hundred of them across
# the slots drawn over one another: a hat over a mask over a cape's collar over gloves over shoes
ORDER = {"capes": 7, "shoes": 5, "gloves": 6, "masks": 8, "hats": 9}


def worn(name, picture, part, point, size, offset, along, lift, order, n, scale=None, active=False, indent=20):
    """A costume piece on friend n, kept on its part by its fit."""
    pad = " " * indent
    sx, sy = scale or (size, size)
    # the picture's point moves onto the part: the piece's origin is that far the other way, in the friend's cubes
    px, py = point
    ox, oy, oz = offset
    at = (ox - px / 100 * sx, oy + py / 100 * sy, oz)
    flip = part.endswith("R")  # a right hand or foot is the left one mirrored
    k = SCALE[n]
    fit = (f"DressUpFit: {{m_figure: /DressUp/Friends/Friend{n}/Holder/Figure, m_part: {part}, "
           f"m_offset: [{at[0]:.3f}, {at[1]:.3f}, {at[2]:.3f}]" + (", m_alongLimb: true" if along else "")
           + (f", m_raiseNumber: {lift:g}" if lift else "") + "}")
    return (f"{pad}- name: {name}\n" + ("" if active else f"{pad}  active: false\n") + f"{pad}  layer: {FRIEND_LAYER}\n"
            + f"{pad}  scale: [{(-1 if flip else 1) * sx * k:.3f}, {sy * k:.3f}, 1]\n"
            + f"{pad}  components:\n{pad}    SpriteRenderer: {{sprite: {picture}, sortingOrder: {order}}}\n{pad}    {fit}")


def friend(n):
    k = SCALE[n]
    backs, fronts, fields = [], [], {}
    for group, kinds in GROUPS:
        names = []
        for kind in kinds:
            item = ITEMS[kind]
            name = f"{group}_{item}"
            names.append(f"Holder/Items/{name}")
            if group == "capes":
                style = item.split("_")[1]
                # the back's neck hides behind the face's cube, and its hem hangs down to the feet; a friend of one
                # cube closes its collar under the cube, and the back hangs from behind the top of it
                lone = n == 1
                chin = FACE_ABOVE_FEET(n) - (0.62 if lone else 0.42)
                neck = FACE_ABOVE_FEET(n) + 0.4 - chin if lone else 0.3
                length = (chin + neck) - 0.12
                sy = length / ((CAPE_BACK_HEM - CAPE_BACK_NECK) / 100)
                backs.append(worn(f"Back_{item}", f"{ART}/wear/cape_{style}_back", "Chin", (0, CAPE_BACK_NECK), 0,
                                  (0, neck, 0.62), False, 0, 0, n, scale=(CAPE_BACK_WIDTH, sy)))
                point, size, offset = CAPE_FRONT
                text = worn(name, f"{ART}/wear/cape_{style}_front", "Chin", point, size, offset, False, 0, ORDER[group], n)
                fronts.append(text + f"\n{' ' * 24}DressUpItem: {{_back: /DressUp/Friends/Friend{n}/Holder/Backs/Back_{item}}}")
                continue
            pieces = WEAR[item]
            if len(pieces) == 1:
                fronts.append(worn(name, *pieces[0], ORDER[group], n))
                continue
            pad = " " * 20
            parts = "\n".join(worn(side, *piece, ORDER[group], n, active=True, indent=24)
                               for side, piece in zip(("Left", "Right"), pieces))
            fronts.append(f"{pad}- name: {name}\n{pad}  active: false\n{pad}  layer: {FRIEND_LAYER}\n{pad}  children:\n{parts}")
        fields[SLOT_FIELD[group]] = "[" + ", ".join(names) + "]"
    field_text = ", ".join(f"{key}: {value}" for key, value in fields.items())
    return f"""    - name: Friend{n}
      active: false
      layer: {FRIEND_LAYER}
      components:
        DressUpTallycube: {{_holder: Holder, {field_text}}}
      children:
        - name: Holder
          layer: {FRIEND_LAYER}
          position: [{STAGE[0]}, {FEET}, 0]
          children:
            - name: Figure
              template: characters/character
              layer: {FRIEND_LAYER}
              scale: {k}
              components:
                Tallycube2: {{_tallycubeId: {n}, _buildDefaultOnStart: true, _layerName: {FRIEND_LAYER}, _waveEvery: 7}}
            - name: Backs
              layer: {FRIEND_LAYER}
              children:
{chr(10).join(backs)}
            - name: Items
              layer: {FRIEND_LAYER}
              children:
{chr(10).join(fronts)}"""


# The column beside the stage, in the canvas's pixels from the screen's middle: the shuffle button on top and a picker
# for each friend under it. A picker shows the top of its friend, digit and face, all three at one size a little over
# the pathway's round stops, through a round window inside the button's face, so that each numeral is as big as the
# next and its white figure some 29 pixels high at 720, on a blue that none of the three shares; a ring round it marks
# the friend on the stage.
COLUMN_X = 300
SHUFFLE = 150
DICE = SHUFFLE * 140 // 170  # the shuffle button's dice
PICK, PICK_GAP = 144, 16
PICK_WINDOW = 108  # the round window onto the friend, inside the face, which is 0.78 of the button
PICK_FRIEND = 122  # the side of the picture behind it, a little low, so that the numeral's rim clears the window
CHOSEN_RING = PICK * 140 // 120
SHUFFLE_GAP = 20
COLUMN_TOP = (SHUFFLE + SHUFFLE_GAP + 3 * PICK + 2 * PICK_GAP) / 2
SHUFFLE_Y = COLUMN_TOP - SHUFFLE / 2
PICKS_Y = COLUMN_TOP - SHUFFLE - SHUFFLE_GAP - PICK / 2  # the first picker's middle


def dress_up():
    friends = "\n".join(textwrap.indent(friend(n), "    ") for n in FRIENDS)
    buttons = "\n".join(f"""        - name: Pick{i}
          template: common/round_button
          rect: {{anchoredPosition: [0, {-(PICK + PICK_GAP) * i}], size: [{PICK}, {PICK}]}}
          components:
            Image: {{sprite: common/button/blue}}
            Button: {{onClick: [{{target: /Steps/DressUp, action: UE_ChangeTallycube, value: {i}}}]}}
          children:
            - name: Chosen
              active: false
              rect: {{size: [{CHOSEN_RING}, {CHOSEN_RING}]}}
              components: {{Image: {{sprite: {ART}/chosen_ring, raycastTarget: false}}}}
            - name: Icon
              rect: {{size: [{PICK_WINDOW}, {PICK_WINDOW}]}}
              components:
                Image: {{sprite: common/shape/circle, raycastTarget: false}}
                Mask: {{showMaskGraphic: false}}
              children:
                - name: Portrait
                  rect: {{anchoredPosition: [0, {-PICK_FRIEND * 0.045:.0f}], size: [{PICK_FRIEND}, {PICK_FRIEND}]}}
                  components:
                    Image: {{preserveAspect: true, color: "#ffffff00", raycastTarget: false}}
                    CharacterPicture: {{m_number: {n}, m_pose: portrait}}"""
                        for i, n in enumerate(FRIENDS))
    return f"""- name: DressUp
  active: false
  children:
    - name: BackCamera
      position: [0, 0, -10]
      components:
        Camera: {{orthographic: true, orthographicSize: {VIEW}, depth: 1, clear: Depth, cullingMask: [{BACK_LAYER}]}}
    - name: FriendCamera
      position: [0, 0, {-DISTANCE:.4f}]
      components:
        Camera: {{fieldOfView: {FIELD_OF_VIEW}, depth: 2, clear: Depth, cullingMask: [{FRIEND_LAYER}]}}
    - name: Backdrop
      layer: {BACK_LAYER}
      scale: [400, 100, 1]
      components: {{SpriteRenderer: {{sprite: common/shape/square, color: "#3a2466cc", sortingOrder: -10}}}}
    - name: Panel
      layer: {BACK_LAYER}
      position: [{STAGE[0]}, {STAGE[1]}, 0]
      components: {{SpriteRenderer: {{sprite: {ART}/dress_stage}}}}
    - name: Friends
      layer: {FRIEND_LAYER}
      components:
        StateMachine: {{}}
      children:
{friends}
    - name: Controls
      layer: UI
      rect: {{}}
      components:
        Canvas: {{referenceSize: [1280, 720], match: 1}}
      children:
        # takes every tap that misses the buttons, so that nothing of the garden beneath answers it
        - name: Cover
          rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          components: {{Image: {{color: "#00000000"}}}}
        - name: Buttons
          rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [{COLUMN_X}, {PICKS_Y:.0f}],
                 size: [10, 10]}}
          children:
{textwrap.indent(buttons, "    ")}
        - name: Shuffle
          template: common/round_button
          rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [{COLUMN_X}, {SHUFFLE_Y:.0f}],
                 size: [{SHUFFLE}, {SHUFFLE}]}}
          components:
            Image: {{sprite: common/button/violet}}
            Button: {{onClick: [{{target: /Steps/DressUp, action: UE_Randomise}}]}}
          children:
            - {{name: Icon, rect: {{size: [{DICE}, {DICE}]}}, components: {{Image: {{sprite: common/icon/dice}}}}}}"""


def scene():
    kinds = len(ITEMS)
    places_refs = ", ".join(f"/Places/Place{i:02d}" for i in range(len(PLACES)))
    panel_refs = ", ".join(f"/Screen/Found/Row/Kind{k}" for k in range(kinds))
    group_refs = ", ".join(f"/Screen/Intro/Panel/Group{g}" for g in range(len(GROUPS)))
    group_vo = ", ".join(f"vo/halloween_group_{g}" for g, _ in GROUPS)
    nav = ", ".join(f"/DressUp/Controls/Buttons/Pick{i}" for i in range(len(FRIENDS)))
    chosen = ", ".join(f"/DressUp/Controls/Buttons/Pick{i}/Chosen" for i in range(len(FRIENDS)))
    friends = ", ".join(f"/DressUp/Friends/Friend{n}" for n in FRIENDS)
    text = f"""# Written by halloween_scene.gen.py.
- name: Bounds
  layer: HalloweenBounds
  components:
    BoxCollider2D: {{size: [{WIDTH}, {HEIGHT}]}}
- name: MainCamera
  tag: MainCamera
  position: [0, 0, -10]
  components:
    Camera: {{orthographic: true, orthographicSize: 5, depth: 0, backgroundColor: "#4b2a7b", cullingMask: [Default]}}
    Halloween.CameraDragController: {{_camera: ., _dragX: true, _dragY: false, _boxColliderBounds: /Bounds}}
  children:
    - name: Modal
      active: false
      position: [0, 0, 5]
      scale: [4000, 1000, 1]
      components: {{SpriteRenderer: {{sprite: common/shape/square, color: "#2a1650", sortingOrder: 60}}}}
- name: AudioManager
  components:
    AudioManager: {{_audioBus: activities/events/bus}}
{garden()}
{places()}
- name: Steps
  components:
    StateMachine: {{m_defaultState: Intro}}
  children:
    - name: Intro
      components:
        HalloweenIntro:
          _music: activities/events/music_halloween
          _welcome: vo/halloween_welcome
          _intro: vo/halloween_intro
          _canvas: /Screen/Intro
          _modal: /Screen/Intro/Modal
          _panel: /Screen/Intro/Panel
          _groups: [{group_refs}]
          _groupsVO: [{group_vo}]
          _tickBtn: /Screen/Intro/Panel/Tick
    - name: Hunt
      active: false
      components:
        HalloweenHunt:
          _numItems: {kinds}
          _itemLocations: [{places_refs}]
          _activeThreads: 3
          _showDuration: [4, 6]
          _hideDuration: [0.8, 2]
          _uiPanel: /Screen/Found
          _glyphcraftDelay: 1.5
          _spawnResizeThreshold: 5
          _spawnResizeSize: 6
          _tapVoMotivation: vo/halloween_keep_looking
    - name: Reveal
      active: false
      components:
        HalloweenReveal:
          _targetScene: events_halloween
          _delay: 0.4
          _bgDelay: 0.1
          _batDelay: 0.1
          _showDuration: 5
          _modal: /MainCamera/Modal
          _targetAlpha: 0.7
          _uiPanel: /Screen/Found/Row
          _holder: /Screen/Reveal
          _bgHolder: /Screen/Reveal/Web
          _bgSwirl: /Screen/Reveal/Swirl
          _sticker: /Screen/Reveal/Sticker
          _sfxReveal: audio/fanfare
          _bats: [/Screen/Reveal/Bat0, /Screen/Reveal/Bat1, /Screen/Reveal/Bat2]
          _voWelldone: vo/halloween_found_all
          _voReveal1: vo/halloween_sticker
    - name: DressUp
      active: false
      components:
        HalloweenDressUp:
          _stateMachine: /DressUp/Friends
          _dressupZivavevuvi: [{friends}]
          _canvas: /DressUp
          _panel: /DressUp/Panel
          _panelDelay: 0.3
          _navButtons: [{nav}]
          _btnsDelay: 0.6
          m_chosen: [{chosen}]
          _randomiseBtn: /DressUp/Controls/Shuffle
          _randomiseInterval: 1.4
          _randomiseDelay: 2.5
          _chanceCloak: 3
          _chanceShoes: 3
          _chanceGloves: 3
          _chanceMasks: 3
          _chanceHats: 3
          _vo1: vo/dressup_1
          _vo2: vo/dressup_2
    - name: Reward
      active: false
      components:
        HalloweenReward: {{}}
{dress_up()}
- name: Screen
  layer: UI
  rect: {{}}
  components:
    Canvas: {{referenceSize: [1280, 720], match: 1, sortingOrder: 10}}
  children:
    - name: Found
      rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [60, -16], size: [10, 10]}}
      components:
        HalloweenUIPanel: {{_panel: Row, _panelItems: [{panel_refs}], _showDelay: 0.3}}
      children:
        - name: Row
          rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], size: [800, 94]}}
          components:
            Image: {{sprite: common/panel/pill, type: Sliced, color: "#5b3a9acc", raycastTarget: false}}
            HorizontalLayoutGroup: {{spacing: 4, childAlignment: MiddleCenter, childControlWidth: false, childControlHeight: false,
                                    childForceExpandWidth: false, childForceExpandHeight: false}}
          children:
{panel_items()}
    - name: Reveal
      active: false
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
      # clear, but it takes the taps meant for the garden under the sticker
      components: {{Image: {{color: "#00000000"}}}}
      children:
        - name: Swirl
          rect: {{size: [900, 900]}}
          components: {{Image: {{sprite: {ART}/swirl, raycastTarget: false}}}}
        - name: Web
          active: false
          rect: {{anchoredPosition: [0, 20], size: [760, 760]}}
          components: {{Image: {{sprite: {ART}/web, raycastTarget: false}}}}
        - name: Sticker
          active: false
          rect: {{anchoredPosition: [0, 40], size: [420, 420]}}
          components: {{Image: {{sprite: {ART}/sticker, preserveAspect: true, raycastTarget: false}}}}
        - name: Bat0
          rect: {{anchoredPosition: [-330, 200], size: [200, 134]}}
          components: {{Image: {{sprite: {ART}/bat, preserveAspect: true, raycastTarget: false}}, Sway: {{m_bob: [10, 14], m_rock: 8, m_period: 2.4}}}}
        - name: Bat1
          rect: {{anchoredPosition: [340, 150], size: [170, 114]}}
          components: {{Image: {{sprite: {ART}/bat, preserveAspect: true, raycastTarget: false}}, Sway: {{m_bob: [10, 14], m_rock: 8, m_period: 2.9}}}}
        - name: Bat2
          rect: {{anchoredPosition: [300, -170], size: [140, 94]}}
          components: {{Image: {{sprite: {ART}/bat, preserveAspect: true, raycastTarget: false}}, Sway: {{m_bob: [10, 14], m_rock: 8, m_period: 3.3}}}}
        - name: Home
          template: common/round_button
          rect: {{anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [-90, 90], size: [120, 120]}}
          components:
            Image: {{sprite: common/button/blue}}
            Button: {{onClick: [{{target: /Steps/Reveal, action: UE_OnHome}}]}}
          children:
            - {{name: Icon, rect: {{size: [100, 100]}}, components: {{Image: {{sprite: common/icon/home}}}}}}
        - name: Replay
          template: common/round_button
          rect: {{anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [90, 90], size: [120, 120]}}
          components:
            Image: {{sprite: common/button/green}}
            Button: {{onClick: [{{target: /Steps/Reveal, action: UE_OnReplay}}]}}
          children:
            - {{name: Icon, rect: {{size: [100, 100]}}, components: {{Image: {{sprite: common/icon/replay}}}}}}
    - name: Intro
      active: false
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
      children:
        - name: Modal
          rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          components: {{Image: {{sprite: {ART}/veil}}}}
        - name: Panel
          rect: {{anchoredPosition: [0, {INTRO_PANEL_Y:.0f}], size: [{INTRO_PANEL[0]}, {INTRO_PANEL[1]}]}}
          components: {{Image: {{sprite: common/panel/cream, type: Sliced, raycastTarget: false}}}}
          children:
{intro_groups()}
            - name: Tick
              template: common/round_button
              rect: {{anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [0, {-INTRO_TICK_GAP - INTRO_TICK / 2:.0f}],
                     size: [{INTRO_TICK}, {INTRO_TICK}]}}
              components:
                Image: {{sprite: common/button/green}}
                Button: {{onClick: [{{target: /Steps/Intro, action: UE_OnTick}}]}}
              children:
                - {{name: Icon, rect: {{size: [110, 110]}}, components: {{Image: {{sprite: common/icon/tick}}}}}}
    - name: Home
      template: common/round_button
      rect: {{anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [22, -22], size: [100, 100]}}
      components:
        Image: {{sprite: common/button/blue}}
        Button: {{onClick: [{{target: /Screen/Home, action: UE_OnHomeClick}}]}}
        HalloweenBack: {{}}
      children:
        - {{name: Icon, rect: {{size: [86, 86]}}, components: {{Image: {{sprite: common/icon/home}}}}}}
"""
    write("events_halloween.scene.yaml", text)


scene()
