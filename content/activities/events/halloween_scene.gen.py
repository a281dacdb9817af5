"""Writes the Halloween scene: a wide pumpkin garden at dusk to drag about, sixteen hiding places where costume items
pop up, the welcome panel that names what to find, the found-items panel, the reveal of the pumpkin sticker and the
dress-up screen with three friends in costume."""
import random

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
           sprite("Moon", 6.0, 1.6, "moon", -95)]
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


def intro_groups():
    out = []
    for g, (group, kinds) in enumerate(GROUPS):
        pics = "\n".join(f"""                - name: Pic{j}
                  rect: {{anchoredPosition: [{(j - 0.5) * 80:.0f}, 0], size: [104, 118]}}
                  components: {{Image: {{sprite: {ART}/item/{ITEMS[k]}, preserveAspect: true, raycastTarget: false}}}}"""
                         for j, k in enumerate(kinds))
        out.append(f"""            - name: Group{g}
              rect: {{anchoredPosition: [{(g - 2) * 176:.0f}, 34], size: [172, 180]}}
              components: {{Image: {{sprite: common/panel/white, type: Sliced, color: "#f3e9ff", raycastTarget: false}}}}
              children:
{pics}""")
    return "\n".join(out)


FRIENDS = [1, 2, 3]
SLOT_FIELD = {"capes": "_itemsCloak", "shoes": "_itemsShoes", "gloves": "_itemsGloves", "masks": "_itemsMasks", "hats": "_itemsHats"}
SCALE = {1: 1.1, 2: 0.88, 3: 0.72}  # the friends' pictures on the panel, UI pixels a picture pixel
# How far below its centre each item picture has the sole, brim or eye holes that sit on the friend, in its own pixels.
SOLE = {"boots": 74, "slippers": 54}


def image(name, x, y, w, h, sprite, more="", active=False, indent=20):
    pad = " " * indent
    return (f"{pad}- name: {name}\n" + ("" if active else f"{pad}  active: false\n")
            + f"{pad}  rect: {{anchoredPosition: [{x:.0f}, {y:.0f}], size: [{w:.0f}, {h:.0f}]}}\n"
            + f"{pad}  components:\n{pad}    Image: {{sprite: {sprite}, raycastTarget: false}}" + more)


# The friends are drawn from the pictures of their figures, which the bake makes in a frame of a fixed size: this many
# pixels square, a cube this many pixels, and the feet this far above the frame's foot, in its middle. A cube here is
# 140 UI pixels a picture pixel; the legs are half a cube.
FIGURE_FRAME, FIGURE_CUBE, FIGURE_FOOT = 900, 64, 32
CUBE, LEGS = 140, 70
# Where each friend's hands are, in cubes from the middle of its face (on its top cube): the figures' arms leave the
# sides of one cube of the column (the bottom one of a short friend, the middle one of three) a little below its
# middle, and reach out and down; one's arms are short.
HANDS = {1: (0.75, -0.38), 2: (1.0, -1.38), 3: (1.0, -1.38)}


def friend(n):
    K = SCALE[n]
    height = CUBE * n + 100
    foot = (-height / 2 + 20) * K
    top = foot + (LEGS + CUBE * n) * K
    head = top - CUBE / 2 * K
    scale = CUBE * K / FIGURE_CUBE
    picture_y = foot + (FIGURE_FRAME / 2 - FIGURE_FOOT) * scale
    hand_x, hand_y = (v * CUBE * K for v in HANDS[n])
    backs, fronts, fields = [], [], {}
    for group, kinds in GROUPS:
        names = []
        for k in kinds:
            item = ITEMS[k]
            name = f"{group}_{item}"
            names.append(f"Holder/Items/{name}")
            if group == "hats":
                size = 210 * K
                fronts.append((group, image(name, 0, top + 30 * size / 240 - 10 * K, size, size, f"{ART}/item/{item}")))
            elif group == "masks":
                size = 250 * K
                fronts.append((group, image(name, 0, head + 8 * K + 24 * size / 240, size, size, f"{ART}/item/{item}")))
            elif group == "shoes":
                size = (190 if item == "boots" else 240) * K
                fronts.append((group, image(name, 0, foot - 4 * K + SOLE[item] * size / 240, size, size, f"{ART}/item/{item}")))
            elif group == "gloves":
                colour = item.split("_")[1]
                pad = " " * 20
                hands = "".join(f"\n{pad}  - name: {side}\n{pad}    rect: {{anchoredPosition: [{x * hand_x:.0f}, {hand_y:.0f}], size: [{84 * K:.0f}, {95 * K:.0f}]}}"
                                f"\n{pad}    components: {{Image: {{sprite: {ART}/wear/glove_{colour}, raycastTarget: false}}}}"
                                for side, x in (("Left", -1), ("Right", 1)))
                fronts.append((group, f"{pad}- name: {name}\n{pad}  active: false\n{pad}  rect: {{anchoredPosition: [0, {head:.0f}], size: [10, 10]}}\n{pad}  children:{hands}"))
            else:
                style = item.split("_")[1]
                sx = 0.95 * K
                neck = top - 118 * K  # just under the mouth
                sy = (neck - (foot + 40 * K)) / 190
                y = neck + 16 * sy - 100 * sy
                backs.append(image(f"Back_{item}", 0, y, 240 * sx, 240 * sy, f"{ART}/wear/cape_{style}_back"))
                fronts.append((group, image(name, 0, y, 240 * sx, 240 * sy, f"{ART}/wear/cape_{style}_front",
                                            f"\n{' ' * 24}DressUpItem: {{_back: /DressUp/Panel/Friends/Friend{n}/Holder/Backs/Back_{item}}}")))
        fields[SLOT_FIELD[group]] = "[" + ", ".join(names) + "]"
    order = ["capes", "shoes", "gloves", "masks", "hats"]
    fronts.sort(key=lambda entry: order.index(entry[0]))
    field_text = ", ".join(f"{k}: {v}" for k, v in fields.items())
    return f"""        - name: Friend{n}
          active: false
          rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          components:
            DressUpTallycube: {{_holder: Holder, {field_text}}}
          children:
            - name: Holder
              rect: {{anchoredPosition: [0, -10], size: [600, 600]}}
              children:
                - name: Backs
                  rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
                  children:
{chr(10).join(backs)}
                - name: Picture
                  rect: {{anchoredPosition: [0, {picture_y:.0f}], size: [{FIGURE_FRAME * scale:.0f}, {FIGURE_FRAME * scale:.0f}]}}
                  components: {{Image: {{raycastTarget: false, color: "#ffffff00"}}, CharacterPicture: {{m_number: {n}, m_pose: figure}}}}
                - name: Items
                  rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
                  children:
{chr(10).join(text for _, text in fronts)}"""


def dress_up():
    friends = "\n".join(friend(n) for n in FRIENDS)
    buttons = "\n".join(f"""        - name: Pick{i}
          template: common/round_button
          rect: {{anchoredPosition: [0, {-140 * i}], size: [120, 120]}}
          components:
            Image: {{sprite: common/button/{colour}}}
            Button: {{onClick: [{{target: /Steps/DressUp, action: UE_ChangeTallycube, value: {i}}}]}}
          children:
            - {{name: Icon, rect: {{size: [104, 104]}}, components: {{Image: {{preserveAspect: true, color: "#ffffff00"}}, CharacterPicture: {{m_number: {n}}}}}}}"""
                        for i, (n, colour) in enumerate(zip(FRIENDS, ["coral", "orange", "sun"])))
    return f"""- name: DressUp
  layer: UI
  active: false
  rect: {{}}
  components:
    Canvas: {{referenceSize: [1280, 720], match: 1}}
  children:
    - name: Backdrop
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
      components: {{Image: {{sprite: common/shape/square, color: "#3a2466cc"}}}}
    - name: Panel
      rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [-100, -10], size: [520, 560]}}
      components: {{Image: {{sprite: {ART}/dress_stage, raycastTarget: false}}}}
      children:
      - name: Friends
        rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
        components:
          StateMachine: {{}}
        children:
{friends}
    - name: Buttons
      rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [300, 30], size: [10, 10]}}
      children:
{buttons}
    - name: Shuffle
      template: common/round_button
      rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [300, 190], size: [170, 170]}}
      components:
        Image: {{sprite: common/button/violet}}
        Button: {{onClick: [{{target: /Steps/DressUp, action: UE_Randomise}}]}}
      children:
        - {{name: Icon, rect: {{size: [140, 140]}}, components: {{Image: {{sprite: common/icon/dice}}}}}}"""


def scene():
    kinds = len(ITEMS)
    places_refs = ", ".join(f"/Places/Place{i:02d}" for i in range(len(PLACES)))
    panel_refs = ", ".join(f"/Screen/Found/Row/Kind{k}" for k in range(kinds))
    group_refs = ", ".join(f"/Screen/Intro/Panel/Group{g}" for g in range(len(GROUPS)))
    group_vo = ", ".join(f"vo/halloween_group_{g}" for g, _ in GROUPS)
    nav = ", ".join(f"/DressUp/Buttons/Pick{i}" for i in range(len(FRIENDS)))
    friends = ", ".join(f"/DressUp/Panel/Friends/Friend{n}" for n in FRIENDS)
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
          _stateMachine: /DressUp/Panel/Friends
          _dressupZivavevuvi: [{friends}]
          _canvas: /DressUp
          _panel: /DressUp/Panel
          _panelDelay: 0.3
          _navButtons: [{nav}]
          _btnsDelay: 0.6
          _randomiseBtn: /DressUp/Shuffle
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
          rect: {{anchoredPosition: [0, 0], size: [920, 320]}}
          components: {{Image: {{sprite: common/panel/cream, type: Sliced, raycastTarget: false}}}}
          children:
{intro_groups()}
            - name: Tick
              template: common/round_button
              rect: {{anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [0, 10], size: [130, 130]}}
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
