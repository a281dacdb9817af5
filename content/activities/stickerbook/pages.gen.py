"""The album's pages: one for each level's friends, in rows read like a line of text, all in view, the
first with the seasonal stickers beneath; and a friend's own page, with their numeral in a balloon and a place for
each of their three stickers. The names the book asks for them by are written beside them."""
from kit import write

PAGES = "Assets/_App/App Sections/Games/StickerbookActivity/Prefabs/"
HERE = "activities/stickerbook/"
ARROW = """  - name: {name}
    template: common/round_button
    rect: {{anchorMin: [{x}, 0.5], anchorMax: [{x}, 0.5], pivot: [{x}, 0.5], anchoredPosition: [{dx}, {dy}], size: [90, 90]}}
    components:
      Image: {{sprite: common/button/blue}}
      StickerbookScrollViewButton: {{m_scrollRect: Scroll, m_direction: {direction}, m_sfxClick: audio/whoosh_up}}
    children:
      - {{name: Icon, rect: {{size: [76, 76]}}, components: {{Image: {{sprite: common/icon/{icon}}}}}}}
"""
SEASON = """  - name: Seasonal
    rect: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0], anchoredPosition: [0, 10], size: [420, 170]}
    components:
      StickerbookPageSpecial: {_halloween21: Halloween/Sticker, _halloween21Unlocked: Halloween/Shine,
                               _xmas21: Christmas/Sticker, _xmas21Unlocked: Christmas/Shine}
    children:
"""
SEASON_SLOT = """      - name: {name}
        rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [{x}, 0], size: [160, 160]}}
        components:
          Image: {{sprite: activities/stickerbook/album/slot}}
        children:
          - name: Shine
            active: false
            rect: {{size: [230, 230]}}
            components:
              Image: {{sprite: activities/stickerbook/album/shine, raycastTarget: false}}
              DisplayObject: {{}}
              Sway: {{m_spin: 12}}
          - name: Empty
            rect: {{size: [120, 120]}}
            components:
              Image: {{sprite: activities/stickerbook/album/{key}_empty, raycastTarget: false}}
          - name: Sticker
            active: false
            rect: {{size: [138, 138]}}
            components:
              Image: {{sprite: {sticker}, raycastTarget: false, preserveAspect: true}}
              DisplayObject: {{}}
"""


def main_page(level):
    seasonal = level == 1
    bottom = 190 if seasonal else 20
    text = f"""# The page of the friends of level {level}.
name: Level{level}
rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
components:
  StickerbookPageZivavevuvi: {{m_level: Level{level}, m_contentTransform: Scroll/Content, m_stickerPrefab: {HERE}tile,
                              m_sfxClickAssetReference: audio/pop, m_sfxNewAssetReference: audio/sparkle,
                              m_voHelpTapOnATallycube: vo/stickerbook_help}}
children:
  - name: Scroll
    rect: {{anchorMin: [0, 0], anchorMax: [1, 1], anchoredPosition: [0, {(bottom - 20) / 2}], sizeDelta: [-8, {-20 - bottom}]}}
    components:
      Image: {{sprite: common/shape/square, color: "#ffffff00"}}
      RectMask2D: {{}}
      ScrollRect: {{m_content: Scroll/Content, m_horizontal: true, m_vertical: false}}
    children:
      - name: Content
        rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], pivot: [0.5, 0.5], size: [0, 332]}}
        components:
          # two rows where they fit; the page takes more rows, or smaller tiles, so that every column is in view
          GridLayoutGroup: {{cellSize: [160, 160], spacing: [10, 10], constraint: FixedRowCount, constraintCount: 2,
                            startAxis: Horizontal, childAlignment: MiddleCenter}}
          ContentSizeFitter: {{horizontalFit: PreferredSize, verticalFit: PreferredSize}}
"""
    text += ARROW.format(name="Left", x=0, dx=-2, dy=(bottom - 20) / 2, direction="Left", icon="previous")
    text += ARROW.format(name="Right", x=1, dx=2, dy=(bottom - 20) / 2, direction="Right", icon="next")
    if seasonal:
        text += SEASON + SEASON_SLOT.format(name="Halloween", x=-100, key="halloween21",
                                                 sticker="activities/events/halloween/sticker") + \
            SEASON_SLOT.format(name="Christmas", x=100, key="xmas21", sticker="activities/events/xmas/sticker")
    write(f"page_level{level}.template.yaml", text)


STICKER_SLOT = """      - name: Sticker{index}
        rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [{x}, {y}], size: [272, 272]}}
        rotation: {tilt}
        components:
          Image: {{sprite: activities/stickerbook/album/slot}}
          StickerbookStickerButton: {{m_outlineImage: Picture, m_newStar: NewStar, m_sfxClick: audio/pop}}
        children:
          - name: Picture
            rect: {{size: [262, 262]}}
            components:
              Image: {{preserveAspect: true, raycastTarget: false}}
              OutlineImage: {{}}
          - name: NewStar
            active: false
            rect: {{anchorMin: [1, 1], anchorMax: [1, 1], anchoredPosition: [-16, -16], size: [80, 80]}}
            components:
              Image: {{sprite: common/shape/gold_star, raycastTarget: false}}
"""


def layout(places):
    slots = "".join(STICKER_SLOT.format(index=i, x=x, y=y, tilt=tilt) for i, (x, y, tilt) in enumerate(places))
    names = ", ".join(f"Sticker{i}" for i in range(len(places)))
    text = f"""# A friend's own page with {len(places)} stickers: the friend's numeral on a balloon, and the stickers around it.
name: Layout{len(places)}
rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
components:
  StickerbookPageStickers: {{m_sfxNewAssetReference: audio/sparkle, m_sfxClickAssetReference: audio/pop,
                            m_voThisIsTallycubeAssetReference: vo/stickerbook_this_is, m_balloonButton: Balloon,
                            m_buttons: [{names}], m_spread: Spread}}
children:
  # drawn for a page of 1280x720 and shrunk as a whole where the page is narrower, so that the balloon keeps clear of
  # the rings and the stickers of the page's edge
  - name: Spread
    rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], size: [{SPREAD[0]}, {SPREAD[1]}]}}
    children:
      - name: Balloon
        rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [-290, 18], size: [220, 326]}}
        components:
          StickerbookBalloonButton: {{m_container: Balloon/Body, m_balloonImages: [Balloon/Body/Shadow, Balloon/Body/Numeral]}}
        children:
          - name: Body
            rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
            components:
              Image: {{sprite: activities/stickerbook/album/balloon, preserveAspect: true, raycastTarget: false}}
              Sway: {{m_bob: [0, 6], m_rock: 3, m_period: 3.2}}
            children:
              - name: Shadow
                rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [4, 55], size: [150, 132]}}
                components:
                  Image: {{preserveAspect: true, raycastTarget: false, color: "#2b235040"}}
              - name: Numeral
                rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [0, 60], size: [150, 132]}}
                components:
                  Image: {{preserveAspect: true, raycastTarget: false}}
{slots}"""
    write(f"layout_{len(places)}.template.yaml", text)


for level in range(1, 6):
    main_page(level)
# the stickers stand around the balloon: two above, one below between them, each as large as the page allows, so
# that a tall friend's numeral can still be read at the cube size its three stickers share
# the box that holds them all, tilted corners too, with the balloon as far left as the stickers reach right
SPREAD = (830, 590)
layout([(-30, 138, 4), (254, 130, -5), (112, -138, 3)])
aliases = [f'"{PAGES}Pages/StickerbookPage - Level{level}.prefab": {HERE}page_level{level}' for level in range(1, 6)]
aliases.append(f'"{PAGES}Layouts/StickerbookPage - layout - 3.prefab": {HERE}layout_3')
write("pages.aliases.yaml", "# The names the album asks for its pages by.\n" + "\n".join(aliases) + "\n")
