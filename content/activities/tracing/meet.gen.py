"""A meet-and-trace record for each of the 46 characters that the child meets, in the order of the pathway, and a
thumbnail for each: the number written in its numerals' colours on a round tile in a garden under its land's sky.

Every character but 1 is put together from two that the child has met before it: an even one from two equal halves
where the half has been met (doubles), any other from the one just before it and one.
"""
from kit import BLUE, CORAL, INK, SUN, WHITE, at, circle, dark, light, rect, tag, write
from lands import LANDS
from scenery import bloom, clip, gleam, group, hills, moon, skyline, sky, sparkle, sun

LEVELS = [list(range(1, 6)), list(range(6, 11)), list(range(11, 21)),
          list(range(21, 33)) + [35, 36, 40, 45, 49, 50], [55, 60, 64, 70, 80, 81, 90, 100]]
PLACE_COLOURS = [SUN, CORAL, BLUE]
W, H = 264, 194  # a thumbnail, as wide as the other activities' pictures


def parts(number, met):
    """The number it is built from, and the number added; both must have been met."""
    if number % 2 == 0 and number // 2 in met:
        return number // 2
    for first in sorted(met, reverse=True):
        if number - first in met:
            return first
    raise ValueError(f"{number} cannot be made from two characters met before it")


def night_light(r):
    """The moon with a star or two beside it."""
    return [moon(r), sparkle(-r * 1.6, r * 0.6, 4), sparkle(-r * 4.2, -r * 0.4, 3)]


def thumbnail(number, land):
    digits = str(number)
    size = 132 if len(digits) == 1 else 104 if len(digits) == 2 else 80
    step = size * 0.6
    left = -step * (len(digits) - 1) / 2
    numerals = [tag("text", digit, x=round(left + i * step, 1), y=size * 0.36, font_family="Andika", font_size=size,
                    font_weight="bold", text_anchor="middle", fill=PLACE_COLOURS[min(i, 2)], stroke=dark(PLACE_COLOURS[min(i, 2)], 0.35),
                    stroke_width=5, paint_order="stroke")
                for i, digit in enumerate(digits)]
    tile = group(circle(0, 6, 92, INK, opacity=0.16), circle(0, 0, 92, WHITE), circle(0, 0, 82, light("#e7e2fa", 0.2)),
                 gleam(-36, -46, 26, 12))
    # The same sky, hills and light as the land whose path the stop stands on, so that its bubble belongs there.
    lamp = sun(14) if land["light"] == "sun" else night_light(13)
    garden = [sky(W, H, *land["sky"]), at(222, 34, lamp),
              hills(W, H, skyline(W, 120, 8, seed=number, waves=1), *land["far"], rim=3),
              hills(W, H, skyline(W, 150, 6, seed=number + 1, waves=2), *land["ground"], rim=4),
              [at(x, y, bloom(c), scale=0.7) for x, y, c in ((28, 170, WHITE), (52, 184, "#ffd1e0"), (214, 176, "#fff3b0"),
                                                            (240, 164, WHITE))]]
    return [rect(0, 0, W, H, land["sky"][1], 26), clip(rect(0, 0, W, H, None, 26), garden),
            at(W / 2, H / 2 + 4, at(0, 0, tile, numerals, scale=0.84))]


def records():
    met, lines = set(), ["# Meeting each character and tracing its numeral, written by meet.gen.py in the pathway's order."]
    order = [(level, number) for level, numbers in enumerate(LEVELS, 1) for number in numbers]
    for index, (level, number) in enumerate(order):
        initial = -1 if number == 1 else parts(number, met)
        digits = ", ".join(f"activities/tracing/digit_{d}" for d in str(number))
        lines += [f"meet_{number}:", "  type: ActivityConfigMeetTheTC", f"  m_id: {1000 + index}", f"  m_level: {level}",
                  f"  m_label: meet_{number}", "  m_sceneName: tracing", f"  m_thumbnail: activities/tracing/thumb/meet_{number}",
                  f"  m_tallycubeID: {number}", f"  m_tallycube: characters/game/character_{number:03}",
                  f"  m_initialTallycubeID: {initial}", f"  m_configs: [{digits}]"]
        met.add(number)
        write(f"thumb/meet_{number}.svg", tag("svg", thumbnail(number, LANDS[level - 1]), xmlns="http://www.w3.org/2000/svg", width=W,
                                             height=H, viewBox=f"0 0 {W} {H}", data_detail=1.5))
    for level, numbers in enumerate(LEVELS, 1):
        listed = ", ".join(f"activities/tracing/meet_{number}" for number in numbers)
        lines += [f"step_meet_{level}:", "  type: ActivityStepList", f"  _stepNumber: {level}",
                  f"  _name: Meeting the friends of land {level}", f"  _activityList: [{listed}]"]
    write("meet.assets.yaml", "\n".join(lines) + "\n")


records()
