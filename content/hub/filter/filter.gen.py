"""The filter menu: the meadow of the main menu behind one scrolling page of thumbnails, in a band for each level that
shows a glimpse of its pathway land in paler colours (with its level's dots) and one for specials; the four menus'
lists of records; the band and thumbnail templates; and the scene."""
from kit import *
from lands import LANDS as SETTINGS
from scenery import *

LANDS = [ORANGE, BLUE, GREEN, TEAL, VIOLET]
DOTS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]}

# The records of each menu, by level (1 to 5) and specials. A new game, song or video joins its menu here.
QUIZZES = {1: ["hub/pathway/level_01/quiz_adding_1", "hub/pathway/level_01/quiz_pictures_1", "hub/pathway/level_01/quiz_numbers_1"],
           2: ["activities/quiz/records/quiz_bonds_2", "activities/quiz/records/quiz_more_fewer_2", "activities/quiz/records/quiz_pictures_2"],
           3: ["activities/quiz/records/quiz_teens_3", "activities/quiz/records/quiz_twos_3", "activities/quiz/records/quiz_doubles_3"],
           4: ["activities/quiz/records/quiz_fives_4", "activities/quiz/records/quiz_tens_4", "activities/quiz/records/quiz_tens_ones_4"],
           5: ["activities/quiz/records/quiz_tens_100_5", "activities/quiz/records/quiz_compare_5", "activities/quiz/records/quiz_squares_5"]}
COUNTING = {1: ["activities/counting/records/counting_beds_1", "activities/counting/records/counting_beds_more_1",
                "activities/counting/records/counting_bus_1"],
            2: ["activities/counting/records/counting_beds_2", "activities/counting/records/counting_bus_2",
                "activities/counting/records/counting_bus_more_2"],
            3: ["activities/counting/records/counting_beds_teens_3", "activities/counting/records/counting_beds_twos_3",
                "activities/counting/records/counting_bus_twos_3"],
            4: ["activities/counting/records/counting_beds_fives_4", "activities/counting/records/counting_beds_tens_4",
                "activities/counting/records/counting_bus_fives_4"],
            5: ["activities/counting/records/counting_beds_tens_5", "activities/counting/records/counting_bus_fives_5",
                "activities/counting/records/counting_bus_tens_5"]}
FRIENDS = {1: range(1, 6), 2: range(6, 11), 3: range(11, 21), 4: [*range(21, 33), 35, 36, 40, 45, 49, 50],
           5: [55, 60, 64, 70, 80, 81, 90, 100]}
SONGS = {level: [f"hub/media/song_{level}"] for level in range(1, 6)}
VIDEOS = {level: [f"hub/media/video_{level}"] for level in range(1, 6)}
RIDES = {1: ["car_dice_1", "boat_dotlings_1", "saucer_fingers_1"], 2: ["boat_domino_2", "saucer_buttons_2", "car_ladybirds_2"],
         3: ["saucer_tenframes_3", "car_dice_3", "boat_fingers_3"], 4: ["car_tenframes_4", "boat_buttons_4", "saucer_domino_4"],
         5: ["boat_ladybirds_5", "saucer_dotlings_5", "car_fingers_5"]}
GAMES = {level: COUNTING[level] + QUIZZES[level] + [f"activities/rides/records/ride_{ride}" for ride in RIDES[level]]
         + [f"activities/tracing/meet_{n}" for n in FRIENDS[level]] for level in range(1, 6)}
NEW = {level: SONGS.get(level, []) + VIDEOS.get(level, []) + COUNTING[level][-1:] + QUIZZES[level][-1:]
       for level in range(1, 6)}
MENUS = dict(games=GAMES, songs=SONGS, videos=VIDEOS, new=NEW)


def lists():
    text = "# The records of each menu of the filter menu, in groups by level; specials last.\n"
    for name, levels in MENUS.items():
        text += f"{name}:\n  type: FilterActivityList\n"
        for level in range(1, 6):
            text += f"  _activityList0{level - 1}: [{', '.join(levels.get(level, []))}]\n"
        text += "  _activityList_Specials: []\n"
    write("lists.assets.yaml", text)


def pictures():
    for level in range(1, 6):
        spots = [circle(24 * x, 24 * y + 3, 10, INK, opacity=0.2) for x, y in DOTS[level]] + \
                [circle(24 * x, 24 * y, 10, WHITE) for x, y in DOTS[level]]
        save_centred(f"badge/level_{level}", 128, 128, spots)
    save_centred("badge/special", 128, 128, at(0, 3, star(30, INK), opacity=0.2), star(30, WHITE))
    # a band's backing: cream inside a white rim, and a rim to tint in the level's colour
    save("band/fill", 160, 160, blur(3, rect(8, 14, 144, 140, INK, 40), opacity=0.18), rect(8, 8, 144, 144, CREAM, 40),
         border=(56, 56, 56, 56))
    save("band/rim", 160, 160, rect(10, 10, 140, 140, "none", 36, stroke=WHITE, stroke_width=10), border=(56, 56, 56, 56))
    for level, land in enumerate(SETTINGS, start=1):
        save(f"band/land_{level}", *BAND, band(land), border=BAND_BORDER, detail=1)
    save_centred("badge/disc", 128, 128, circle(0, 4, 56, INK, opacity=0.2), circle(0, 0, 56, WHITE))
    save("thumb/frame", 120, 120, blur(2, rect(6, 10, 108, 104, INK, 26), opacity=0.2), rect(6, 6, 108, 108, WHITE, 26),
         border=(40, 40, 40, 40))


BAND = (400, 300)
BAND_BORDER = (56, 110, 88, 48)  # the hills and ground stay at the bottom whatever the band's height


def band(land):
    """A level's band: its land's sky over far hills, middle hills and ground, paler than the thumbnails on it. Only
    the corners keep their shape when the band stretches, so the props stand there."""
    w, h = BAND
    night = land["props"] == "stars"
    pale = (lambda c: mix(c, WHITE, 0.12)) if night else (lambda c: mix(c, WHITE, 0.4))
    far, middle, near = skyline(w, 200, 8, seed=3, waves=1), skyline(w, 226, 8, seed=7, waves=1), skyline(w, 252, 5, seed=2)
    props = {"trees": at(354, 262, tree(PINK), scale=0.32), "pines": at(356, 262, pine(), scale=0.34),
             "snowy": at(356, 262, pine(snow=True), scale=0.34),
             "shells": at(354, 262, bush("#7cc46b", blossom=PINK), scale=0.36),
             "stars": group(sparkle(352, 34, 9), sparkle(374, 66, 6), sparkle(28, 40, 6))}[land["props"]]
    scene = [sky(w, h, *map(pale, land["sky"])),
             hills(w, h, far, *map(pale, land["far"]), rim=3),
             hills(w, h, middle, *map(pale, land["middle"]), rim=3),
             hills(w, h, near, *map(pale, land["ground"]), rim=4),
             props]
    return [blur(3, rect(8, 14, w - 16, h - 20, INK, 40), opacity=0.18),
            clip(rect(8, 8, w - 16, h - 16, None, 40), scene)]


GROUP = """  - name: {name}
    template: hub/filter/group
    components:
      FilterMenuGroup: {{_color: {colour}}}
    children:
      - {{name: Badge, children: [{{name: Dots, components: {{Image: {{sprite: hub/filter/badge/{badge}}}}}}}]}}
{fill}"""
FILL = """      - {{name: Fill, components: {{Image: {{sprite: hub/filter/band/land_{level}}}}}}}
"""

STATE = """  - name: {name}
    active: false
    components:
      StateFilterMenu: {{_icon: /Screen/Header/Icons/{name}, _activityListAsset: hub/filter/{lists}, _voIntro: vo/filter_{lists},
                        _voDelay: 1}}
"""

ICON = """            - name: {name}
              active: false
              rect: {{size: [96, 96]}}
              components:
                Image: {{sprite: common/icon/{icon}, raycastTarget: false}}
                DisplayObject: {{}}
"""


def scene():
    colours = [c for c in LANDS] + [CORAL]
    names = [f"Group0{level}" for level in range(1, 6)] + ["Specials"]
    badges = [f"level_{level}" for level in range(1, 6)] + ["special"]
    fills = [FILL.format(level=level) for level in range(1, 6)] + [""]
    groups = "".join(GROUP.format(name=n, colour=f'"{c}"', badge=b, fill=f)
                     for n, c, b, f in zip(names, colours, badges, fills))
    groups = "\n".join("        " + line for line in groups.rstrip("\n").split("\n"))
    states = "".join(STATE.format(name=n, lists=l) for n, l in (("Videos", "videos"), ("Songs", "songs"), ("Games", "games"), ("New", "new")))
    icons = "".join(ICON.format(name=n, icon=i) for n, i in (("Videos", "video"), ("Songs", "music"), ("Games", "dice"), ("New", "new")))
    group_refs = ", ".join(f"_group0{level}: /Screen/Scroll/Content/Group0{level}" for level in range(1, 6))
    write("hub_filter_menu.scene.yaml", f"""# Made by filter.gen.py. The filter menu: games, songs, videos or what is new, as thumbnails in bands by level in
# the colours of the pathway's lands, on a page that scrolls up and down over the meadow of the main menu.
- name: Backdrop
  position: [0, 0, -10]
  components:
    Camera: {{orthographic: true, orthographicSize: 3.6, backgroundColor: "#8fd3ff"}}
- name: Land
  children:
    - name: Sky
      components: {{SpriteRenderer: {{sprite: hub/menu/land/sky, sortingOrder: -100}}}}
    - name: FarHills
      position: [0, -1.6, 0]
      components: {{SpriteRenderer: {{sprite: hub/menu/land/far_hills, sortingOrder: -90}}}}
    - name: MiddleHills
      position: [0, -2.6, 0]
      components: {{SpriteRenderer: {{sprite: hub/menu/land/middle_hills, sortingOrder: -80}}}}
    - name: Lawn
      position: [0, -3.6, 0]
      components: {{SpriteRenderer: {{sprite: hub/menu/land/lawn, sortingOrder: -70}}}}
- name: AudioManager
  components:
    AudioManager: {{_audioBus: hub/filter/bus}}
- name: Media
  template: hub/media/VideoPlayer
- name: FilterMenu
  components:
    StateMachine: {{}}
    FilterMenuManager: {{_thumbnailPrefab: hub/filter/thumbnail, _rootTransform: /Screen/Scroll/Content,
                        _groupVerticalLayout: /Screen/Scroll/Content, _loadingPopup: /Screen/Loading,
                        _stateVideo: Videos, _stateSongs: Songs, _stateGames: Games, _stateNew: New,
                        _group_Specials: /Screen/Scroll/Content/Specials, {group_refs},
                        _music: audio/music_menu, _videoPlayer: /Media}}
  children:
{states}- name: Screen
  layer: UI
  rect: {{}}
  components:
    Canvas: {{referenceSize: [1280, 720], match: 1}}
  children:
    - name: Scroll
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], anchoredPosition: [0, -64], sizeDelta: [-80, -128]}}
      components:
        Image: {{sprite: common/shape/square, color: "#ffffff00"}}
        RectMask2D: {{}}
        ScrollRect: {{m_content: /Screen/Scroll/Content, m_horizontal: false, m_vertical: true, m_decelerationRate: 0.2}}
      children:
        - name: Content
          rect: {{anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 0]}}
          components:
            VerticalLayoutGroup: {{spacing: 24, padding: {{left: 0, right: 0, top: 10, bottom: 40}}, childControlWidth: true,
                                  childControlHeight: true, childForceExpandWidth: true, childForceExpandHeight: false}}
          children:
{groups}
    - name: Back
      template: common/round_button
      rect: {{anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [22, -18], size: [104, 104]}}
      components:
        Image: {{sprite: common/button/coral}}
        Button: {{onClick: [{{target: /FilterMenu, action: StopMusic}}, {{target: /FilterMenu, action: OnBackClick}}]}}
      children:
        - {{name: Icon, rect: {{size: [88, 88]}}, components: {{Image: {{sprite: common/icon/back}}}}}}
    - name: Header
      rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [0, -12], size: [112, 112]}}
      components:
        Image: {{sprite: common/button/sun, raycastTarget: false}}
      children:
        - name: Icons
          rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          children:
{icons}    - name: Loading
      rect: {{size: [120, 120]}}
      components:
        Image: {{sprite: common/shape/circle, color: "#ffffffc0", raycastTarget: false}}
      children:
        - name: Wheel
          rect: {{size: [80, 80]}}
          components:
            Image: {{sprite: common/icon/wheel, color: "#3aa0f0", raycastTarget: false}}
            LoadingWheelRotate: {{speed: 1}}
""")
    write("group.template.yaml", """# A level's band of the filter menu: a rim in the level's colour, its badge, and the thumbnails in rows; one or
# two thumbnails alone in a band are shown bigger, with their friends beside them.
name: Group
rect: {}
components:
  LayoutElement: {}
  FilterMenuGroup: {_layoutElement: ., _activityHolder: Holder, _topBorder: Rim, _topBorderFix: Badge, _border: Badge,
                    m_fewCellSize: [312, 228]}
children:
  - name: Fill
    rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
    components:
      Image: {sprite: hub/filter/band/fill, type: Sliced, raycastTarget: false}
  - name: Rim
    rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
    components:
      Image: {sprite: hub/filter/band/rim, type: Sliced, raycastTarget: false}
  - name: Badge
    rect: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [20, -24], size: [104, 104]}
    components:
      Image: {sprite: hub/filter/badge/disc, raycastTarget: false}
    children:
      - name: Dots
        rect: {size: [96, 96]}
        components:
          Image: {raycastTarget: false}
  - name: Holder
    rect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], anchoredPosition: [60, 0], sizeDelta: [-144, 0]}
    components:
      GridLayoutGroup: {cellSize: [208, 152], spacing: [20, 20], padding: {left: 0, right: 0, top: 24, bottom: 24},
                        childAlignment: UpperCenter}
      ContentSizeFitter: {verticalFit: PreferredSize}
""")
    write("thumbnail.template.yaml", """# One game, song or video of the filter menu: its picture in a frame of its level's colour, with a tick once played.
name: Thumbnail
rect: {size: [208, 152]}
components:
  Image: {sprite: hub/filter/thumb/frame, type: Sliced}
  FilterMenuContentButton: {_thumbnailImage: Picture, _changeColorList: [.], _viewed: Viewed, _soundClick: audio/tap,
                            _colours: ["#ff8a3d", "#3aa0f0", "#37c26b", "#22bfa5", "#9b6bf2"], m_cast: Cast}
children:
  # The friends of a song or video, standing on the band's ground on either side of a thumbnail that has its band to
  # itself; a tap on them plays it too.
  - name: Cast
    active: false
    rect: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0], anchoredPosition: [0, -22], size: [780, 250]}
    components:
      Image: {preserveAspect: true}
  - name: Picture
    rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-22, -22]}
    components:
      Image: {preserveAspect: true, raycastTarget: false}
      OutlineImage: {}
  - name: Viewed
    active: false
    rect: {anchorMin: [1, 1], anchorMax: [1, 1], anchoredPosition: [-12, -12], size: [60, 60]}
    components:
      Image: {sprite: common/button/green, raycastTarget: false}
    children:
      - {name: Icon, rect: {size: [48, 48]}, components: {Image: {sprite: common/icon/tick, raycastTarget: false}}}
""")
    write("audio.assets.yaml", "# The menu's own sounds; the audio service of the scene that opened it takes their place when there is one.\nbus: {type: AudioBus}\n")


lists()
pictures()
scene()
