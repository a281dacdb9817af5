"""The counting game, made by rule: the groups a child drags and the beds and buses they fill, for every total the
games use; the two scenes, bedroom and bus stop; and the fifteen games of the pathway, three a land, each counting
what its land practises.

The camera looks along z from z = -30 and shows ten units of height. Groups and targets rest at z = 40. A group
held by the finger lies at its depth value, -32 plus its distance from the camera, which is z = 38, just in front of
the rest; so every target's box reaches from z = 30 to z = 45, and a group let go over a target is inside it."""
import math

from kit import write
from lands import LANDS

CAMERA_Z, HOME_Z, DRAG_DEPTH = -30, 40, -32
HELD_Z = DRAG_DEPTH + (HOME_Z - CAMERA_Z)
BOX_NEAR, BOX_FAR = HELD_Z - 8, HOME_Z + 5
# Where the templates put targets and groups, world units, fitting a 4:3 screen; in play the scene's CountingLayout
# lays them out again for the screen's own shape.
TARGETS_CENTRE, TARGETS_SIZE = (0, 2.05), (9.2, 4.1)
GROUPS_CENTRE, GROUPS_SIZE = (0, -2.45), (12.2, 3.6)
GAP = 0.35
# A group's blobs as columns and rows.
BLOCKS = {1: (1, 1), 2: (2, 1), 5: (1, 5), 10: (2, 5)}
STARS = ("ParticleSystem: {sprite: common/particle/star, playOnAwake: false, burstCount: 30, lifetime: {min: 0.6, max: 1.1},"
         " startSpeed: {min: 2, max: 4.5}, startSize: {min: 0.3, max: 0.6}, gravity: [0, -4, 0],"
         " startColor: \"#ffe066\", endColor: \"#ffd23f00\", sortingOrder: 60}")


def r(value):
    return round(value, 3)


def fit(count, cell_w, cell_h, width, height, biggest):
    """The largest scale, and the rows, at which `count` cells of a size fit a box in rows of equal length."""
    best = (0, 1)
    for rows in range(1, count + 1):
        columns = math.ceil(count / rows)
        scale = min((width - (columns - 1) * GAP) / (columns * cell_w), (height - (rows - 1) * GAP) / (rows * cell_h), biggest)
        if scale > best[0]:
            best = (scale, rows)
    return best


def grid(count, rows, step_x, step_y):
    """Centred places of `count` cells, row by row from the top; the last row may be shorter and is centred too."""
    columns = math.ceil(count / rows)
    places = []
    for i in range(count):
        row, column = divmod(i, columns)
        in_row = min(columns, count - row * columns)
        places.append(((column - (in_row - 1) / 2) * step_x, ((rows - 1) / 2 - row) * step_y))
    return places


# Targets: one picture per family and size, its places one unit apart.

def target_places(family, rows):
    height = 100 * rows + (150 if family == "bed" else 120)
    places = []
    for row in range(rows):
        y = 200 + 100 * row if family == "bed" else 98 + 100 * row
        for column in range(5):
            places.append((column - 2, (height / 2 - y) / 100))
    return (6.2 if family == "bed" else 6.4), height / 100, places


def targets(family, total):
    spaces = 5 if total == 5 else 10
    count = total // spaces
    width, height, places = target_places(family, spaces // 5)
    scale, rows = fit(count, width, height, *TARGETS_SIZE, 1.05)
    lines = [f"# Made by counting.gen.py: {count} {family}{'s' if count > 1 else ''} of {spaces} places, {total} in all.",
             f"name: {family}_{total}", "layer: Characters", "children:"]
    for t, (x, y) in enumerate(grid(count, rows, (width + GAP / scale) * scale, (height + GAP / scale) * scale)):
        near, far = (BOX_NEAR - HOME_Z) / scale, (BOX_FAR - HOME_Z) / scale
        lines += [f"  - name: T{t}", "    layer: Characters", f"    position: [{r(x)}, {r(y)}, 0]", f"    scale: {r(scale)}",
                  "    components:",
                  f"      CountingDraggableTarget: {{m_spaces: {spaces}, m_starParticles: T{t}Stars, m_sfxPopIn: audio/pop,"
                  f" m_sfxPopOut: audio/whoosh_down}}",
                  f"      BoxCollider: {{center: [0, 0, {r((near + far) / 2)}], size: [{r(width + 0.6)}, {r(height + 0.6)}, {r(far - near)}]}}",
                  "    children:",
                  f"      - name: T{t}Art", "        position: [0, 0, 0.6]",
                  f"        components: {{SpriteRenderer: {{sprite: activities/counting/{family}_{spaces}, sortingOrder: 5}}}}",
                  f"      - name: T{t}Stars", "        layer: Characters", "        position: [0, 0, -1]", f"        components: {{{STARS}}}"]
        for s, (px, py) in enumerate(places):
            lines += [f"      - name: T{t}S{s}", "        layer: Characters", f"        position: [{px}, {r(py)}, 0]",
                      f"        components: {{CountingTargetDotling: {{m_dotling: T{t}S{s}B}}}}", "        children:",
                      f"          - {{name: T{t}S{s}B, template: characters/blob/dotling_round, layer: Characters, scale: 0.8}}"]
    write(f"targets/{family}_{total}.template.yaml", "\n".join(lines) + "\n")


# Groups: every group a little block, the blocks spread over the lower half.

def groups(size, total):
    count = total // size
    columns, rows_in = BLOCKS[size]
    cell_w, cell_h = columns + 0.7, rows_in + 0.7
    pitch, rows = fit(count, cell_w, cell_h, *GROUPS_SIZE, 1.15)
    name = f"{size:02}-{total:02}"
    lines = [f"# Made by counting.gen.py: {count} group{'s' if count > 1 else ''} of {size}.", f"name: {name}", "layer: Characters",
             "children:"]
    for g, (x, y) in enumerate(grid(count, rows, cell_w * pitch + GAP, cell_h * pitch + GAP)):
        blobs = [(f"G{g}B{b}", (b % columns - (columns - 1) / 2) * pitch, ((rows_in - 1) / 2 - b // columns) * pitch - 0.4 * pitch)
                 for b in range(size)]
        lines += [f"  - name: G{g}", "    layer: Characters", f"    position: [{r(x)}, {r(y)}, 0]", "    components:",
                  f"      CountingDraggableObject: {{m_value: {size}, m_dotlings: [{', '.join(b[0] for b in blobs)}],"
                  f" m_sfxPopIn: audio/pop, m_sfxMouseDown: audio/pick_up, m_sfxMouseUp: audio/put_down,"
                  f" m_sfxDrop: audio/put_down, m_zDepth: {DRAG_DEPTH}}}",
                  f"      BoxCollider: {{size: [{r(cell_w * pitch)}, {r(cell_h * pitch)}, 1]}}", "    children:"]
        for b, (blob, bx, by) in enumerate(blobs):
            lines.append(f"      - {{name: {blob}, template: characters/blob/dotling_round, layer: Characters, position: [{r(bx)}, {r(by)}, 0],"
                         f" scale: {r(0.8 * pitch)}, components: {{Dotling: {{m_value: {size}, m_index: {b + 1 if size > 1 else 0}}}}}}}")
    write(f"objects/{name}.template.yaml", "\n".join(lines) + "\n")


# The games: (label, family, [(count, blobs, groups of, quiz answers)]).

def ones(counts, blobs, spread):
    out = []
    for count in counts:
        answers = sorted({count, max(1, count - 1) if count > 1 else count + 2, min(spread, count + 1) if count < spread else count - 2})
        out.append((count, blobs, 1, answers))
    return out


def grouped(size, counts, blobs):
    return [(count, blobs, size, []) for count in counts]


GAMES = {
    1: [("counting_beds_1", "bed", ones([3, 4, 5, 2, 1], 5, 5)),
        ("counting_bus_1", "bus", ones([2, 5, 3, 4, 1], 5, 5)),
        ("counting_beds_more_1", "bed", ones([5, 3, 4, 2, 4], 5, 5))],
    2: [("counting_beds_2", "bed", ones([6, 7, 8, 9, 10], 10, 10)),
        ("counting_bus_2", "bus", ones([10, 8, 6, 9, 7], 10, 10)),
        ("counting_bus_more_2", "bus", ones([7, 9, 6, 8, 10], 10, 10))],
    3: [("counting_beds_teens_3", "bed", ones([11, 12, 13, 14, 15], 15, 15)),
        ("counting_bus_twos_3", "bus", grouped(2, [12, 14, 16, 18, 20], 20)),
        ("counting_beds_twos_3", "bed", grouped(2, [10, 14, 16, 18, 20], 20))],
    4: [("counting_bus_fives_4", "bus", grouped(5, [25, 30, 35, 40, 45], 50)),
        ("counting_beds_tens_4", "bed", grouped(10, [20, 30, 40, 50, 10], 50)),
        ("counting_beds_fives_4", "bed", grouped(5, [15, 20, 35, 45, 50], 50))],
    5: [("counting_bus_tens_5", "bus", grouped(10, [60, 70, 80, 90, 100], 100)),
        ("counting_beds_tens_5", "bed", grouped(10, [50, 60, 80, 90, 100], 100)),
        ("counting_bus_fives_5", "bus", grouped(5, [55, 60, 70, 80, 90], 100))],
}

used = sorted({(size, blobs) for games in GAMES.values() for _, _, questions in games for _, blobs, size, _ in questions})
for size, blobs in used:
    groups(size, blobs)
for family in ("bed", "bus"):
    for total in [5] + list(range(10, 101, 10)):
        targets(family, total)

def thumbnail(land, family):
    """A game's picture on its land's path: the bus waits under the land's own sky; the bedroom is at night already."""
    return f"{family}_night" if family == "bus" and LANDS[land - 1]["light"] == "moon" else family


for land, games in GAMES.items():
    out = [f"# Made by counting.gen.py: the counting games of land {land}."]
    for number, (label, family, questions) in enumerate(games):
        out += [f"{label}:", "  type: ActivityConfigCounting", f"  m_id: {land * 100 + number + 1}", f"  m_level: {land}",
                f"  m_label: {label}", f"  m_sceneName: counting_{family}", f"  m_theme: {'Bed' if family == 'bed' else 'Bus'}",
                f"  m_thumbnail: activities/counting/thumb/{thumbnail(land, family)}", f"  m_totalRounds: {len(questions)}",
                "  m_questions:"]
        for i, (count, blobs, size, answers) in enumerate(questions, 1):
            out.append(f"    - {{m_id: {i}, m_count: {count}, m_totalDotlings: {blobs}, m_totalGroups: {blobs // size},"
                       f" m_groupsOf: {size}, m_targetType: {family}, m_quizAnswers: {answers}}}")
    out += [f"step_counting_{land}:", "  type: ActivityStepList", "  _stepNumber: 3", f"  _name: Counting {land}",
            "  _activityList: [" + ", ".join(f"activities/counting/records/{label}" for label, _, _ in games) + "]"]
    write(f"records/level_{land:02}.assets.yaml", "\n".join(out) + "\n")


# The two scenes.

def scene(family):
    place = {"bed": ("bedroom", "#3b3a8f", "beds"), "bus": ("bus_stop", "#8fd3ff", "bus")}[family]
    room, colour, word = place
    groups_lines = ", ".join(f"{{vo: [vo/counting_put_{family}_{i}, '', vo/counting_then_tick_{family}]}}" for i in (1, 2, 3))
    write(f"counting_{family}.scene.yaml", f"""# Made by counting.gen.py. Counting in the {room.replace('_', ' ')}: the child drags groups of blobs into the
# {word} above, the blobs are counted aloud, and the character of their number comes to see.
- name: Main Camera
  tag: MainCamera
  position: [0, 0, {CAMERA_Z}]
  components:
    Camera: {{orthographic: true, orthographicSize: 5, backgroundColor: "{colour}", cullingMask: [Default, Characters]}}
- name: AudioManager
  components:
    AudioManager: {{_audioBus: activities/counting/bus}}
- name: Room
  position: [0, 0, 70]
  components:
    SpriteRenderer: {{sprite: activities/counting/room/{room}, sortingOrder: -100}}
- name: Targets
  layer: Characters
  position: [{TARGETS_CENTRE[0]}, {TARGETS_CENTRE[1]}, {HOME_Z}]
- name: Groups
  layer: Characters
  position: [{GROUPS_CENTRE[0]}, {GROUPS_CENTRE[1]}, {HOME_Z}]
- name: Tick
  layer: Characters
  position: [5.6, 0.85, {BOX_NEAR - 2}]
  components:
    CountingButtonContinue: {{}}
    BoxCollider: {{size: [1.4, 1.4, 1]}}
  children:
    - name: Face
      components: {{SpriteRenderer: {{sprite: common/button/green, sortingOrder: 20}}}}
    - name: Icon
      components: {{SpriteRenderer: {{sprite: common/icon/tick, sortingOrder: 21}}}}
- name: Layout
  components:
    CountingLayout: {{m_edge: 0.25, m_cornerSize: [1.9, 1.9], m_gap: 0.15, m_biggestBlob: 1.0, m_continueWidth: 1.9,
                      m_numberCard: /Screen/Target}}
- name: RevealStage
  layer: Characters
  position: [0, 0, {HOME_Z - 25}]
  children:
    # Drawn after the beds and buses, so that a tall character's number stays in front of them.
    - name: TallycubeContainer
      layer: Characters
      active: false
      components:
        SortingGroup: {{sortingOrder: 50}}
- name: Popover
  layer: Characters
  position: [0, 0, 12]
  components:
    CountingQuizPopover: {{m_overlay: Overlay, m_panel: Panel, m_hideYPos: -7.8, m_showYPos: -2.55}}
  children:
    - name: Overlay
      position: [0, 0, 2]
      scale: [60, 20, 1]
      components: {{SpriteRenderer: {{sprite: activities/counting/overlay, sortingOrder: 6, color: "#ffffff00"}}}}
    # The cards stand a little larger than the quiz's own, so that three friends side by side at one cube size
    # can stand whole on them.
    - name: Panel
      position: [0, -7.8, 0]
      scale: 1.2
      children:
        # The board catches every touch on it, between the cards too, so that none reaches the groups under it.
        - name: Board
          position: [0, -0.1, 0.5]
          components: {{SpriteRenderer: {{sprite: activities/counting/panel, sortingOrder: 7}},
                       BoxCollider: {{size: [10, 3.45, 0.2]}}}}
        - {{name: Answer0, template: activities/quiz/answer_button, layer: Characters, position: [-3.1, 0, -0.5]}}
        - {{name: Answer1, template: activities/quiz/answer_button, layer: Characters, position: [0, 0, -0.5]}}
        - {{name: Answer2, template: activities/quiz/answer_button, layer: Characters, position: [3.1, 0, -0.5]}}
- name: HelpHand
  template: hub/help/HelpHand
  layer: Characters
- name: Activity
  components:
    CountingActivity:
      m_gameStateMachine: Activity
      m_reward: /Reward
      m_voGameMusic: activities/counting/music_counting
      m_defaultActivityConfig: activities/counting/records/counting_{'beds' if family == 'bed' else 'bus'}_1
    StateMachine: {{m_defaultState: Loading}}
  children:
    - name: Loading
    - name: Intro
      components:
        CountingStateIntro: {{m_activity: /Activity, m_voIntroHaveYouMetTheDotlings: vo/counting_intro_met,
                             m_voIntroCanYouFindOut: vo/counting_intro_find_{family}, _introBadgeAnimation: /Screen/Badge}}
    - name: QuestionGameA
      components:
        CountingStateQuestionGameA:
          m_activity: /Activity
          m_helpController: /HelpHand
          m_targetType: {'Bed' if family == 'bed' else 'Bus'}
          m_draggableObjectsContainer: /Groups
          m_draggableTargetsContainer: /Targets
          m_targetsFolder: activities/counting/targets/
          m_objectsFolder: activities/counting/objects/
          m_addressSuffix: ''
          m_megaphoneButton: /Screen/Repeat
          m_layout: /Layout
          m_voTryAgain: vo/counting_try_again
          m_voSuccess: vo/counting_success
          m_sfxDotlingPickup: audio/boing
          m_sfxDotlingDrop: audio/put_down
          m_sfxDotlingReaction: audio/chime
          m_voQuestionOnes: vo/counting_ones_{family}
          m_voQuestionTwos: vo/counting_ones_{family}
          m_voQuestionFives: vo/counting_ones_{family}
          m_voQuestionTens: vo/counting_ones_{family}
          m_voQuestionGeneral: vo/counting_ones_{family}
          m_voHelp: vo/counting_help_drag_{family}
          m_voHelpTapToRemove: vo/counting_help_remove
    - name: QuestionGameB
      components:
        CountingStateQuestionGameB:
          m_activity: /Activity
          m_helpController: /HelpHand
          m_targetType: {'Bed' if family == 'bed' else 'Bus'}
          m_draggableObjectsContainer: /Groups
          m_draggableTargetsContainer: /Targets
          m_targetsFolder: activities/counting/targets/
          m_objectsFolder: activities/counting/objects/
          m_addressSuffix: ''
          m_megaphoneButton: /Screen/Repeat
          m_layout: /Layout
          m_continueButton: /Tick
          m_targetCard: /Screen/Target
          m_targetNumber: /Screen/Target/Digits
          m_voTryAgain: vo/counting_try_again
          m_voSuccess: vo/counting_success
          m_sfxDotlingPickup: audio/boing
          m_sfxDotlingDrop: audio/put_down
          m_sfxDotlingReaction: audio/chime
          m_voIntroGroupsOf2: vo/counting_intro_twos
          m_voIntroGroupsOf2_short: vo/counting_intro_twos_short
          m_voIntroGroupsOf5: vo/counting_intro_fives
          m_voIntroGroupsOf5_short: vo/counting_intro_fives_short
          m_voIntroGroupsOf10: vo/counting_intro_tens
          m_voIntroGroupsOf10_short: vo/counting_intro_tens_short
          m_voHelpGroupsOf2: vo/counting_help_twos
          m_voHelpGroupsOf5: vo/counting_help_fives
          m_voHelpGroupsOf10: vo/counting_help_tens
          m_voHelpTapToRemove: vo/counting_help_remove
          m_voHelpTapOnTheButtonToContinue: vo/counting_help_tick
          m_voQuestionGroups: [{groups_lines}]
          m_sfxDotlingReactionPositive: audio/correct
          m_sfxDotlingReactionNegative: audio/wrong
    - name: Quiz
      components:
        CountingStateQuiz:
          m_activity: /Activity
          m_helpController: /HelpHand
          m_quizPopover: /Popover
          m_questionButton: /Screen/Repeat
          m_answerButtons: [/Popover/Panel/Answer0, /Popover/Panel/Answer1, /Popover/Panel/Answer2]
          m_voQuestion: vo/counting_quiz_{family}
          m_voQuestionHelp: vo/counting_quiz_help
          m_voCorrectFeedbackAssetReference: vo/counting_quiz_right
          m_voIncorrectFeedbackAssetReference: vo/counting_quiz_wrong
          m_sfxButtonClickAssetReference: audio/tap
          m_sfxCorrectAssetReference: audio/correct
          m_sfxIncorrectAssetReference: audio/wrong
    - name: Count
      components:
        CountingStateCount: {{m_activity: /Activity, m_countDelay: 1}}
    - name: Reveal
      components:
        CountingStateReveal:
          m_activity: /Activity
          m_tallycubeTemplate: activities/counting/reveal_character
          m_tallycubeContainer: /RevealStage/TallycubeContainer
          m_sfxReveal: audio/fanfare
          m_sfxDotlingReaction: audio/sparkle
          m_voFeedback: vo/counting_well_done
          m_voYouveCounted: vo/counting_you_counted
          m_voDotling: vo/counting_blob_{family}
          m_voDotlings: vo/counting_blobs_{family}
    - name: Reset
      components:
        CountingStateReset: {{m_activity: /Activity}}
    - name: Complete
      components:
        CountingStateComplete: {{m_activity: /Activity, m_reward: /Reward}}
- name: Screen
  layer: UI
  rect: {{}}
  components:
    Canvas: {{referenceSize: [1280, 720], match: 1}}
  children:
    - name: Back
      template: common/round_button
      rect: {{anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [22, -22], size: [100, 100]}}
      components:
        Image: {{sprite: common/button/blue}}
        Button: {{onClick: [{{target: /Activity, action: BackToMenu}}]}}
      children:
        - {{name: Icon, rect: {{size: [86, 86]}}, components: {{Image: {{sprite: common/icon/back}}}}}}
    - name: Repeat
      rect: {{anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], anchoredPosition: [-22, -22], size: [104, 104]}}
      components:
        Image: {{sprite: common/button/orange, preserveAspect: true}}
        GeneralUIQuestionButton: {{m_background: ., m_speakingIcon: Glow, m_enabledColor: "#ffffff",
                                  m_disabledColor: "#ffffff8c", m_playingColor: "#ffe27a"}}
      children:
        - name: Glow
          rect: {{size: [150, 150]}}
          components:
            Image: {{sprite: common/shape/glow, raycastTarget: false, color: "#fff3b000"}}
        - name: Icon
          rect: {{size: [86, 86]}}
          components:
            Image: {{sprite: common/icon/speaker, preserveAspect: true, raycastTarget: false}}
    - name: Badge
      rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [0, -28], size: [460, 96]}}
      scale: 0
      components:
        Image: {{sprite: common/panel/pill, type: Sliced, color: orange, raycastTarget: false}}
        Animator: {{controller: activities/counting/badge}}
        IntroBadge: {{_showDelay: 1}}
      children:
        - name: Title
          rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-40, -10]}}
          components:
            Text: {{text: "", color: white, raycastTarget: false,
                   style: {{font: font/andika, fontSize: 52, alignment: MiddleCenter, bestFit: true, minSize: 24, maxSize: 52}}}}
            LocalizedText: {{_key: counting_title}}
    # The number to reach in the games of groups, for as long as it is asked for. The layout moves it to wherever
    # the beds or buses leave room: under the way back, or between the corner buttons.
    - name: Target
      active: false
      scale: 0
      rect: {{anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [16, -134], size: [124, 112]}}
      components:
        Image: {{sprite: common/panel/cream, type: Sliced, raycastTarget: false}}
      children:
        - name: Digits
          rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-16, 0], anchoredPosition: [0, 4]}}
          components:
            Text: {{text: "", color: ink, raycastTarget: false,
                   style: {{font: font/andika, fontSize: 92, alignment: MiddleCenter, bestFit: true, minSize: 40, maxSize: 92}}}}
- name: Reward
  template: hub/reward/RainbowWellDone
""")


scene("bed")
scene("bus")
