"""The flat blob's pieces. The body, its light and its lips are drawn in white and greys, for the blob's colours to
tint; the eyes and the mouth keep their own."""
from kit import INK, WHITE, circle, ellipse, path, save, radial, tag

BLOB = "M50 8C74 8 92 28 92 54C92 78 74 94 50 94C26 94 8 78 8 54C8 28 26 8 50 8Z"

save("body", 100, 100, tag("defs", radial("shade", (0, WHITE), (0.7, "#f2f2f2"), (1, "#b9b9b9"))),
     path(BLOB, "url(#shade)"), ellipse(36, 30, 14, 8, WHITE, opacity=0.8), detail=3)
# A dark rim round the body, so that the white and the grey blobs stand out on the snow as well as the others.
save("rim", 100, 100, path(BLOB, "none", stroke=INK, stroke_width=5, opacity=0.8), detail=3)
save("outline", 112, 112, path(BLOB, "none", stroke=WHITE, stroke_width=7, transform="translate(6 6)"), detail=3)
save("eyes", 60, 30, [[ellipse(x, 15, 10, 13, WHITE), circle(x + 1, 17, 7, INK), circle(x + 4, 12, 2.5, WHITE)]
                      for x in (14, 46)], detail=4)
save("mouth_shut", 30, 14, path("M4 4Q15 14 26 4", "none", stroke=INK, stroke_width=4, stroke_linecap="round"), detail=4)
save("mouth_open", 30, 24, ellipse(15, 12, 11, 10, "#7a2038"), ellipse(15, 17, 7, 4, "#ff7a8a"), detail=4)
save("lips", 30, 24, ellipse(15, 12, 13, 11, "none", stroke=WHITE, stroke_width=3), detail=4)
save("shadow", 100, 30, ellipse(50, 15, 44, 12, INK), detail=1)
