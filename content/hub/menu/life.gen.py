"""What moves about the meadow while the menu waits: butterflies with a wings-up frame, and flowers that nod."""
from kit import *
from scenery import *


def folded(colour):
    """The butterfly with its wings raised, seen edge-on, for the second frame of a flap."""
    return group(
        tag("g", butterfly(colour), transform="scale(0.35 1)"), ellipse(0, 3, 3.2, 13, INK), circle(0, -10, 4.4, INK))


for name, colour in dict(blue=BLUE, sun=SUN, coral=CORAL).items():
    save_centred(f"butterfly_{name}", 68, 56, butterfly(colour))
    save_centred(f"butterfly_{name}_up", 68, 56, folded(colour))

for name, colour in dict(coral=CORAL, blue=light(BLUE, 0.35)).items():
    save_standing(f"flower_{name}", 56, 80, flower(colour), below=6)
save_standing("daisies", 110, 70, at(-28, 0, flower(WHITE), scale=0.7), at(26, 2, flower("#ffd1e0"), scale=0.62),
              at(0, 4, flower(WHITE), scale=0.85), below=6)
