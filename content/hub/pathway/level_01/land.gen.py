"""The first pathway land, a sunny meadow: sky, far and middle hills, the lawn and a winding sandy path, and the
level's scene, written here so that the path the buttons follow is the path that is drawn."""
import math

from kit import *
from scenery import *

TILE, H = 1800, 720          # pixels of one stretch of scenery; 100 pixels are a world unit
LEFT, RIGHT = -9.0, 45.0     # world units the land covers
PATH_TOP, PATH_BOTTOM = 0.9, -3.6


def route():
    """The path's points, world units: it wanders up and down as it goes right."""
    points = []
    x = LEFT + 2
    i = 0
    while x <= RIGHT - 2:
        points.append((round(x, 2), round(-1.7 + 0.6 * math.sin(i * 1.1), 2)))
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


def path_picture(points):
    width = int((RIGHT - LEFT) * 100)
    height = int((PATH_TOP - PATH_BOTTOM) * 100)
    line = catmull(points)
    d = "M" + "L".join(f"{(x - LEFT) * 100:.1f} {(PATH_TOP - y) * 100:.1f}" for x, y in line)
    stones = []
    for i, (x, y) in enumerate(line[::5]):
        side = 1 if i % 2 else -1
        stones.append(ellipse((x - LEFT) * 100 + 14 * side, (PATH_TOP - y) * 100 + 8 * side, 9, 5, "#e9c98f", opacity=0.8))
    save("path", width, height,
         stroke(d, "#3fae4f", 150, opacity=0.35),
         stroke(d, "#d9a860", 124),
         stroke(d, "#f6dca4", 104),
         stroke(d, "#fbe9c2", 60, opacity=0.6),
         stones, pivot=(0, 0), detail=0.75)


def scenery():
    save("sky", TILE, H, sky(TILE, H, "#4fb3f6", "#8fd3ff", "#d9f3ff"), detail=0.5)
    far = skyline(TILE, 90, 34, seed=11, waves=3)
    save("far_hills", TILE, 480, hills(TILE, 480, far, "#b4e6a8", "#cdeec0", rim=4), pivot=(0.5, 0), detail=0.5)
    middle = skyline(TILE, 200, 40, seed=5, waves=3)
    spots = [(150, 0.56, LEAF), (520, 0.48, PINK), (880, 0.52, LEAF), (1260, 0.46, LEAF), (1620, 0.54, PINK)]
    save("middle_hills", TILE, 440, hills(TILE, 440, middle, "#86d676", "#62c262"),
         [at(x, middle(x) + 14, tree(colour), scale=s) for x, s, colour in spots], pivot=(0.5, 0), detail=0.6)
    near = skyline(TILE, 40, 14, seed=8, waves=2)
    save("lawn", TILE, 400, hills(TILE, 400, near, "#5fcb5c", "#3fae4f", rim=8), lawn(3, 0, 60, TILE, 395, density=1.2),
         pivot=(0.5, 0), detail=0.6)


def thumbnails():
    frame = lambda colour, *inside: [rect(0, 0, 264, 194, colour, 26), clip(rect(0, 0, 264, 194, None, 26), *inside)]
    save("thumb_song", 264, 194, frame("#9b6bf2", at(80, 120, toy_cube(80, ORANGE, smiling=True)),
                                       at(180, 112, toy_cube(70, TEAL, smiling=True)),
                                       at(132, 48, glyph_note(), scale=1)), detail=1.5)
    save("thumb_video", 264, 194, frame("#3aa0f0", sky(264, 194, "#4fb3f6", "#8fd3ff", "#d9f3ff"),
                                        at(0, 150, hills(264, 44, skyline(264, 10, 6, seed=2, waves=1), "#5fcb5c", "#3fae4f")),
                                        at(200, 46, sun(28, smiling=True)), at(96, 126, toy_cube(76, CORAL, smiling=True))),
         detail=1.5)


def glyph_note():
    return [circle(-18, 20, 12, WHITE), circle(22, 12, 12, WHITE), rect(-8, -30, 6, 50, WHITE), rect(32, -38, 6, 50, WHITE),
            path("M-8 -30L38 -38L38 -26L-8 -18Z", WHITE)]


def scene(points):
    tiles = range(int(LEFT * 100 // TILE) - 1, int(RIGHT * 100 // TILE) + 2)

    def layer(name, picture, y, order, follow):
        copies = "".join(f"""        - name: {name}{i}
          position: [{i * TILE / 100 + TILE / 200}, {y}, 0]
          components: {{SpriteRenderer: {{sprite: hub/pathway/level_01/{picture}, sortingOrder: {order}}}}}
""" for i in tiles)
        return f"""    - name: {name}
      components: {{PathwayParallax: {{m_camera: /Main Camera, m_follow: {follow}}}}}
      children:
{copies}"""

    point_text = ", ".join(f"[{x}, {y}]" for x, y in points)
    write("hub_pathway_menu_01.scene.yaml", f"""# Made by land.gen.py. The first pathway land: a sunny meadow with a sandy path that winds to the right,
# the level's activities along it, the way back to the menu and the sticker book.
- name: Main Camera
  position: [0, 0, -10]
  components:
    Camera: {{orthographic: true, orthographicSize: 3.6, backgroundColor: "#8fd3ff"}}
    PathwayPanAndZoom: {{m_damping: 3.5}}
- name: Land
  children:
    - name: Sky
      components: {{PathwayParallax: {{m_camera: /Main Camera, m_follow: 1}}}}
      children:
        - name: Sky
          scale: [1.4, 1.1, 1]
          components: {{SpriteRenderer: {{sprite: hub/pathway/level_01/sky, sortingOrder: -100}}}}
        - name: Sun
          position: [3.5, 2.6, 0]
          scale: 0.55
          components:
            SpriteRenderer: {{sprite: common/prop/sun, sortingOrder: -95}}
            Sway: {{m_rock: 4, m_breathe: [0.03, 0.03], m_period: 5}}
{layer("Far", "far_hills", -3.0, -80, 0.75)}{layer("Middle", "middle_hills", -3.1, -70, 0.45)}{layer("Lawn", "lawn", -3.8, -60, 0)}    - name: Clouds
      components: {{PathwayParallax: {{m_camera: /Main Camera, m_follow: 0.85}}}}
      children:
        - name: Cloud1
          position: [-3, 2.5, 0]
          scale: 0.7
          components:
            SpriteRenderer: {{sprite: common/prop/cloud_1, sortingOrder: -88}}
            Sway: {{m_drift: 0.15, m_wrap: 14, m_bob: [0, 0.05], m_period: 7}}
        - name: Cloud2
          position: [4, 2.9, 0]
          scale: 0.55
          components:
            SpriteRenderer: {{sprite: common/prop/cloud_2, sortingOrder: -88}}
            Sway: {{m_drift: 0.1, m_wrap: 14, m_bob: [0, 0.04], m_period: 8}}
    - name: Path
      position: [{LEFT}, {PATH_BOTTOM}, 0]
      components: {{SpriteRenderer: {{sprite: hub/pathway/level_01/path, sortingOrder: -50}}}}
    - name: Butterfly
      position: [2.5, 1.0, 0]
      scale: 0.6
      components:
        SpriteRenderer: {{sprite: common/prop/butterfly, sortingOrder: -40}}
        Sway: {{m_bob: [0.6, 0.25], m_rock: 12, m_period: 5}}
- name: Route
  components:
    PathwayPath: {{m_points: [{point_text}]}}
- name: Zone
  components:
    LevelZone:
      _activitySteps: [hub/pathway/level_01/step_1, hub/pathway/level_01/step_quiz]
      _path: /Route
      _pathOffset: 4.2
      _pathSpacing: 2.7
      _pathwayButtonManager:
        _activityButtonPrefab: hub/pathway/ActivityButton
        _btnHolder: /Zone/Buttons
        _levelColor: orange
  children:
    - name: Buttons
- name: Pathway
  components:
    StateMachine: {{m_defaultState: Setup}}
    PathwayStateManager:
      _level: 1
      _camera: /Main Camera
      _panAndZoom: /Main Camera
      _levelZone: /Zone
      _backBtn: /UI/Back
      _stickerButton: /UI/StickerBook
      _music: audio/music_pathway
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
      components: {{PathwayState_VideoPlayer: {{}}}}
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
    - name: StickerBook
      template: common/round_button
      rect: {{anchorMin: [1, 0], anchorMax: [1, 0], anchoredPosition: [-64, 88], size: [112, 112]}}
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
""")


points = route()
scenery()
path_picture(points)
thumbnails()
scene(points)
