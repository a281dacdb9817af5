"""The rides of the five lands, three a land: a car, a boat and a saucer, so that every land rides each of them, and
between them the seven formations. The pace suits the youngest on the first land (two pictures to catch, wide
gaps, few wrong pictures) and rises gently: more pictures, closer together, more of them wrong. The first land rides
the characters 1 to 5, the second 6 to 10, the third 11 to 20; the two upper lands ride the numbers to 20 again in the
harder formations. Each land's rides are gathered in a step list for its pathway."""
from kit import write
from lands import LANDS

SCENES = {"car": ("rides_car", "Racing"), "boat": ("rides_boat", "Sailing"), "saucer": ("rides_saucer", "Space")}

# Per land: the pace (collect, spawn distance, distractor percent) and its rides as (vehicle, formation, riders).
RIDES = {
    1: ((2, 10, 25), [("car", "Dice", [1, 3, 2]), ("boat", "Dotlings", [2, 4, 3]), ("saucer", "Fingers", [5, 4, 1])]),
    2: ((3, 9, 35), [("boat", "Domino", [6, 8, 7, 9]), ("saucer", "Buttons", [7, 10, 6, 9]), ("car", "Ladybirds", [8, 6, 10, 9])]),
    3: ((3, 8, 45), [("saucer", "Tenframes", [12, 15, 11, 14, 13]), ("car", "Dice", [16, 13, 18, 11, 17]),
                     ("boat", "Fingers", [14, 12, 19, 11, 16])]),
    4: ((4, 7, 50), [("car", "Tenframes", [17, 13, 19, 15, 20]), ("boat", "Buttons", [18, 14, 20, 12, 16]),
                     ("saucer", "Domino", [15, 19, 13, 17, 11])]),
    5: ((4, 6, 60), [("boat", "Ladybirds", [19, 16, 20, 14, 18]), ("saucer", "Dotlings", [20, 17, 15, 19, 12]),
                     ("car", "Fingers", [18, 20, 16, 13, 19])]),
}
TOP = {1: 5, 2: 10, 3: 20, 4: 20, 5: 20}  # the highest number a land's pictures show


def thumbnail(land, vehicle):
    """A ride's picture on its land's path: the car and the boat go out under the land's own sky; space is dark anyway."""
    return f"{vehicle}_night" if vehicle != "saucer" and LANDS[land - 1]["light"] == "moon" else vehicle


for land, ((collect, distance, frequency), rides) in RIDES.items():
    out = [f"# Made by records.gen.py: the rides of land {land}."]
    labels = []
    for number, (vehicle, formation, riders) in enumerate(rides, 1):
        label = f"ride_{vehicle}_{formation.lower()}_{land}"
        labels.append(label)
        scene, theme = SCENES[vehicle]
        out += [f"{label}:", "  type: ActivityConfigSideScroller", f"  m_id: {land * 100 + 50 + number}", f"  m_level: {land}",
                f"  m_label: {label}", f"  m_sceneName: {scene}", f"  m_thumbnail: activities/rides/thumb/{thumbnail(land, vehicle)}",
                f"  m_theme: {theme}", f"  m_maxDistractor: {TOP[land] + 1}", "  m_questions:"]
        for i, rider in enumerate(riders, 1):
            # The last question of a ride asks one picture more, once the child has the hang of it.
            wanted = min(collect + (1 if i == len(riders) and land > 1 else 0), 5)
            out.append(f"    - {{m_id: {i}, m_collect: {wanted}, m_maxDistractor: {TOP[land]}, m_tallycube: {rider},"
                       f" m_spawnDistance: {distance}, m_distractorFrequency: {frequency}, m_formation: {formation}}}")
    out += [f"step_rides_{land}:", "  type: ActivityStepList", "  _stepNumber: 3", f"  _name: Rides {land}",
            "  _activityList: [" + ", ".join(f"activities/rides/records/{label}" for label in labels) + "]"]
    write(f"records/level_{land:02}.assets.yaml", "\n".join(out) + "\n")
