"""The five pathway lands, each with its sky, far and middle hills, ground and winding path, and each land's scene,
written here so that the path the buttons follow is the path that is drawn."""
import math

from kit import *
from lands import LANDS
from scenery import *

TILE, H = 1800, 720          # pixels of one stretch of scenery; 100 pixels are a world unit
LEFT = -9.0                  # world units where every land starts
# The meetings of each land, and the other stops that every land has: three quizzes, three counting games, three
# rides, a song and a video. A land is as long as its stops need.
MEETINGS = [5, 5, 10, 18, 8]
OTHER_STOPS = 11
PATH_OFFSET, PATH_SPACING = 4.2, 2.3


def right_edge(number):
    # The game fits the spacing to the window's width; 2.8 is the widest that it makes it.
    stops = MEETINGS[number - 1] + OTHER_STOPS
    return max(45.0, LEFT + 2 + PATH_OFFSET + 2.8 * stops + 6)
PATH_TOP, PATH_BOTTOM = 0.9, -3.6


def route(right):
    """The path's points, world units: it wanders up and down as it goes right, high enough that its stops stay
    clear of the sticker book's button in the corner below."""
    points = []
    x = LEFT + 2
    i = 0
    while x <= right - 2:
        points.append((round(x, 2), round(-0.85 + 0.3 * math.sin(i * 1.1), 2)))
        x += 2.2
        i += 1
    return points


def catmull(points, steps=16):
    out = []
    for i in range(len(points) - 1):
        p0, p1, p2 = points[max(i - 1, 0)], points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[k] + (p2[k] - p0[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (3 * p1[k] - p0[k] - 3 * p2[k] + p3[k]) * t3) for k in (0, 1)))
    out.append(points[-1])
    return out




def path_picture(land, folder, points, right):
    width = int((right - LEFT) * 100)
    height = int((PATH_TOP - PATH_BOTTOM) * 100)
    line = catmull(points)
    d = "M" + "L".join(f"{(x - LEFT) * 100:.1f} {(PATH_TOP - y) * 100:.1f}" for x, y in line)
    stones = []
    for i, (x, y) in enumerate(line[::5]):
        side = 1 if i % 2 else -1
        stones.append(ellipse((x - LEFT) * 100 + 14 * side, (PATH_TOP - y) * 100 + 8 * side, 9, 5, land["stones"], opacity=0.8))
    edge, middle, shine = land["path"]
    save(f"{folder}/path", width, height,
         stroke(d, land["ground"][1], 150, opacity=0.35),
         stroke(d, edge, 124),
         stroke(d, middle, 104),
         stroke(d, shine, 60, opacity=0.6),
         stones, pivot=(0, 0), detail=0.75)


def props(land, line):
    kind = land["props"]
    spots = [(150, 0.56), (520, 0.48), (880, 0.52), (1260, 0.46), (1620, 0.54)]
    if kind == "trees":
        return [at(x, line(x) + 14, tree(PINK if i % 2 else LEAF), scale=s) for i, (x, s) in enumerate(spots)]
    if kind == "pines":
        return [at(x, line(x) + 14, pine(), scale=s * 1.2) for x, s in spots] + \
               [at(x + 120, line(x + 120) + 10, mushroom(), scale=0.6) for x, _ in spots[::2]]
    if kind == "snowy":
        return [at(x, line(x) + 14, pine(snow=True), scale=s * 1.1) for x, s in spots]
    if kind == "shells":
        return [at(x, line(x) + 16, bush("#7cc46b", blossom=PINK), scale=s) for x, s in spots[::2]]
    return [at(x, line(x) + 14, bush("#4a8f6a", blossom=SUN), scale=s) for x, s in spots[1::2]]


def scenery(land, folder):
    save(f"{folder}/sky", TILE, H, sky(TILE, H, *land["sky"]),
         [sparkle(x, y, r) for x, y, r in ((120, 80, 12), (420, 150, 8), (760, 60, 10), (1100, 130, 9), (1500, 90, 12))]
         if land["props"] == "stars" else [], detail=0.5)
    far = skyline(TILE, 90, 34, seed=11, waves=3)
    save(f"{folder}/far_hills", TILE, 480, hills(TILE, 480, far, *land["far"], rim=4), pivot=(0.5, 0), detail=0.5)
    middle = skyline(TILE, 200, 40, seed=5, waves=3)
    save(f"{folder}/middle_hills", TILE, 440, hills(TILE, 440, middle, *land["middle"]), props(land, middle),
         pivot=(0.5, 0), detail=0.6)
    near = skyline(TILE, 40, 14, seed=8, waves=2)
    blooms = (WHITE, "#ffd1e0", "#fff3b0") if land["props"] in ("trees", "pines") else (WHITE, "#fff3b0", "#ffd1e0")
    grass = dict(shells="#e0c07e", snowy="#d4e6f7", stars="#2f6249").get(land["props"], "#3fa653")
    save(f"{folder}/lawn", TILE, 400, hills(TILE, 400, near, *land["ground"], rim=8),
         lawn(3, 0, 60, TILE, 395, density=1.2 if land["props"] != "snowy" else 0.4, grass=grass, blooms=blooms),
         pivot=(0.5, 0), detail=0.6)


def medallion(land):
    """A land as a round picture for the map: its sky, hills, ground and a bit of path."""
    r = 70
    inside = clip(circle(0, 0, r, None),
                  rect(-r, -r, 2 * r, 2 * r, land["sky"][1]),
                  ellipse(-30, 14, 70, 34, land["far"][0]), ellipse(40, 22, 60, 30, land["middle"][0]),
                  rect(-r, 26, 2 * r, 60, land["ground"][0]),
                  stroke(f"M{-r} 54Q-10 30 {r} 48", land["path"][1], 16))
    return [blur(4, circle(0, 6, r + 8, INK), opacity=0.2), circle(0, 0, r + 8, WHITE), inside,
            circle(0, 0, r, "none", stroke=light(land["sky"][0], 0.4), stroke_width=4)]


# What flits over each land: butterflies by day among flowers and trees, a bird by the sea and in the snow, and a
# firefly at night.
FLIERS = dict(trees="common/prop/butterfly", shells="hub/pathway/gull", pines="common/prop/butterfly",
              snowy="hub/pathway/bird", stars="hub/pathway/firefly")


def firefly():
    return [glow(0, 0, 30, "#fff3b0", strength=0.9), circle(0, 0, 7, "#fff3b0"), circle(-2, -2, 3, WHITE),
            ellipse(-8, -7, 7, 4, WHITE, opacity=0.5), ellipse(8, -7, 7, 4, WHITE, opacity=0.5)]


MAP = (980, 380)


def map_stop(i):
    """Where the big map's stop of land i (1 to 5) stands, from its centre, in the map's own pixels (y down)."""
    return (i - 3) * 170, 16 if i % 2 else -16


def map_panel():
    """The big map: the five lands side by side, day turning to night from left to right, with the road that joins
    their stops winding through them."""
    w, h = MAP
    across = lambda key, i=0: [land[key][i] for land in LANDS]
    far, middle, near = skyline(w, 138, 12, seed=4, waves=3), skyline(w, 168, 10, seed=9, waves=4), skyline(w, 214, 6, seed=1, waves=5)
    stops = [(w / 2 + x, h / 2 + y) for x, y in (map_stop(i) for i in range(1, 6))]
    road = [(-30, stops[0][1] + 40)] + stops + [(w + 30, stops[-1][1] - 40)]
    d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in catmull(road))
    props = [at(70, 170, tree(LEAF), scale=0.3), at(236, 150, tree(PINK), scale=0.26),
             at(400, 312, bush("#7cc46b", blossom=PINK), scale=0.36),
             at(570, 160, pine(), scale=0.3), at(604, 166, pine(), scale=0.22),
             at(745, 156, pine(snow=True), scale=0.3), at(775, 162, pine(snow=True), scale=0.22),
             at(930, 316, bush("#4a8f6a", blossom=SUN), scale=0.32),
             [at(x, y, bloom(c), scale=0.8) for x, y, c in ((40, 300, WHITE), (120, 330, "#ffd1e0"), (200, 296, "#fff3b0"),
                                                             (90, 270, WHITE), (170, 350, WHITE))],
             at(300, 330, rock("#e0c07e"), scale=0.35), at(250, 280, rock("#f0d9a8"), scale=0.25),
             at(520, 320, mushroom(), scale=0.45), at(640, 340, mushroom(), scale=0.35),
             at(690, 300, rock(), scale=0.3), at(840, 330, rock("#d4e6f7"), scale=0.35),
             [sparkle(x, y, r, "#fff3b0") for x, y, r in ((880, 280, 6), (960, 350, 5), (860, 350, 4))]]
    scene = [fade(across("sky", 1), rect(0, 0, w, h, None), across=True),
             at(80, 60, sun(22)), at(150, 110, cloud(1), scale=0.35), at(520, 70, cloud(2), scale=0.3),
             at(880, 60, circle(0, 0, 22, "#fff3b0"), circle(9, -6, 20, LANDS[4]["sky"][1])),
             [sparkle(x, y, r) for x, y, r in ((820, 110, 7), (930, 130, 6), (960, 40, 8), (760, 40, 5))],
             fade(across("far"), under(far, w, h), across=True),
             fade(across("middle"), under(middle, w, h), across=True),
             fade(across("ground"), under(near, w, h), across=True),
             props,
             stroke(d, INK, 40, opacity=0.12, transform="translate(0 5)"),
             stroke(d, "#d9a860", 34), stroke(d, "#f6dca4", 26),
             stroke(d, WHITE, 5, stroke_dasharray="2 16", opacity=0.9)]
    return [blur(6, rect(6, 14, w - 12, h - 16, INK, 44), opacity=0.22),
            rect(0, 0, w, h - 6, WHITE, 44),
            clip(rect(10, 10, w - 20, h - 26, None, 36), scene)]


def map_ui(number):
    small = "".join(f"""            - name: Land{i}
              rect: {{size: [96, 96]}}
              components: {{Image: {{sprite: hub/pathway/map_{i}, preserveAspect: true, raycastTarget: false}}}}
""" for i in range(1, 6))
    stops = "".join(f"""            - name: Stop{i}
              rect: {{anchoredPosition: [{map_stop(i)[0]}, {-map_stop(i)[1]}], size: [150, 150]}}
              components:
                Image: {{sprite: hub/pathway/map_{i}, preserveAspect: true}}
                Button: {{onClick: [{{target: /UI/Map, action: UE_OnIndicatorClick, value: {i - 1}}}]}}
              children:
                - name: Here
                  rect: {{anchoredPosition: [0, 92], size: [70, 70]}}
                  components:
                    Image: {{sprite: common/shape/gold_star, preserveAspect: true, raycastTarget: false}}
                    Sway: {{m_bob: [0, 6], m_period: 1.4}}
""" for i in range(1, 6))
    small_list = ", ".join(f"Small/Land{i}" for i in range(1, 6))
    big_list = ", ".join(f"/UI/BigMap/Stops/Stop{i}/Here" for i in range(1, 6))
    voices = ", ".join(f"vo/pathway_land_{i}" for i in range(1, 6))
    return f"""    - name: Dimmer
      active: false
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
      components:
        Image: {{color: "#2b2350"}}
        CanvasGroup: {{}}
        # A tap anywhere on the dimmer closes the map; the dimmer itself neither squashes nor darkens under it.
        Button: {{m_transition: None, m_squash: 1, onClick: [{{target: /UI/Map, action: UE_OnModalClick}}]}}
    - name: BigMap
      active: false
      rect: {{size: [{MAP[0]}, {MAP[1]}]}}
      components:
        Image: {{sprite: hub/pathway/map}}
        CanvasGroup: {{}}
      children:
        - name: Stops
          rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          children:
{stops}    - name: Map
      template: common/round_button
      rect: {{anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], anchoredPosition: [-22, -22], size: [112, 112]}}
      components:
        Image: {{sprite: common/button/white}}
        Button: {{onClick: [{{action: UE_OnMapClick}}]}}
        # The whole button fades away while the big map is open, and comes back when it closes.
        CanvasGroup: {{}}
        PathwayMiniMap:
          _modal: /UI/Dimmer
          _modalAlpha: 0.55
          _mapSmall: .
          _mapBig: /UI/BigMap
          _indicatorsSmall: [{small_list}]
          _indicatorsBig: [{big_list}]
          _vo: [{voices}]
          _btnTap: audio/tap
          bigMapStartingScale: 0.3
          bigMapFinalScale: 1
      children:
        - name: Icon
          active: false
        - name: Small
          rect: {{size: [96, 96]}}
          children:
{small}"""


# Each land's stops, in the order the path meets them: its new friends first, then the step lists that each kind of
# activity writes for the land.
STEPS = {n: ["activities/tracing/step_meet_{n}"] for n in range(1, 6)}
STEPS[1] += ["hub/media/step_media_1", "hub/pathway/level_01/step_quiz"]
for n in range(2, 6):
    STEPS[n] += ["hub/media/step_media_{n}", "activities/quiz/records/step_quiz_{n}"]
STEPS = {n: steps + ["activities/counting/records/step_counting_{n}"] for n, steps in STEPS.items()}
STEPS = {n: steps + ["activities/rides/records/step_rides_{n}"] for n, steps in STEPS.items()}


def scene(number, land, points, right):
    folder = f"level_{number:02}"
    tiles = range(int(LEFT * 100 // TILE) - 1, int(right * 100 // TILE) + 2)

    def layer(name, picture, y, order, follow):
        copies = "".join(f"""        - name: {name}{i}
          position: [{i * TILE / 100 + TILE / 200}, {y}, 0]
          components: {{SpriteRenderer: {{sprite: hub/pathway/{folder}/{picture}, sortingOrder: {order}}}}}
""" for i in tiles)
        return f"""    - name: {name}
      components: {{PathwayParallax: {{m_camera: /Main Camera, m_follow: {follow}}}}}
      children:
{copies}"""

    point_text = ", ".join(f"[{x}, {y}]" for x, y in points)
    steps = "[" + ", ".join(step.format(n=number) for step in STEPS[number]) + "]"
    light = "common/prop/sun" if land["light"] == "sun" else "hub/pathway/moon"
    write(f"{folder}/hub_pathway_menu_{number:02}.scene.yaml", f"""# Made by lands.gen.py. Pathway land {number}, the {land["name"]}: a path that winds to the right, the level's
# activities along it, the way back to the menu and the sticker book.
- name: Main Camera
  position: [0, 0, -10]
  components:
    Camera: {{orthographic: true, orthographicSize: 3.6, backgroundColor: "{land["sky"][1]}"}}
    PathwayPanAndZoom: {{m_damping: 3.5}}
- name: Land
  children:
    - name: Sky
      components: {{PathwayParallax: {{m_camera: /Main Camera, m_follow: 1}}}}
      children:
        - name: Sky
          scale: [1.4, 1.1, 1]
          components: {{SpriteRenderer: {{sprite: hub/pathway/{folder}/sky, sortingOrder: -100}}}}
        - name: Sun
          position: [2.3, 2.55, 0]
          scale: 0.55
          components:
            SpriteRenderer: {{sprite: {light}, sortingOrder: -95}}
            Sway: {{m_rock: 4, m_breathe: [0.03, 0.03], m_period: 5}}
{layer("Far", "far_hills", -3.0, -80, 0.75)}{layer("Middle", "middle_hills", -3.1, -70, 0.45)}{layer("Lawn", "lawn", -3.8, -60, 0)}    # The clouds drift across the whole sky, so they keep below the buttons in its corners, the white map above all.
    - name: Clouds
      components: {{PathwayParallax: {{m_camera: /Main Camera, m_follow: 0.85}}}}
      children:
        - name: Cloud1
          position: [-3, 1.55, 0]
          scale: 0.7
          components:
            SpriteRenderer: {{sprite: common/prop/cloud_1, sortingOrder: -88}}
            Sway: {{m_drift: 0.15, m_wrap: 14, m_bob: [0, 0.05], m_period: 7}}
        - name: Cloud2
          position: [4, 1.7, 0]
          scale: 0.55
          components:
            SpriteRenderer: {{sprite: common/prop/cloud_2, sortingOrder: -88}}
            Sway: {{m_drift: 0.1, m_wrap: 14, m_bob: [0, 0.04], m_period: 8}}
    - name: Path
      position: [{LEFT}, {PATH_BOTTOM}, 0]
      components: {{SpriteRenderer: {{sprite: hub/pathway/{folder}/path, sortingOrder: -50}}}}
    - name: Butterfly
      position: [2.5, 1.0, 0]
      scale: 0.6
      components:
        SpriteRenderer: {{sprite: {FLIERS[land["props"]]}, sortingOrder: -40}}
        Sway: {{m_bob: [0.6, 0.25], m_rock: 12, m_period: 5}}
- name: Arrow
  template: hub/pathway/ArrowSign
- name: Route
  components:
    PathwayPath: {{m_points: [{point_text}]}}
- name: Zone
  components:
    LevelZone:
      _activitySteps: {steps}
      _path: /Route
      _pathOffset: {PATH_OFFSET}
      _pathSpacing: {PATH_SPACING}
      _pathwayButtonManager:
        _activityButtonPrefab: hub/pathway/ActivityButton
        _activityLCButtonPrefab: hub/pathway/ActivityButtonCharacter
        _btnHolder: /Zone/Buttons
        _levelColor: {land["colour"]}
  children:
    - name: Buttons
- name: Pathway
  components:
    StateMachine: {{m_defaultState: Setup}}
    PathwayStateManager:
      _level: {number}
      _camera: /Main Camera
      _panAndZoom: /Main Camera
      _levelZone: /Zone
      _miniMap: /UI/Map
      _arrowBtn: /Arrow
      _arrowBtnTargetLevel: {number % 5}
      _backBtn: /UI/Back
      _stickerButton: /UI/StickerBook
      _music: {land["tune"]}
  children:
    - name: Setup
      components: {{PathwayState_Setup: {{_voIntro: [vo/pathway_intro]}}}}
    - name: Unlock_Activity
      active: false
      components:
        PathwayState_UnlockActivity:
          _sfxActivityCompleted: audio/chime
          _sfxActivityUnlocked: audio/sparkle
          _voUnlockedSticker: vo/pathway_new_sticker
          _voPositive: hub/pathway/praise
          _voLevelComplete: vo/pathway_level_complete
          _voGameComplete: vo/pathway_game_complete
          _rewardParticlesPrefab: hub/pathway/Star
    - name: Unlock_Character
      active: false
    - name: User_Control
      active: false
      components: {{PathwayState_UserControl: {{}}}}
    - name: Video_Player
      active: false
      components: {{PathwayState_VideoPlayer: {{_videoPlayer: /Media}}}}
- name: Media
  template: hub/media/VideoPlayer
- name: UI
  rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
  components:
    Canvas: {{mode: Screen, sortingOrder: 50, referenceSize: [1280, 720], match: 0.5}}
  children:
    - name: Back
      template: common/round_button
      rect: {{anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [22, -22], size: [104, 104]}}
      components:
        Image: {{sprite: common/button/coral}}
        Button: {{onClick: [{{target: /Pathway, action: UE_BackToMenu}}]}}
      children:
        - name: Icon
          rect: {{size: [88, 88]}}
          components: {{Image: {{sprite: common/icon/back}}}}
    # As far from the edge as the other corner buttons; an earned star flies to (0.95, 0.12) of the view, on it.
    - name: StickerBook
      template: common/round_button
      rect: {{anchorMin: [1, 0], anchorMax: [1, 0], anchoredPosition: [-78, 86], size: [112, 112]}}
      components:
        Image: {{sprite: common/button/sun}}
        Button: {{onClick: [{{action: UE_OpenStickerBook}}]}}
        StickerBookBtn: {{_particles: Sparkles}}
      children:
        - name: Icon
          rect: {{size: [94, 94]}}
          components: {{Image: {{sprite: common/icon/book}}}}
        - name: Sparkles
          rect: {{size: [10, 10]}}
          components:
            RewardBurst: {{m_sprites: [common/particle/star, common/particle/sparkle], m_colors: [sun, white],
                          m_burst: 20, m_rate: 6, m_distance: [60, 150], m_spread: 180}}
{map_ui(number)}""")


for number, land in enumerate(LANDS, start=1):
    folder = f"level_{number:02}"
    right = right_edge(number)
    points = route(right)
    scenery(land, folder)
    path_picture(land, folder, points, right)
    scene(number, land, points, right)
for number, land in enumerate(LANDS, start=1):
    save_centred(f"map_{number}", 170, 170, medallion(land))
save("map", *MAP, map_panel(), detail=1)
save_centred("gull", 90, 76, at(0, 4, bird(WHITE)))
save_centred("bird", 90, 76, at(0, 4, bird("#f2545f")))
save_centred("firefly", 70, 70, firefly())
save_centred("moon", 140, 140, glow(0, 0, 66, "#fff3b0", strength=0.6), circle(0, 0, 44, "#fff3b0"),
             circle(16, -10, 40, "#3c3380"), sparkle(-40, -40, 10))
