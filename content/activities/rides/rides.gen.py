"""The three ride scenes, written from one plan so that they share their build: the camera that follows the vehicle,
the rows of scenery that leapfrog as they fall out of view, the lanes, the spawner and its things, the star bar and
the states. What differs per ride is its place, its vehicle, its control and its words.

World units: the lanes of the car and the boat lie across the ground (z), the saucer's are heights (y)."""
from kit import write

RIDES = {
    "rides_car": dict(
        place="road", vehicle="SideScrollingPlayerRacing", picture="car", control="tap", theme_line="vo/ride_title_car",
        how="vo/ride_how_car", music="activities/rides/music_road", engine="car", sky="#8fd3ff",
        obstacles=["activities/rides/obstacle_cone", "activities/rides/obstacle_rock", "activities/rides/obstacle_tyres"],
        finish="activities/rides/finish_road", record="activities/rides/records/ride_car_dice_1"),
    "rides_boat": dict(
        place="sea", vehicle="SideScrollingPlayerSailing", picture="boat", control="swipe", theme_line="vo/ride_title_boat",
        how="vo/ride_how_boat", music="activities/rides/music_sea", engine="boat", sky="#7fd0f5",
        obstacles=["activities/rides/obstacle_sea_rock", "activities/rides/obstacle_buoy", "activities/rides/obstacle_crab"],
        finish="activities/rides/finish_sea", record="activities/rides/records/ride_boat_dotlings_1"),
    "rides_saucer": dict(
        place="space", vehicle="SideScrollingPlayerSpace", picture="saucer", control="fly", theme_line="vo/ride_title_saucer",
        how="vo/ride_how_saucer", music="activities/rides/music_space", engine="saucer", sky="#2b2370",
        obstacles=["activities/rides/obstacle_asteroid", "activities/rides/obstacle_satellite", "activities/rides/obstacle_comet"],
        finish="activities/rides/finish_space", record="activities/rides/records/ride_saucer_fingers_1"),
}

GROUND_LANES = [-4.5, 0.0, 4.5]   # z, near to far
SKY_LANES = [0.6, 4.0, 7.4]       # y
LANE_ORDERS = [30, 20, 10]        # nearer lanes draw over farther ones
PICTURE_HEIGHT = 1.5              # how high a picture floats over its lane
VEHICLE_SCALE = 1.3
NUMBER_SIZE = 1.2                 # world units: the rider's number reads from the far lane whatever its height


def blocks(name, count, distance, z, start, children, box):
    """A row of scenery: `count` blocks `distance` apart from x `start`, each drawn by `children` (yaml lines, indented
    for a block's children, or a list of them, one a block) and seen through a box trigger (centre and size)."""
    centre, size = box
    # A block's eye reaches a little past its picture, so that it leaves the view only once it is well out of it,
    # even as drawn between two steps.
    size = [size[0] + 2, *size[1:]]
    out = [f"""    - name: {name}
      position: [{start}, 0, {z}]
      components: {{SideScrollingScenicBlockController: {{m_cameraTag: MainCamera, m_blockDistance: {distance}}}}}
      children:
"""]
    for i in range(count):
        out.append(f"""        - name: Block{i}
          position: [{i * distance}, 0, 0]
          components: {{SideScrollingScenicBlockObject: {{}}}}
          children:
            - name: Eye
              components:
                BoxCollider: {{isTrigger: true, center: {centre}, size: {size}}}
                SideScrollingScenicBlockTrigger: {{m_targetCamera: MainCamera}}
{children[i] if isinstance(children, list) else children}""")
    return "".join(out)


def sprite(name, picture, position, scale, order, rotation=None, indent=12):
    pad = " " * indent
    rot = f"\n{pad}  rotation: {rotation}" if rotation else ""
    return f"""{pad}- name: {name}
{pad}  position: {position}{rot}
{pad}  scale: {scale}
{pad}  components: {{SpriteRenderer: {{sprite: activities/rides/{picture}, sortingOrder: {order}}}}}
"""


def scenery(place):
    """The layers of each place, far to near."""
    if place == "road":
        return (blocks("Mountains", 6, 90, 160, -200, sprite("Picture", "road/mountains", [0, 0, 0], [9.2, 5, 1], -100), ([0, 12, 0], [90, 26, 2]))
                + blocks("Hills", 6, 40, 60, -100, sprite("Picture", "road/hills", [0, -0.5, 0], [4.1, 2.6, 1], -90), ([0, 5, 0], [40, 11, 2]))
                + blocks("Field", 7, 40, 0, -100, sprite("Picture", "road/field", [0, -0.02, 36], [4.1, 5.2, 1], -85, [90, 0, 0])
                         + sprite("Meadow", "road/meadow", [0, 0, 16], [4.1, 3.4, 1], -84),
                         ([0, 0, 36], [40, 6, 52]))
                + blocks("Road", 10, 10, 0, -45, sprite("Picture", "road/road", [0, 0, 0], [1.02, 1.6, 1], -80, [90, 0, 0])
                         + sprite("Verge", "road/field", [0, -0.01, -14], [1.02, 0.9, 1], -82, [90, 0, 0]),
                         ([0, 0, -4], [10, 1, 28])))
    if place == "sea":
        return (blocks("Islands", 6, 90, 160, -200, sprite("Picture", "sea/islands", [0, -1, 0], [9.2, 4, 1], -100), ([0, 8, 0], [90, 18, 2]))
                + blocks("Deep", 7, 40, 0, -100, sprite("Picture", "sea/deep", [0, -0.02, 44], [4.1, 7.2, 1], -85, [90, 0, 0])
                         + sprite("Middle", "sea/middle", [0, 0, 22], [4.1, 3.6, 1], -84),
                         ([0, 0, 44], [40, 6, 72]))
                + blocks("Water", 10, 10, 0, -45, sprite("Picture", "sea/water", [0, 0, -2], [1.02, 2.0, 1], -80, [90, 0, 0])
                         + sprite("Crest", "sea/crest", [0, 0, 7.5], [1.02, 1.2, 1], -79),
                         ([0, 0, -2], [10, 2, 24])))
    return (blocks("Planets", 6, 90, 160, -200, [sprite("Picture", f"space/planets_{i % 3}", [0, 34, 0], 9, -100) for i in range(6)],
                   ([0, 53, 0], [90, 40, 2]))
            + blocks("Moon", 7, 24, 6, -40, sprite("Picture", "space/moon", [0, -9, 0], [2.45, 2.6, 1], -80), ([0, -5, 0], [24, 9, 2])))


def lanes_for(ride):
    if ride["control"] == "fly":
        return [[0, y, 0] for y in SKY_LANES]
    return [[0, 0, z] for z in GROUND_LANES]


def control(ride):
    if ride["control"] == "fly":
        return "SideScrollingPlayerControlTapFly: {m_topBounds: /Lanes/Top, m_btmBounds: /Lanes/Bottom}"
    kind = "SideScrollingPlayerControlTapMove" if ride["control"] == "tap" else "SideScrollingPlayerControlSwipe"
    return (f"{kind}: {{m_positions: [/Lanes/Lane0, /Lanes/Lane1, /Lanes/Lane2], m_depths: {LANE_ORDERS}, "
            f"m_sfxLaneChange: activities/rides/lane_change}}")


def camera(ride):
    if ride["control"] == "fly":
        # Level, so that a tap's height on the screen is the height it asks for; high and far enough back that the
        # tallest rider in the highest lane still shows its number below the star bar.
        return "[0, 8.4, -23.5]", "[5, 8.4]"
    # High enough that the three lanes lie well apart on the screen, and looking down just enough that the
    # horizon stays at the top and the tallest rider in the far lane still shows its number below the star bar. Seen
    # from so high, the flat field and sea beyond the lanes reach wide at the back: a row of seven blocks covers them.
    return "[0, 9, -18]", "[5, 3.0]"


def scene(name, ride):
    place, engine = ride["place"], ride["engine"]
    lanes = lanes_for(ride)
    fly = ride["control"] == "fly"
    start_lane = "/Lanes/Lane1"
    position, offset = camera(ride)
    lane_objects = "".join(f"""    - name: Lane{i}
      position: {lane}
""" for i, lane in enumerate(lanes))
    if fly:
        lane_objects += f"""    - name: Top
      position: [0, {SKY_LANES[-1]}, 0]
    - name: Bottom
      position: [0, {SKY_LANES[0]}, 0]
"""
    spawn_positions = "".join(f"""    - name: P{i}
      position: [{lane[0]}, {lane[1] + (0 if fly else PICTURE_HEIGHT)}, {lane[2]}]
      components: {{SortingGroup: {{sortingOrder: {LANE_ORDERS[i] if not fly else 20}}}}}
""" for i, lane in enumerate(lanes))
    jets = ""
    jet_list = ""
    if fly:
        jets = "".join(f"""            - name: Jet{i}
              position: [{x}, 0.1, -0.1]
              components: {{SpriteRenderer: {{sprite: activities/rides/vehicles/flame, sortingOrder: -1}}}}
""" for i, x in enumerate((-1.0, 0, 1.0)))
        # The dome's glass reaches 2.35 above the saucer's foot and 1.2 either side of its middle at the floor; it
        # grows to hold a tall rider.
        jet_list = ("\n      m_jets: [Body/Inner/Jet0, Body/Inner/Jet1, Body/Inner/Jet2]"
                    "\n      m_dome: Body/Inner/Back\n      m_domeTop: 2.3\n      m_domeHalfWidth: 1.15\n      m_domeMostGrowth: 2")
    # The rider's feet on the seat, the deck or the saucer's floor. The boat's front half stands nearer the camera
    # than the rider, and so shows its deck lower on the screen than the deck's own height.
    rider_y = dict(road=1.0, sea=0.5, space=0.75)[place]
    dark = "\n      m_darkSky: true" if place == "space" else ""
    # Clouds drift slowly across the day skies, just above the far hills; the night sky has none.
    clouds = "" if place == "space" else f"""    - name: Clouds
      position: [0, 19.5, 210]
      scale: 9
      components:
        SpriteRenderer: {{sprite: activities/rides/{place}/clouds, sortingOrder: -119}}
        SideScrollingCloudScroller: {{m_speed: 0.02}}
"""
    return f"""# Made by rides.gen.py. The {ride["picture"]} ride: a cube character rides across endless scenery and catches
# the pictures of its own number, steering past the others and past obstacles, until the finish line.
- name: Main Camera
  tag: MainCamera
  position: {position}
  components:
    Camera: {{fieldOfView: 50, farClip: 400, backgroundColor: "{ride["sky"]}", cullingMask: [Default, Characters]}}
    SideScrollingCamera: {{m_player: /Vehicle, m_zPosition: {position.split(",")[2].strip(" ]")}, m_playerOffset: {offset}, m_easeSpeed: 0.125}}
    MeshCollider: {{isTrigger: true}}
    Rigidbody: {{}}
- name: AudioManager
  components:
    AudioManager: {{_audioBus: activities/rides/bus}}
- name: Sky
  components:
    SideScrollingFollowCamera: {{}}
    Rigidbody: {{}}
  children:
    - name: Picture
      position: [0, 40, 300]
      scale: 48
      components: {{SpriteRenderer: {{sprite: activities/rides/{place}/sky, sortingOrder: -120}}}}
{clouds}- name: Scenery
  children:
{scenery(place)}- name: Lanes
  children:
{lane_objects}- name: Vehicle
  components:
    Rigidbody: {{}}
    SortingGroup: {{sortingOrder: {LANE_ORDERS[1]}}}
    {ride["vehicle"]}:
      m_childTargetTransform: Body
      m_childTargetRigidbody: Body
      m_childTargetCollider: Body/Hit
      m_playerInnerContainer: Body/Inner
      m_tallycubeContainer: Body/Inner/Seat
      m_tallycube: Body/Inner/Seat/Size/Rider
      m_newCharacterParticles: Body/Inner/Sparkles
      m_startingLane: {start_lane}
      m_collidableTag: Collidable
      m_driveRotation: [0, -35, 0]
      m_engineStart: activities/rides/engine_{engine}_start
      m_engineLoop: activities/rides/engine_{engine}
      m_engineStop: activities/rides/engine_{engine}_stop{jet_list}{dark}
      m_numberSize: {NUMBER_SIZE}
    {control(ride)}
  children:
    - name: Body
      components: {{Rigidbody: {{interpolate: false}}}}
      children:
        - name: Hit
          tag: Player
          components:
            BoxCollider: {{isTrigger: true, center: [0, {1.3 if not fly else 0.5}, 0], size: {[4.4, 2.9, 1.6] if not fly else [3.9, 2.1, 1.6]}}}
            SideScrollingColliderTrigger: {{}}
        # The vehicle and its rider are drawn larger than life, so that a child knows the rider at a glance.
        - name: Inner
          scale: {VEHICLE_SCALE}
          children:
            - name: Back
              position: [0, 0, 0.6]
              components: {{SpriteRenderer: {{sprite: activities/rides/vehicles/{ride["picture"]}_back}}}}
{jets}            - name: Seat
              position: [0.1, {rider_y}, 0]
              rotation: [0, -35, 0]
              layer: Characters
              children:
                - name: Size
                  scale: 1.6
                  layer: Characters
                  children:
                    - name: Rider
                      template: characters/character
                      layer: Characters
                      components:
                        Tallycube2: {{_layerName: Characters}}
            - name: Front
              position: [0, 0, -0.6]
              components: {{SpriteRenderer: {{sprite: activities/rides/vehicles/{ride["picture"]}_front, sortingOrder: 1}}}}
            - name: Sparkles
              position: [0, 1.6, -1]
              components:
                ParticleSystem: {{sprite: common/particle/star, playOnAwake: false, burstCount: 24, startSpeed: {{min: 3, max: 6}},
                                  startSize: {{min: 0.25, max: 0.5}}, lifetime: {{min: 0.6, max: 1.1}}, gravity: [0, -4, 0],
                                  startColor: "#ffd23f", endColor: "#ffffff00", sortingOrder: 40}}
- name: SpawnPositions
  children:
{spawn_positions}- name: Spawner
  components:
    SideScrollingSpawner:
      m_activity: /Activity
      m_player: /Vehicle
      m_camera: /Main Camera
      m_spawnXOffset: 20
      m_spawnPositions: [/SpawnPositions/P0, /SpawnPositions/P1, /SpawnPositions/P2]
      m_collectableTemplate: activities/rides/collectable
      m_finishLineTemplate: {ride["finish"]}
      m_obstacleTemplates: [{", ".join(ride["obstacles"])}]
- name: Effects
  components:
    SideScrollingFollowCamera: {{}}
    Rigidbody: {{}}
    SideScrollingParticleController:
      m_activity: /Activity
      m_player: /Vehicle
      m_boostParticles: Boost
      m_collectParticles: Caught
      m_distractorParticles: Puff
      m_collectParticleSprite: Caught/Picture
      m_particleYOffset: 0
      m_moveBoostParticles: false
      m_collectParticlesTargetPosition: [0, {10.5 if not fly else 9.5}, -3]
      m_collectParticlesTargetXPosition: [-2.6, -1.3, 0, 1.3, 2.6]
  children:
    - name: Caught
      scale: 0.8
      children:
        - name: Picture
          components: {{SpriteRenderer: {{sortingOrder: 60}}}}
    - name: Boost
      components:
        ParticleSystem: {{sprite: common/particle/sparkle, playOnAwake: false, burstCount: 30, startSpeed: {{min: 2, max: 5}},
                          startSize: {{min: 0.2, max: 0.45}}, lifetime: {{min: 0.5, max: 1}}, gravity: [0, 0, 0],
                          startColor: "#fff3b0", endColor: "#ffd23f00", sortingOrder: 55}}
    - name: Puff
      components:
        ParticleSystem: {{sprite: common/shape/circle, playOnAwake: false, burstCount: 16, startSpeed: {{min: 1, max: 2.5}},
                          startSize: {{min: 0.4, max: 0.8}}, lifetime: {{min: 0.4, max: 0.8}}, gravity: [0, 1, 0],
                          startColor: "#ffffffcc", endColor: "#c3c5d400", sortingOrder: 55}}
- name: Activity
  components:
    SideScrollingActivity:
      m_defaultActivityConfig: {ride["record"]}
      m_maxQuestions: 5
      m_playerSpeed: 3
      m_maxDistractors: 5
      m_gameStateMachine: /Activity
      m_voGameTitleAssetReference: {ride["theme_line"]}
      m_voGameMusic: {ride["music"]}
      m_reward: /Reward
    StateMachine: {{m_defaultState: Loading}}
  children:
    - name: Loading
    - name: Intro
      components:
        SideScrollingStateIntro:
          m_activity: /Activity
          m_player: /Vehicle
          m_starBar: /UI/StarBar
          m_voCanYouMatchAssetReference: vo/ride_can_you_match
          m_voPickUpThePicturesAssetReference: vo/ride_pick_pictures
          m_voPickUpTheDiceAssetReference: vo/ride_pick_dice
          m_voPickUpTheDominoAssetReference: vo/ride_pick_domino
          m_voPickUpTheFingersAssetReference: vo/ride_pick_fingers
          m_voPickUpTheFingersAndToesAssetReference: vo/ride_pick_fingers_toes
          m_voPickUpTheDotlingsAssetReference: vo/ride_pick_dotlings
          m_voReadySteadyGoAssetReference: vo/ride_ready_go
    - name: Instructions
      components:
        SideScrollingStateInstructions: {{m_activity: /Activity, m_player: /Vehicle,
                                          m_voInstructionTapAboveOrBelowAssetReference: {ride["how"]}}}
    - name: Play
      components:
        SideScrollingStatePlay:
          m_activity: /Activity
          m_camera: /Main Camera
          m_player: /Vehicle
          m_spawner: /Spawner
          m_starBar: /UI/StarBar
          m_voCollectFeedbackAssetReference: vo/ride_praise
          m_voDistractorFeedbackAssetReference: vo/ride_not_mine
          m_voWatchOutObstaclesAssetReference: vo/ride_watch_out
          m_voCollectInstructionsAssetReference: vo/ride_collect_again
          m_sfxObstacleHit: activities/rides/hit_obstacle
          m_sfxDistractorHit: audio/wrong
          m_sfxCollectableHit: audio/correct
          m_sfxBoostHit: audio/whoosh_up
    - name: Complete
      components:
        SideScrollingStateComplete: {{m_activity: /Activity, m_starBar: /UI/StarBar, m_voCompleteAssetReference: vo/ride_finished}}
    - name: Reward
      components:
        SideScrollingStateReward: {{m_activity: /Activity, m_player: /Vehicle, m_reward: /Reward}}
- name: UI
  layer: UI
  rect: {{}}
  components:
    Canvas: {{referenceSize: [1280, 720], match: 1}}
  children:
    - name: StarBar
      rect: {{anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, 90], size: [660, 128]}}
      components:
        SideScrollingUIStarBar:
          m_activity: /Activity
          m_starContainer: Row
          m_starBackground: Panel
          m_stars: [Row/S0, Row/S1, Row/S2, Row/S3, Row/S4]
          m_number: Row/Number/Digits
          m_showPos: -84
          m_hidePos: 90
          m_sfxPopAssetReference: audio/pop
          m_sfxSparkleAssetReference: audio/sparkle
      children:
        - name: Panel
          rect: {{size: [660, 128]}}
          components:
            Image: {{sprite: common/panel/pill, type: Sliced, raycastTarget: false}}
        - name: Row
          rect: {{size: [0, 110]}}
          components:
            HorizontalLayoutGroup: {{spacing: 12, childAlignment: MiddleCenter}}
            ContentSizeFitter: {{horizontalFit: PreferredSize}}
          children:
            # The number to catch, large, at the head of its stars.
            - name: Number
              rect: {{size: [128, 128]}}
              children:
                - name: Card
                  rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
                  components: {{Image: {{sprite: common/panel/cream, type: Sliced, raycastTarget: false}}}}
                - name: Digits
                  rect: {{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0], anchoredPosition: [0, 4]}}
                  components:
                    Text: {{text: "", color: ink, raycastTarget: false, style: {{font: font/andika, fontSize: 104, alignment: MiddleCenter, bestFit: true, minSize: 40, maxSize: 104}}}}
            - {{name: S0, template: activities/rides/star}}
            - {{name: S1, template: activities/rides/star}}
            - {{name: S2, template: activities/rides/star}}
            - {{name: S3, template: activities/rides/star}}
            - {{name: S4, template: activities/rides/star}}
    - name: Back
      template: common/round_button
      rect: {{anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [22, -22], size: [104, 104]}}
      components:
        Image: {{sprite: common/button/blue}}
        Button: {{onClick: [{{target: /Activity, action: BackToMenu}}]}}
      children:
        - {{name: Icon, rect: {{size: [88, 88]}}, components: {{Image: {{sprite: common/icon/back}}}}}}
- name: Reward
  template: hub/reward/RainbowWellDone
"""


def thing(name, picture, scale, lift, box, destroy=True, kind=None):
    """A template of something on the road: its picture stands on the ground under the lane's floating height."""
    kind_line = f", m_spawnType: {kind}" if kind else ""
    return f"""# Made by rides.gen.py: {name.replace("_", " ")}, met on the road of a ride.
name: {name}
tag: Collidable
components:
  SortingGroup: {{sortingOrder: 20}}
  BoxCollider: {{isTrigger: true, center: {box[0]}, size: {box[1]}}}
  SideScrollingSpawnObject: {{m_destroyOnCollision: {str(destroy).lower()}, m_cameraTag: MainCamera{kind_line}}}
children:
  - name: Picture
    position: [0, {lift}, 0]
    scale: {scale}
    components: {{SpriteRenderer: {{sprite: activities/rides/{picture}}}}}
"""


for name, ride in RIDES.items():
    write(f"{name}.scene.yaml", scene(name, ride))

write("collectable.template.yaml", f"""# Made by rides.gen.py: a picture of a number that floats over its lane and breathes, with its shadow on the ground.
name: Collectable
tag: Collidable
components:
  SortingGroup: {{sortingOrder: 20}}
  BoxCollider: {{isTrigger: true, center: [0, 0, 0], size: [3.0, 3.0, 1.6]}}
  SideScrollingSpawnObject: {{m_spriteRenderer: Card/Picture, m_pulseTargetTransform: Card, m_cameraTag: MainCamera,
                             m_updateSortingGroup: true}}
children:
  - name: Shadow
    position: [0, -{PICTURE_HEIGHT - 0.05}, 0]
    scale: [1.6, 1.2, 1]
    components: {{SpriteRenderer: {{sprite: common/shape/shadow, sortingOrder: -5}}}}
  - name: Card
    scale: 1.3
    components: {{SideScrollingFaceCamera: {{}}}}
    children:
      - name: Picture
        components: {{SpriteRenderer: {{}}}}
""")
ground = -PICTURE_HEIGHT
for name, picture, scale, lift, box in (
        ("obstacle_cone", "road/cone", 1.3, ground, ([0, -0.9, 0], [1.4, 1.8, 1.4])),
        ("obstacle_rock", "road/rock", 1.3, ground, ([0, -1.2, 0], [1.8, 1.4, 1.4])),
        ("obstacle_tyres", "road/tyres", 1.2, ground, ([0, -1, 0], [1.6, 1.8, 1.4])),
        ("obstacle_sea_rock", "sea/rock", 1.3, ground, ([0, -1.2, 0], [2, 1.6, 1.4])),
        ("obstacle_buoy", "sea/buoy", 1.3, ground, ([0, -0.8, 0], [1.2, 2.2, 1.4])),
        ("obstacle_crab", "sea/crab", 1.3, ground, ([0, -1.3, 0], [1.8, 1.2, 1.4])),
        ("obstacle_asteroid", "space/asteroid", 1.4, 0, ([0, 0, 0], [1.9, 1.8, 1.6])),
        ("obstacle_satellite", "space/satellite", 1.3, 0, ([0, 0, 0], [2.4, 1.5, 1.6])),
        ("obstacle_comet", "space/comet", 1.3, 0, ([0.5, 0, 0], [1.4, 1.2, 1.6]))):
    write(f"{name}.template.yaml", thing(name, picture, scale, lift, box))
for place, lift in (("road", 0), ("sea", 0), ("space", -1.2)):
    write(f"finish_{place}.template.yaml", f"""# Made by rides.gen.py: the finish line of the {place} ride, across every lane.
name: Finish
tag: Collidable
components:
  BoxCollider: {{isTrigger: true, center: [0, 3, 0], size: [1, 12, 14]}}
  SideScrollingSpawnObject: {{m_destroyOnCollision: false, m_updateSortingGroup: false, m_cameraTag: MainCamera, m_spawnType: Complete}}
children:
  - name: Arch
    position: [0, {lift}, 5.2]
    scale: 1.4
    components: {{SpriteRenderer: {{sprite: activities/rides/{place}/finish, sortingOrder: 5}}}}
""")
