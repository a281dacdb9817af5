"""The grown-ups' section: a calm meadow behind three cream cards (play settings, pages, news and crash reports), the
windows that open over them, the switch pictures, and the older tabbed panel kept as a template.

Written from tables, since the rows of the cards differ only in their words, pictures and handlers."""
from kit import *
from scenery import *

FONT = "font/andika"


# --- pictures -------------------------------------------------------------------------------------------------------

def switch(on):
    colour = GREEN if on else LOCKED
    knob_x = 76 if on else 28
    return (blur(1.5, rect(4, 8, 96, 46, INK, 23), opacity=0.2), rect(4, 4, 96, 46, WHITE, 23),
            rect(9, 9, 86, 36, dark(colour, 0.15), 18), rect(9, 9, 86, 33, colour, 18),
            blur(1.2, circle(knob_x, 30, 17, INK), opacity=0.25), circle(knob_x, 27, 17, WHITE),
            circle(knob_x, 27, 12, "#f3f1fa"))


save("switch_on", 104, 58, *switch(True), detail=3)
save("switch_off", 104, 58, *switch(False), detail=3)


# --- pieces of scene ------------------------------------------------------------------------------------------------

def text(key, size=26, align="MiddleLeft", colour="ink", best=True, extra=""):
    fit = f", bestFit: true, minSize: 13, maxSize: {size}" if best else ""
    return (f"Text: {{text: \"\", color: \"{colour}\", raycastTarget: false, style: {{font: {FONT}, fontSize: {size}, "
            f"alignment: {align}{fit}{extra}}}}}\n"
            f"{' ' * 0}LocalizedText: {{_key: {key}}}")


def indent(block, spaces):
    pad = " " * spaces
    return "".join(pad + line + "\n" if line.strip() else "\n" for line in block.strip("\n").split("\n"))


def components(*lines):
    return "components:\n" + indent("\n".join(lines), 2)


def row_button(name, key, icon, colour, actions, height=58, rect=None, wrap=True):
    """A white tile with a round coloured picture and its words; `actions` are the handlers that its tap calls."""
    calls = ", ".join(f"{{target: {target}, action: {action}}}" for target, action in actions)
    return f"""- name: {name}
  rect: {rect or f"{{size: [360, {height}]}}"}
  {indent(components("Image: {sprite: common/tile/white, type: Sliced}",
                     f"Button: {{onClick: [{{target: /Sounds/Tap, action: UE_Play}}, {calls}]}}"), 2).strip()}
  children:
    - name: Badge
      rect: {{anchorMin: [0, 0.5], anchorMax: [0, 0.5], anchoredPosition: [34, 2], size: [48, 48]}}
      components:
        Image: {{sprite: common/button/{colour}, preserveAspect: true, raycastTarget: false}}
      children:
        - name: Icon
          rect: {{size: [40, 40]}}
          components:
            Image: {{sprite: common/icon/{icon}, preserveAspect: true, raycastTarget: false}}
    - name: Label
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0, 0.5], anchoredPosition: [68, 2], sizeDelta: [-84, -10]}}
{indent(components(text(key, 25, extra="" if wrap else ", wrap: false")), 6)}"""


def switch_row(name, key, handler):
    """A row that is one big switch: a tap anywhere on it turns it over."""
    return f"""- name: {name}
  rect: {{size: [360, 58]}}
  components:
    Image: {{sprite: common/tile/white, type: Sliced}}
    Toggle: {{m_graphic: Switch/On, onValueChanged: [{{target: /Sounds/Tap, action: UE_Play}},
                                                          {{target: /ParentsManager, action: {handler}}}]}}
  children:
    - name: Label
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0, 0.5], anchoredPosition: [20, 2], sizeDelta: [-140, -10]}}
{indent(components(text(key, 25)), 6)}
    - name: Switch
      rect: {{anchorMin: [1, 0.5], anchorMax: [1, 0.5], anchoredPosition: [-62, 1], size: [92, 51]}}
      components:
        Image: {{sprite: hub/parents/switch_off, preserveAspect: true, raycastTarget: false}}
      children:
        - name: On
          rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          components:
            Image: {{sprite: hub/parents/switch_on, preserveAspect: true, raycastTarget: false}}"""


def note(name, key, height=58, size=21, active=True):
    return f"""- name: {name}
  active: {str(active).lower()}
  rect: {{size: [360, {height}]}}
{indent(components(text(key, size, "MiddleLeft", "#4d4675")), 2)}"""


def heading(key):
    return f"""- name: Heading
  rect: {{size: [360, 44]}}
{indent(components(text(key, 30, "MiddleCenter")), 2)}"""


def card(name, anchor_min, anchor_max, rows, extra=""):
    return f"""- name: {name}
  rect: {{anchorMin: [{anchor_min}, 0], anchorMax: [{anchor_max}, 1], sizeDelta: [-18, 0]}}
  components:
    Image: {{sprite: common/panel/cream, type: Sliced}}{extra}
  children:
    - name: Rows
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-40, -34], anchoredPosition: [0, -2]}}
      components:
        VerticalLayoutGroup: {{spacing: 6, childAlignment: UpperCenter, childControlWidth: true, childControlHeight: false,
                              childForceExpandWidth: true, childForceExpandHeight: false}}
      children:
{indent(chr(10).join(rows), 8)}"""


def word_button(name, key, colour, target, action, width=210, x=0, y=0, anchor="[0.5, 0]", label_colour="white"):
    return f"""- name: {name}
  rect: {{anchorMin: {anchor}, anchorMax: {anchor}, anchoredPosition: [{x}, {y}], size: [{width}, 76]}}
  components:
    Image: {{sprite: common/tile/{colour}, type: Sliced}}
    Button: {{onClick: [{{target: /Sounds/Tap, action: UE_Play}}, {{target: {target}, action: {action}}}]}}
  children:
    - name: Label
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-24, -14], anchoredPosition: [0, 3]}}
{indent(components(text(key, 28, "MiddleCenter", label_colour)), 6)}"""


def window(name, size, children, active=False, extra_components=""):
    """A dimmed screen and a cream window that pops in over everything."""
    return f"""- name: {name}
  active: {str(active).lower()}
  rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
  components:
    UIWindow: {{}}{extra_components}
  children:
    - name: Blocker
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [600, 600]}}
      components:
        Image: {{color: "#2b2350a0"}}
    - name: Panel
      rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], size: {size}}}
      components:
        Image: {{sprite: common/panel/cream, type: Sliced}}
      children:
{indent(chr(10).join(children), 8)}"""


def label(name, key, rect, size=30, align="MiddleCenter", best=True):
    return f"""- name: {name}
  rect: {rect}
{indent(components(text(key, size, align, best=best)), 2)}"""


def busy(name):
    return f"""- name: {name}
  active: false
  rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
  components:
    Image: {{sprite: common/panel/cream, type: Sliced}}
  children:
    - name: Wheel
      rect: {{anchoredPosition: [0, 20], size: [120, 120]}}
      components:
        Image: {{sprite: common/button/violet, preserveAspect: true, raycastTarget: false}}
      children:
        - name: Icon
          rect: {{size: [100, 100]}}
          components:
            Image: {{sprite: common/icon/wheel, preserveAspect: true, raycastTarget: false}}
            LoadingWheelRotate: {{speed: 1.5}}
{indent(label("Words", "parents_busy", "{anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], anchoredPosition: [0, 40], sizeDelta: [-60, 60]}"), 4)}"""


def close_button(target, action):
    return f"""- name: Close
  template: common/round_button
  rect: {{anchorMin: [1, 1], anchorMax: [1, 1], anchoredPosition: [-30, -30], size: [92, 92]}}
  components:
    Image: {{sprite: common/button/coral}}
    Button: {{onClick: [{{target: /Sounds/Tap, action: UE_Play}}, {{target: {target}, action: {action}}}]}}
  children:
    - name: Icon
      rect: {{size: [78, 78]}}
      components: {{Image: {{sprite: common/icon/cross}}}}"""


def confirm(name, question, yes, no, busy_name):
    return window(name, "[700, 420]", [
        label("Question", question, "{anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], anchoredPosition: [0, -40], sizeDelta: [-80, 220]}", 30),
        word_button("Yes", "parents_yes", "coral", "/ParentsManager", f"{yes}", 250, -140, 56),
        word_button("No", "parents_no", "white", "/ParentsManager", f"{no}", 250, 140, 56, label_colour="ink"),
        busy(busy_name),
    ])


LANGUAGES = [("en", "English"), ("es", "Español"), ("fr", "Français"), ("pt", "Português"), ("de", "Deutsch"),
             ("ko", "한국어")]


def language_button(index, code, name):
    column, line = index % 3, index // 3
    font = "font/nanum" if code == "ko" else FONT
    return f"""- name: {code}
  rect: {{anchoredPosition: [{(column - 1) * 250}, {40 - line * 110}], size: [230, 92]}}
  components:
    Image: {{sprite: common/tile/white, type: Sliced}}
    Button: {{onClick: [{{target: /Sounds/Tap, action: UE_Play}}, {{target: ., action: UE_Selected}}]}}
    LanguageBtn: {{_code: {code}, _border: Border}}
  children:
    - name: Border
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [14, 14]}}
      components:
        Image: {{sprite: common/panel/outline, type: Sliced, raycastTarget: false}}
    - name: Name
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, -10], anchoredPosition: [0, 3]}}
      components:
        Text: {{text: "{name}", color: ink, raycastTarget: false, style: {{font: {font}, fontSize: 32, alignment: MiddleCenter}}}}"""


PLAY = [
    heading("parents_heading_play"),
    switch_row("Sound", "parents_sound", "UE_SoundSwitched"),
    switch_row("UnlockAll", "parents_unlock_all", "UE_UnlockAllSwitched"),
    note("UnlockNote", "parents_unlock_note", 40, 19),
    row_button("Language", "parents_language", "globe", "blue", [("/ParentsManager", "UE_OpenLanguage")]),
    row_button("Reset", "parents_reset", "undo", "coral", [("/ParentsManager", "UE_ResetProgress")]),
    row_button("ClearCache", "parents_clear_cache", "bin", "orange", [("/ParentsManager", "UE_ClearData")]),
]

PAGES = [
    heading("parents_heading_pages"),
    row_button("About", "parents_about", "info", "violet", [("/ParentsManager", "UE_BtnAbout")]),
    row_button("Credits", "parents_credits", "heart", "pink", [("/ParentsManager", "UE_BtnCredits")]),
    row_button("Privacy", "parents_privacy", "shield", "teal", [("/ParentsManager", "UE_OpenPrivacyPolicy")]),
    row_button("Terms", "parents_terms", "page", "blue", [("/ParentsManager", "UE_OpenTerms")]),
    row_button("Website", "parents_website", "globe", "green", [("/ParentsManager", "UE_BtnBrand")]),
    row_button("MoreApps", "parents_more_apps", "dice", "orange", [("/ParentsManager", "UE_BtnMoreApps")]),
    row_button("Rate", "parents_rate", "star", "sun", [("/ParentsManager", "UE_OpenRate")]),
]

NEWS = [
    heading("parents_heading_news"),
    note("NewsText", "parents_newsletter_text", 48, 20),
    f"""- name: Email
  rect: {{size: [360, 58]}}
  components:
    Image: {{sprite: common/tile/white, type: Sliced}}
    TextField: {{m_textComponent: Typed, m_placeholder: Placeholder, m_characterLimit: 120}}
  children:
    - name: Placeholder
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-36, -10], anchoredPosition: [0, 2]}}
{indent(components(text("parents_newsletter_placeholder", 24, "MiddleLeft", "#8a84ad")), 6)}
    - name: Typed
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-36, -10], anchoredPosition: [0, 2]}}
      components:
        Text: {{text: "", color: ink, raycastTarget: false, style: {{font: {FONT}, fontSize: 24, alignment: MiddleLeft, wrap: false}}}}""",
    row_button("SignUp", "parents_newsletter_sign_up", "mail", "violet", []),
    note("NewsOff", "parents_newsletter_off", 34, 18),
    heading("parents_heading_crash"),
    note("CrashText", "parents_crash_text", 72, 19),
    f"""- name: Answers
  rect: {{size: [360, 58]}}
  components: {{TextSizeGroup: {{}}}}
  children:
{indent(row_button("Agree", "parents_agree", "tick", "green", [("/Screen/Cards/News", "UE_Agree")],
                   rect="{anchorMin: [0, 0], anchorMax: [0.5, 1], pivot: [0, 0.5], sizeDelta: [-5, 0]}", wrap=False), 4)}
{indent(row_button("Decline", "parents_decline", "cross", "coral", [("/Screen/Cards/News", "UE_Decline")],
                   rect="{anchorMin: [0.5, 0], anchorMax: [1, 1], pivot: [1, 0.5], sizeDelta: [-5, 0]}", wrap=False), 4)}""",
    row_button("CrashPrivacy", "parents_privacy", "shield", "teal", [("/Screen/Cards/News", "UE_OpenPrivacy")]),
]

LANGUAGE_WINDOW = window("Languages", "[840, 420]", [
    label("Heading", "parents_language", "{anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], anchoredPosition: [0, -34], sizeDelta: [-220, 70]}", 36),
    "- name: Buttons\n  rect: {anchoredPosition: [0, -40], size: [760, 260]}\n  components:\n"
    "    LanguageSelection: {_languageBtns: [" + ", ".join(c for c, _ in LANGUAGES) + "]}\n"
    "  children:\n" + indent("\n".join(language_button(i, c, n) for i, (c, n) in enumerate(LANGUAGES)), 4),
    close_button("/Screen/Languages", "Close"),
])

# The newsletter and consent controllers sit on the card that holds their controls.
NEWS_CONTROLLERS = """
    NewsletterManager: {_btnNewsletter: Rows/SignUp, _txtNewsletter: Rows/Email, _notConfigured: Rows/NewsOff}
    CrashlyticsManager:
      _parentGate: hub/gates/ParentGate
      _privacyUrl: "page:privacy"
      _autoOn: false
      _browser: /Screen/Browser
      _agreeButton: Rows/Answers/Agree
      _declineButton: Rows/Answers/Decline"""

SCENE = f"""# Made by parents.gen.py. The grown-ups' section: calm cards of settings and pages over a quiet meadow.
- name: Backdrop
  position: [0, 0, -10]
  components:
    Camera: {{orthographic: true, orthographicSize: 3.6, depth: 0, backgroundColor: "#8fd3ff", cullingMask: [Default]}}
- name: Land
  children:
    - name: Sky
      components:
        SpriteRenderer: {{sprite: hub/menu/land/sky, sortingOrder: -100}}
    - name: Cloud
      position: [3.2, 2.7, 0]
      scale: 0.8
      components:
        SpriteRenderer: {{sprite: common/prop/cloud_2, sortingOrder: -85, color: "#ffffffd0"}}
        Sway: {{m_drift: 0.08, m_wrap: 10, m_bob: [0, 0.04], m_period: 9}}
    - name: FarHills
      position: [0, -3.6, 0]
      components:
        SpriteRenderer: {{sprite: hub/menu/land/far_hills, sortingOrder: -80}}
    - name: MiddleHills
      position: [0, -3.6, 0]
      components:
        SpriteRenderer: {{sprite: hub/menu/land/middle_hills, sortingOrder: -70}}
- name: ParentsManager
  components:
    ParentsManager:
      urlAboutTC: "page:about"
      urlCredits: "page:credits"
      urlPrivacyPolicy: "page:privacy"
      urlPrivacyTerms: "page:terms"
      urlPrivacyConditions: "page:terms"
      _rateTitle: parents_rate_title
      _rateDescription: parents_rate_message
      _rateYes: parents_rate_yes
      _ratePostpone: parents_rate_later
      _rateNo: parents_rate_no
      _resetConfirmPopup: /Screen/ResetConfirm
      _resetSpinningModal: /Screen/ResetConfirm/Panel/Busy
      _clearConfirmPopup: /Screen/ClearConfirm
      _clearSpinningModal: /Screen/ClearConfirm/Panel/Busy
      _languagePopup: /Screen/Languages
      _browser: /Screen/Browser
      _rateDialog: /Screen/Rate
      _soundToggle: /Screen/Cards/Play/Rows/Sound
      _unlockAllToggle: /Screen/Cards/Play/Rows/UnlockAll
      _brandButton: /Screen/Cards/Pages/Rows/Website
      _moreAppsButton: /Screen/Cards/Pages/Rows/MoreApps
      _rateButton: /Screen/Cards/Pages/Rows/Rate
      _voLanguage: vo/parents_language_hello
- name: Sounds
  children:
    - name: Tap
      components:
        ColliderButtonSound: {{_sfx: audio/tap}}
- name: Screen
  layer: UI
  rect: {{}}
  components:
    Canvas: {{referenceSize: [1280, 720], match: 1}}
  children:
    - name: Veil
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
      components:
        Image: {{color: "#fff6e055", raycastTarget: false}}
    - name: Back
      template: common/round_button
      rect: {{anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [22, -22], size: [96, 96]}}
      components:
        Image: {{sprite: common/button/blue}}
        Button: {{onClick: [{{target: /Sounds/Tap, action: UE_Play}}, {{target: /ParentsManager, action: UE_BackClick}}]}}
      children:
        - name: Icon
          rect: {{size: [84, 84]}}
          components:
            Image: {{sprite: common/icon/back}}
    - name: Title
      rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [0, -22], size: [640, 96]}}
      components:
        Image: {{sprite: common/panel/pill, type: Sliced}}
      children:
        - name: Badge
          rect: {{anchorMin: [0, 0.5], anchorMax: [0, 0.5], anchoredPosition: [52, 3], size: [72, 72]}}
          components:
            Image: {{sprite: common/button/violet, preserveAspect: true, raycastTarget: false}}
          children:
            - name: Icon
              rect: {{size: [60, 60]}}
              components:
                Image: {{sprite: common/icon/grownups, preserveAspect: true, raycastTarget: false}}
        - name: Words
          rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-200, -16], anchoredPosition: [10, 3]}}
{indent(components(text("parents_title", 44, "MiddleCenter")), 10)}
    - name: Cards
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-36, -158], anchoredPosition: [0, -61]}}
      children:
{indent(card("Play", 0, 1 / 3, PLAY), 8)}
{indent(card("Pages", 1 / 3, 2 / 3, PAGES), 8)}
{indent(card("News", 2 / 3, 1, NEWS, NEWS_CONTROLLERS), 8)}
{indent(confirm("ResetConfirm", "parents_reset_question", "UE_ResetProgressYes", "UE_ResetProgressNo", "Busy"), 4)}
{indent(confirm("ClearConfirm", "parents_clear_question", "UE_ClearDataYes", "UE_ClearDataNo", "Busy"), 4)}
{indent(LANGUAGE_WINDOW, 4)}
    - name: Rate
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
      components:
        RateDialog:
          _window: Window
          _title: Window/Panel/Title
          _message: Window/Panel/Message
          _rateLabel: Window/Panel/RateNow/Label
          _postponeLabel: Window/Panel/Later/Label
          _rejectLabel: Window/Panel/Never/Label
          _rateButton: Window/Panel/RateNow
      children:
{indent(window("Window", "[760, 460]", [
    label("Title", "", "{anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], anchoredPosition: [0, -30], sizeDelta: [-80, 70]}", 38),
    label("Message", "", "{anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], anchoredPosition: [0, -104], sizeDelta: [-100, 150]}", 28),
    word_button("RateNow", "", "sun", "/Screen/Rate", "UE_Rate", 220, -236, 52, label_colour="ink"),
    word_button("Later", "", "white", "/Screen/Rate", "UE_Postpone", 220, 0, 52, label_colour="ink"),
    word_button("Never", "", "white", "/Screen/Rate", "UE_Reject", 220, 236, 52, label_colour="ink"),
]), 8)}
    - name: Browser
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
      components:
        ParentsBrowser:
          _window: Window
          _title: Window/Panel/Title
          _body: Window/Panel/View/Content/Body
          _content: Window/Panel/View/Content
          _scroll: Window/Panel/View
      children:
        - name: Window
          active: false
          rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          components:
            UIWindow: {{}}
          children:
            - name: Blocker
              rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [600, 600]}}
              components:
                Image: {{color: "#2b2350a0"}}
            - name: Panel
              rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-120, -80]}}
              components:
                Image: {{sprite: common/panel/cream, type: Sliced}}
              children:
{indent(label("Title", "", "{anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], anchoredPosition: [0, -30], sizeDelta: [-240, 70]}", 40), 16)}
{indent(close_button("/Screen/Browser", "UE_Close"), 16)}
                - name: Paper
                  rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-80, -160], anchoredPosition: [0, -50]}}
                  components:
                    Image: {{sprite: common/panel/white, type: Sliced, color: "#ffffffe0", raycastTarget: false}}
                - name: View
                  rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-100, -200], anchoredPosition: [0, -48]}}
                  components:
                    Image: {{color: "#ffffff00"}}
                    RectMask2D: {{}}
                    ScrollRect: {{m_content: View/Content, m_viewport: View, m_horizontal: false, m_vertical: true}}
                  children:
                    - name: Content
                      rect: {{anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 400]}}
                      children:
                        - name: Body
                          rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-60, -50], anchoredPosition: [0, -5]}}
{indent(components(text("", 25, "UpperLeft", best=False, extra=", lineSpacing: 1.15")), 26)}
"""

write("hub_parents.scene.yaml", SCENE)


# --- the older tabbed panel, kept as a template ---------------------------------------------------------------------

NUMBER_WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]


def gate_key(digit, x, y):
    return f"""- name: Key{digit}
  template: common/round_button
  rect: {{anchoredPosition: [{x}, {y}], size: [92, 92]}}
  components:
    Image: {{sprite: common/button/white}}
    Button: {{onClick: [{{target: /WordGate/Window, action: OnClickNumber, value: {digit}}}]}}
  children:
    - name: Icon
      components: {{Image: {{color: "#ffffff00"}}}}
    - name: Digit
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0], anchoredPosition: [0, 4]}}
      components:
        Text: {{text: "{digit}", color: ink, raycastTarget: false, style: {{font: {FONT}, fontSize: 50, alignment: MiddleCenter}}}}"""


def gate_box(index):
    return f"""- name: Box{index}
  rect: {{anchoredPosition: [{int((index - 1.5) * 118)}, 0], size: [100, 110]}}
  components:
    Image: {{sprite: common/tile/white, type: Sliced}}
    Button: {{onClick: [{{target: /WordGate/Window, action: OnClickTextBox, value: {index}}}]}}
  children:
    - name: Digit
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0], anchoredPosition: [0, 6]}}
      components:
        Text: {{text: "", color: ink, raycastTarget: false, style: {{font: {FONT}, fontSize: 64, alignment: MiddleCenter}}}}"""


gate_keys = [gate_key(d, (c - 2) * 112, -340 - r * 108) for r, row in enumerate(((1, 2, 3, 4, 5), (6, 7, 8, 9, 0)))
             for c, d in enumerate(row)]
write("WordGate.template.yaml", f"""# Made by parents.gen.py. The word gate of the older panel: tap the digit of each number word shown.
name: WordGate
rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
components:
  Canvas: {{mode: Screen, sortingOrder: 600, referenceSize: [1280, 720], match: 1}}
children:
  - name: Blocker
    rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
    components:
      Image: {{color: "#2b2350a8"}}
  - name: Window
    active: false
    rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], size: [720, 640]}}
    components:
      Image: {{sprite: common/panel/cream, type: Sliced}}
      ParentGate:
        textCodeDisplay: Words
        codes: [{", ".join(NUMBER_WORDS)}]
        textBoxes: [Boxes/Box0/Digit, Boxes/Box1/Digit, Boxes/Box2/Digit, Boxes/Box3/Digit]
        boxImages: [Boxes/Box0, Boxes/Box1, Boxes/Box2, Boxes/Box3]
        modalBlock: /WordGate/Blocker
        btnClose: Close
    children:
      - name: Words
        rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -70], size: [560, 80]}}
        components:
          Text: {{text: "", color: ink, raycastTarget: false, style: {{font: {FONT}, fontSize: 40, alignment: MiddleCenter}}}}
      - name: Boxes
        rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -190], size: [480, 110]}}
        children:
{indent(chr(10).join(gate_box(i) for i in range(4)), 10)}
      - name: Keys
        rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, 0], size: [600, 10]}}
        children:
{indent(chr(10).join(gate_keys), 10)}
      - name: Close
        template: common/round_button
        rect: {{anchorMin: [1, 1], anchorMax: [1, 1], anchoredPosition: [-30, -30], size: [88, 88]}}
        components:
          Image: {{sprite: common/button/coral}}
        children:
          - name: Icon
            rect: {{size: [74, 74]}}
            components: {{Image: {{sprite: common/icon/cross}}}}
""")


def tab(name, x, title):
    return f"""- name: {name}Tab
  rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [{x}, -24], size: [260, 72]}}
  components:
    Image: {{sprite: common/tile/white, type: Sliced}}
    Button: {{onClick: [{{target: /OlderParentsPanel, action: UEvent_TabClicked, value: {name}Tab}}, {{target: ., action: UE_Click}}]}}
    ParentsTab: {{image: ., panelOn: common/tile/violet, panelOff: common/tile/white, label: Label, textColorOn: white, textColorOff: ink}}
  children:
    - name: Label
      rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, -10], anchoredPosition: [0, 3]}}
      components:
        Text: {{text: "{title}", color: ink, raycastTarget: false, style: {{font: {FONT}, fontSize: 30, alignment: MiddleCenter}}}}"""


def older_panel(name, tab_name, title, body):
    return f"""- name: {name}
  rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-60, -150], anchoredPosition: [0, -55]}}
  components:
    Image: {{sprite: common/panel/white, type: Sliced}}
    ParentsPanel: {{title: "{title}", tab: /OlderParentsPanel/Window/Tabs/{tab_name}}}
  children:
{indent(body, 4)}"""


def slider(name, y, icon, colour):
    return f"""- name: {name}Icon
  rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [-270, {y}], size: [72, 72]}}
  components:
    Image: {{sprite: common/button/{colour}, preserveAspect: true, raycastTarget: false}}
  children:
    - name: Icon
      rect: {{size: [60, 60]}}
      components:
        Image: {{sprite: common/icon/{icon}, preserveAspect: true, raycastTarget: false}}
- name: {name}
  rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [30, {y}], size: [420, 40]}}
  components:
    Image: {{sprite: common/panel/pill, type: Sliced, color: "#d9d6ea"}}
    Slider: {{}}"""


SETTINGS_BODY = slider("Music", 50, "music", "violet") + chr(10) + slider("Effects", -50, "speaker", "teal")

INFO_BODY = f"""- name: Store
  rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], size: [320, 80]}}
  components:
    Image: {{sprite: common/tile/sun, type: Sliced}}
    Button: {{onClick: [{{target: Store, action: OnClickOpenURL}}]}}
    ParentsOpenURL: {{url: ""}}
  children:
    - name: Icon
      rect: {{size: [60, 60]}}
      components:
        Image: {{sprite: common/icon/star, preserveAspect: true, raycastTarget: false}}"""

write("OlderParentsPanel.template.yaml", f"""# Made by parents.gen.py. The older tabbed panel for grown-ups: two tabbed panels, a close button and the word gate.
# Nothing in the game opens it.
name: OlderParentsPanel
rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
components:
  Canvas: {{mode: Screen, sortingOrder: 450, referenceSize: [1280, 720], match: 1}}
  Parents.ParentsManager:
    firstSection: Window/Tabs/SettingsTab
    sections: [Window/Tabs/SettingsTab, Window/Tabs/InfoTab]
    parentGateTemplate: hub/parents/WordGate
    sliderMusic: Window/Section/Settings/Music
    sliderSFX: Window/Section/Settings/Effects
children:
  - name: Blocker
    rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
    components:
      Image: {{color: "#2b2350a0"}}
  - name: Window
    rect: {{anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], size: [900, 600]}}
    components:
      Image: {{sprite: common/panel/cream, type: Sliced}}
    children:
      - name: Tabs
        rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
        children:
{indent(tab("Settings", -150, "Settings") + chr(10) + tab("Info", 150, "Info"), 10)}
      - name: Section
        rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
        components:
          ParentSection: {{panels: [Settings, Info], firstPanel: Settings}}
        children:
{indent(older_panel("Settings", "SettingsTab", "Settings", SETTINGS_BODY) + chr(10) + older_panel("Info", "InfoTab", "Info", INFO_BODY), 10)}
      - name: Gate
        template: common/round_button
        rect: {{anchorMin: [0, 1], anchorMax: [0, 1], anchoredPosition: [40, -40], size: [80, 80]}}
        components:
          Image: {{sprite: common/button/violet}}
          Button: {{onClick: [{{target: /OlderParentsPanel, action: ShowParentGate}}]}}
        children:
          - name: Icon
            rect: {{size: [66, 66]}}
            components: {{Image: {{sprite: common/icon/lock}}}}
      - name: Close
        template: common/round_button
        rect: {{anchorMin: [1, 1], anchorMax: [1, 1], anchoredPosition: [-34, -34], size: [88, 88]}}
        components:
          Image: {{sprite: common/button/coral}}
          Button: {{onClick: [{{target: /OlderParentsPanel, action: UEvent_Close}}]}}
        children:
          - name: Icon
            rect: {{size: [74, 74]}}
            components: {{Image: {{sprite: common/icon/cross}}}}
""")
