"""The main menu's meadow, in layers from the sky to the lawn, each wide enough for a 20:9 screen."""
from kit import *
from scenery import *

W, H = 1800, 720


def layers():
    save("land/sky", W, H, sky(W, H, "#4fb3f6", "#8fd3ff", "#d9f3ff"), detail=0.5)
    far = skyline(W, 70, 30, seed=4, waves=2)
    save("land/far_hills", W, 400, hills(W, 400, far, "#b4e6a8", "#cdeec0", rim=4), pivot=(0.5, 0), detail=0.5)
    middle = skyline(W, 190, 36, seed=9, waves=3)
    spots = [(200, 0.62, PINK), (430, 0.5, LEAF), (760, 0.44, LEAF), (1120, 0.56, LEAF), (1420, 0.5, PINK), (1610, 0.6, LEAF)]
    trees = [at(x, middle(x) + 14, tree(colour), scale=s) for x, s, colour in spots]
    save("land/middle_hills", W, 430, hills(W, 430, middle, "#86d676", "#62c262"), trees, pivot=(0.5, 0), detail=0.75)
    near = skyline(W, 44, 12, seed=2, waves=2)
    save("land/lawn", W, 200, hills(W, 200, near, "#5fcb5c", "#3fae4f", rim=8),
         lawn(7, 0, 60, W, 195, density=1.6), pivot=(0.5, 0), detail=1)


def trees():
    for name, drawing in dict(tree_green=tree(), tree_blossom=tree(PINK)).items():
        save_standing(f"land/{name}", 176, 228, drawing)


layers()
trees()
