"""The birth-year gate's window: a dimmed screen, a cream card, four digit boxes and a keypad of ten round keys.

Written as a template, since its ten keys and four boxes differ only in their number and place."""
from kit import write

KEY = 104      # canvas units across a key
GAP = 22


def key(digit, x, y):
    return f"""          - name: Key{digit}
            template: common/round_button
            rect: {{anchoredPosition: [{x}, {y}], size: [{KEY}, {KEY}]}}
            components:
              Image: {{sprite: common/button/white}}
              Button: {{onClick: [{{target: /ParentGate/Window, action: OnClickNumber, value: {digit}}}]}}
            children:
              - name: Icon
                components: {{Image: {{color: "#ffffff00"}}}}
              - name: Digit
                rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0], anchoredPosition: [0, 4]}}
                components:
                  Text: {{text: "{digit}", color: ink, raycastTarget: false, style: {{font: font/andika, fontSize: 58, alignment: MiddleCenter}}}}
"""


def box(index, x):
    return f"""          - name: Box{index}
            rect: {{anchoredPosition: [{x}, 0], size: [112, 128]}}
            components:
              Image: {{sprite: common/tile/white, type: Sliced}}
              Button: {{onClick: [{{target: /ParentGate/Window, action: OnClickTextBox, value: {index}}}]}}
            children:
              - name: Digit
                rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0], anchoredPosition: [0, 6]}}
                components:
                  Text: {{text: "_", color: ink, raycastTarget: false, style: {{font: font/andika, fontSize: 76, alignment: MiddleCenter}}}}
"""


keys = []
for row, digits in enumerate(((1, 2, 3, 4, 5), (6, 7, 8, 9, 0))):
    for column, digit in enumerate(digits):
        keys.append(key(digit, (column - 2) * (KEY + GAP), -70 - row * (KEY + GAP)))
boxes = [box(i, int((i - 1.5) * 132)) for i in range(4)]

write("ParentGate.template.yaml", f"""# Made by gate.gen.py. The birth-year gate over everything: a grown-up types the year they were born.
name: ParentGate
rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
components:
  Canvas: {{mode: Screen, sortingOrder: 500, referenceSize: [1280, 720], match: 1}}
children:
  - name: Blocker
    rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
    components:
      Image: {{color: "#2b2350a8"}}
  - name: Window
    active: false
    rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], size: [800, 600]}}
    components:
      Image: {{sprite: common/panel/cream, type: Sliced}}
      UIWindow: {{}}
      ParentGate2:
        textBoxes: [Boxes/Box0/Digit, Boxes/Box1/Digit, Boxes/Box2/Digit, Boxes/Box3/Digit]
        _shakeTarget: Boxes
        _shakePower: 26
        _voAskGrownup: vo/gates_ask_grownup
        _prompt: Prompt
        _promptKey: gates_birth_year
        _sfxTap: audio/tap
    children:
      - name: Badge
        rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -6], size: [116, 116]}}
        components:
          Image: {{sprite: common/button/violet, preserveAspect: true, raycastTarget: false}}
        children:
          - name: Icon
            rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], size: [96, 96]}}
            components:
              Image: {{sprite: common/icon/grownups, preserveAspect: true, raycastTarget: false}}
      - name: Prompt
        rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -104], size: [600, 90]}}
        components:
          Text: {{text: "", color: ink, raycastTarget: false, style: {{font: font/andika, fontSize: 34, alignment: MiddleCenter}}}}
      - name: Boxes
        rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [0, 66], size: [560, 130]}}
        children:
{"".join(boxes)}      - name: Keys
        rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [0, -16], size: [640, 260]}}
        children:
{"".join(keys)}      - name: Close
        template: common/round_button
        rect: {{anchorMin: [1, 1], anchorMax: [1, 1], anchoredPosition: [-34, -34], size: [96, 96]}}
        components:
          Image: {{sprite: common/button/coral}}
          Button: {{onClick: [{{target: /ParentGate/Window, action: OnClickClose}}]}}
        children:
          - name: Icon
            rect: {{size: [80, 80]}}
            components: {{Image: {{sprite: common/icon/cross}}}}
""")
