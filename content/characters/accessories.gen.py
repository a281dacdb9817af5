"""What the characters wear: one template for each piece, by a table of kind and colours.

Each is a rounded piece grown by the accessory component; the build asset names which character wears which.
"""
from kit import INK, CORAL, ORANGE, SUN, GREEN, TEAL, BLUE, VIOLET, CREAM, WHITE, write

ACCESSORIES = {
    # name: (kind, colour, accent)
    "shoe_2": ("Shoe", ORANGE, INK),
    "shoe_11": ("Shoe", GREEN, WHITE),
    "shoe_15": ("Shoe", BLUE, WHITE),
    "shoe_20": ("Shoe", CORAL, CREAM),
    "shoe_22": ("Shoe", "#7a3fd1", SUN),
    "shoe_28": ("Shoe", "#ff7fb5", WHITE),
    "shoe_36": ("Shoe", VIOLET, CREAM),
    "shoe_45": ("Shoe", TEAL, WHITE),
    "shorts_11": ("Shorts", BLUE, WHITE),
    "shorts_12": ("Shorts", CORAL, SUN),
    "shorts_18": ("Shorts", "#3f4f8f", SUN),
    "shorts_22": ("Shorts", SUN, CORAL),
    "shorts_24": ("Shorts", GREEN, CREAM),
    "glove_5": ("Glove", WHITE, CORAL),
    "glove_10": ("Glove", WHITE, "#d41521"),
    "buttons_3": ("Buttons", CORAL, WHITE),
    "pocket_90": ("Pocket", CREAM, "#7d77a3"),
    "hat_20": ("Hat", ORANGE, INK),
    "hat_21": ("Hat", CORAL, SUN),
    "hat_26": ("Hat", VIOLET, CREAM),
    "hat_30": ("Hat", SUN, ORANGE),
    "hat_49": ("Hat", GREEN, SUN),
    "binder_31": ("Binder", BLUE, CREAM),
    "backpack_21": ("Backpack", CORAL, SUN),
    "hair_70": ("Hair", "#ff7fb5", VIOLET),
    "hair_90": ("Hair", "#d6d9d9", WHITE),
}
WATCH_COLOURS = {12: CORAL, 18: BLUE, 20: ORANGE, 24: VIOLET, 30: SUN, 32: ORANGE, 36: VIOLET, 40: GREEN, 45: TEAL,
                 50: BLUE, 60: VIOLET, 70: "#ff7fb5", 80: "#8a1f6e", 90: "#7d77a3", 100: CORAL}
for number, colour in WATCH_COLOURS.items():
    ACCESSORIES[f"watch_{number}"] = ("Watch", WHITE, colour)

for name, (kind, colour, accent) in ACCESSORIES.items():
    write(f"accessory/{name}.template.yaml",
          f"name: {name}\ncomponents:\n  TallycubeAccessory: {{kind: {kind}, color: '{colour}', accent: '{accent}'}}\n")
