"""The colours of the five pathway lands, which the lands themselves and every picture that stands for one share:
each land's sky (top to horizon), far and middle hills, ground, path (edge, middle, shine), stones, its level's
colour by palette name, its props, its light and its tune."""

LANDS = [
    dict(name="meadow", sky=("#4fb3f6", "#8fd3ff", "#d9f3ff"), far=("#b4e6a8", "#cdeec0"), middle=("#86d676", "#62c262"),
         ground=("#5fcb5c", "#3fae4f"), path=("#d9a860", "#f6dca4", "#fbe9c2"), stones="#e9c98f", colour="orange",
         props="trees", light="sun", tune="audio/music_pathway"),
    dict(name="seaside", sky=("#3fb0e8", "#7fd0f5", "#e3f7ff"), far=("#3aa0f0", "#5fb8f5"), middle=("#f3d9a0", "#e8c888"),
         ground=("#f6e2b3", "#ecd096"), path=("#9c6a3f", "#c98a4b", "#dba36a"), stones="#b47b48", colour="blue",
         props="shells", light="sun", tune="audio/music_pathway"),
    dict(name="forest", sky=("#58b6e0", "#9fd8ee", "#e0f4e8"), far=("#5aa873", "#6dbb84"), middle=("#3f9a5e", "#2f8450"),
         ground=("#4aa85a", "#37914a"), path=("#8a5a36", "#a8744a", "#c08d60"), stones="#94653f", colour="green",
         props="pines", light="sun", tune="audio/music_pathway"),
    dict(name="snow", sky=("#8fc8f0", "#bfe3ff", "#f2f9ff"), far=("#dbe9f7", "#c6dcf2"), middle=("#eef6ff", "#d4e6f7"),
         ground=("#ffffff", "#e4f0fb"), path=("#8fc2ea", "#b5dbf7", "#dcefff"), stones="#9fcdf0", colour="teal",
         props="snowy", light="sun", tune="audio/music_pathway"),
    dict(name="night", sky=("#241d4a", "#3c3380", "#6a5bb5"), far=("#4b3f8f", "#3e3478"), middle=("#5a4aa8", "#4a3d92"),
         ground=("#3f7a5c", "#2f6249"), path=("#d9a84a", "#f2cf6e", "#fde7a4"), stones="#e6bb5c", colour="violet",
         props="stars", light="moon", tune="audio/music_pathway"),
]
