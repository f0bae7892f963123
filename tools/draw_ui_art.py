#!/usr/bin/env python3
"""Draws assets/art/ui, most of which is the same few shapes in every tone. The pictures are committed."""

import math
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "assets" / "art" / "ui"
INK = "#3d1e10"
WHITE = "#fff"

# Light, base and shade, as in src/templates/kit/Theme.cpp.
TONES = {
    "green": ("#b4f05a", "#62c32e", "#2f8a22"),
    "gold": ("#fff08a", "#ffc629", "#e08a12"),
    "teal": ("#6fe0d6", "#22aab0", "#14707f"),
    "orange": ("#ffd05a", "#ff9420", "#cf5a12"),
    "purple": ("#dba8ff", "#a45cec", "#6b34b5"),
    "red": ("#ff8f78", "#f0483a", "#b42529"),
    "blue": ("#a3e2ff", "#42a9f5", "#2570c9"),
    "pink": ("#ffc2de", "#ff74b0", "#cc3f80"),
    "wood": ("#f2bb72", "#d38e47", "#9a5a2a"),
    "cream": ("#ffffff", "#fff4d9", "#dfb980"),
    "grey": ("#d9d0c6", "#b0a498", "#7f7268"),
}


def tag(name, children=None, **attributes):
    """An element, as lines."""
    values = {key.replace("_", "-"): f"{value:g}" if isinstance(value, float) else value
              for key, value in attributes.items()}
    opening = " ".join([name] + [f'{key}="{value}"' for key, value in values.items()])
    if children is None:
        return [f"<{opening}/>"]
    return [f"<{opening}>"] + ["  " + line for child in children for line in child] + [f"</{name}>"]


def save(name, width, height, parts, defs=(), slices=None):
    root = {"xmlns": "http://www.w3.org/2000/svg", "width": width, "height": height,
            "viewBox": f"0 0 {width} {height}", "stroke_linejoin": "round", "stroke_linecap": "round"}
    if slices:
        root["data_slice"] = " ".join(map(str, slices))
    children = ([tag("defs", defs)] if defs else []) + list(parts)
    (FOLDER / f"{name}.svg").write_text("\n".join(tag("svg", children, **root)) + "\n")


def stops(rows):
    return [tag("stop", offset=row[0], stop_color=row[1], **({"stop_opacity": row[2]} if len(row) > 2 else {}))
            for row in rows]


def downwards(name, *rows):
    return tag("linearGradient", stops(rows), id=name, x1=0, y1=0, x2=0, y2=1)


def outwards(name, *rows, **place):
    return tag("radialGradient", stops(rows), id=name, **place)


def rect(name, x, y, width, height, radius, fill="none", **style):
    return tag("rect", id=name, x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(name, x, y, radius, fill="none", **style):
    return tag("circle", id=name, cx=x, cy=y, r=radius, fill=fill, **style)


def path(name, outline, fill="none", **style):
    return tag("path", id=name, d=outline, fill=fill, **style)


def line(color=INK, width=4):
    return {"stroke": color, "stroke_width": width}


def glint(x, y):
    return tag("ellipse", id="glint", cx=x, cy=y, rx=6, ry=3.2, fill=WHITE, opacity=0.9,
               transform=f"rotate(-30 {x} {y})")


def mix(first, second, share):
    pairs = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def polar(x, y, radius, turns, wide=1):
    return f"{x + wide * radius * math.sin(turns * math.tau):.1f},{y - radius * math.cos(turns * math.tau):.1f}"


def spikes(x, y, outer, inner, count, wide=1):
    """A star; `wide` draws it that much wider than tall."""
    return "M" + " ".join(polar(x, y, inner if i % 2 else outer, i / (2 * count), wide) for i in range(2 * count)) + "Z"


def beams(x, y, radius, count):
    return "".join(f"M{x},{y} {polar(x, y, radius, (i - 0.22) / count)} {polar(x, y, radius, (i + 0.22) / count)}Z"
                   for i in range(count))


GLOSS = downwards("sheen", (0, WHITE, 0.55), (1, WHITE, 0.1))


def button(name, tone, sunk=0, glossy=True):
    light, base, shade = tone
    top = 4 + sunk
    parts = [] if sunk else [rect("shadow", 3, 12, 114, 82, 25, INK, opacity=0.3)]
    parts += [rect("lip", 4, top, 112, 83 - sunk, 24, shade),
              rect("face", 4, top, 112, 74, 24, "url(#paint)"),
              rect("rim", 7.5, top + 3.5, 105, 68, 21, opacity=0.55, **line(light, 2))]
    if glossy:
        parts += [rect("gloss", 12, top + 6, 96, 29 - sunk, 14, "url(#sheen)"), glint(24, top + 13)]
    parts += [rect("outline", 4, top, 112, 83 - sunk, 24, **line())]
    paint = downwards("paint", (0, light), (0.55, base), (1, base))
    save(name, 120, 96, parts, [paint] + [GLOSS] * glossy, (36, 42, 36, 44))


def ribbon(name, tone):
    light, base, shade = tone
    band = "M62,26Q260,2 458,26V100Q260,80 62,100Z"
    tail = [tag("path", d="M96,52H5L27,85 5,118H96Z", fill="url(#tail)", **line(width=4.5)),
            tag("path", d="M22,60H60M22,110H88", fill="none", opacity=0.5, stroke_dasharray="7 7", **line(light, 2)),
            tag("path", d="M96,118L62,100 96,96Z", fill=mix(shade, INK, 0.55), **line())]
    save(name, 520, 128, [
        tag("g", tail, id="left-tail"),
        tag("g", tail, id="right-tail", transform="matrix(-1 0 0 1 520 0)"),
        path("shadow", "M98,97Q260,81 422,97v8Q260,89 98,105Z", INK, opacity=0.25),
        path("band", band, "url(#paint)"),
        path("underside", "M66,94Q260,74 454,94", opacity=0.7, **line(shade, 7)),
        path("highlight", "M76,34Q260,12 444,34", opacity=0.55, **line(WHITE)),
        path("outline", band, **line(width=5)),
    ], [downwards("paint", (0, light), (0.45, base), (1, base)), downwards("tail", (0, base), (1, shade))])


def tile(name, tone):
    light, base, _ = tone
    save(name, 116, 116, [
        rect("face", 4, 4, 108, 108, 20, "url(#paint)"),
        path("beams", beams(58, 58, 54, 10), "url(#light)"),
        rect("rim", 7.5, 7.5, 101, 101, 17, opacity=0.45, **line(WHITE, 2)),
        rect("outline", 4, 4, 108, 108, 20, **line(width=3.5)),
    ], [outwards("paint", (0, mix(light, "#ffffff", 0.55)), (0.55, light), (1, base), r=0.7),
        outwards("light", (0, WHITE, 0.6), (0.55, WHITE, 0.45), (1, WHITE, 0),
                 gradientUnits="userSpaceOnUse", cx=58, cy=58, r=54)])


def disc(name, tone):
    light, base, shade = tone
    gold_light, gold, gold_shade = TONES["gold"]
    save(name, 96, 96, [
        circle("shadow", 48, 51, 43, INK, opacity=0.35),
        circle("ring", 48, 46, 42, "url(#gold)", **line()),
        circle("face", 48, 46, 34, "url(#paint)", **line(width=3)),
        path("glint", "M13.5,30A38,38 0 0 1 36,10", opacity=0.9, **line(WHITE, 3)),
    ], [outwards("gold", (0, gold_light), (0.48, gold), (0.8, gold), (0.82, gold_shade), cx=0.4, cy=0.3, r=0.75),
        outwards("paint", (0, light), (0.65, base), (1, shade), cy=0.4, r=0.6)])


def badge(name, tone):
    light, base, shade = tone
    save(name, 64, 40, [
        rect("face", 3.5, 3.5, 57, 33, 14, "url(#paint)", **line(width=3)),
        path("gloss", "M15,9H49", opacity=0.5, **line(WHITE, 2.5)),
    ], [downwards("paint", (0, light), (0.4, base), (0.8, base), (0.82, shade))], (20, 19, 20, 19))


def panels():
    light, base, shade = TONES["wood"]
    save("panel", 200, 200, [
        rect("shadow", 3, 16, 194, 182, 46, "#000", opacity=0.35),
        rect("lip", 4.5, 4.5, 191, 183, 44, shade),
        rect("frame", 4.5, 4.5, 191, 173, 44, "url(#wood)"),
        rect("rim", 10, 10, 180, 162, 39, opacity=0.7, **line("#ffdca0", 3)),
        rect("outline", 4.5, 4.5, 191, 183, 44, **line(width=5)),
        rect("recess", 22, 22, 156, 138, 28, "#e9cc9c"),
        rect("paper", 22, 30, 156, 130, 27, "url(#cream)"),
        rect("inner-outline", 22, 22, 156, 138, 28, **line()),
    ], [downwards("wood", (0, light), (1, base)), downwards("cream", (0.2, "#fff4d9"), (0.8, "#ffe9bf"))],
        (60, 60, 60, 72))

    cards = {"card": ("#ffffff", "#fffaf0", "#b9864c", "#dfb980"),
             "card_locked": ("#e6d8bf", "#dccbae", "#a08662", "#d3b88c"),
             "card_gold": ("#fffbd8", "#ffe790", "#e08a12", "#eab450")}
    for name, (top, bottom, edge, lip) in cards.items():
        save(name, 96, 96, [rect("lip", 2, 10, 92, 84, 25, lip),
                            rect("face", 3.5, 3.5, 89, 83, 24, "url(#paper)", **line(edge, 3.5))],
             [downwards("paper", (0, top), (1, bottom))], (30, 30, 30, 36))

    save("well", 72, 72, [rect("edge", 2, 2, 68, 68, 22, "#dfb980"), rect("floor", 2, 7, 68, 63, 21, "#f3dcae")],
         slices=(26, 30, 26, 26))
    save("window_frame", 80, 80, [rect("rim", 9, 9, 62, 62, 19, opacity=0.45, **line(WHITE, 3)),
                                  path("corners", "M7,7H26V7Q7,7 7,26ZM73,7V26Q73,7 54,7ZM73,73H54Q73,73 73,54ZM7,73V54Q7,73 26,73Z",
                                       "#ffefcc"),
                                  rect("outline", 5.5, 5.5, 69, 69, 20, **line(width=5))], slices=(32, 32, 32, 32))
    save("speech_box", 96, 96, [rect("shadow", 3, 12, 90, 82, 26, INK, opacity=0.3),
                                rect("lip", 4, 4, 88, 84, 24, "#e9cc9c"),
                                rect("paper", 4, 4, 88, 76, 24, "#fff4d9"),
                                rect("outline", 4, 4, 88, 84, 24, **line())], slices=(32, 32, 32, 42))
    save("speech_tail", 72, 64, [path("paper", "M12,62V54Q18,28 6,4Q48,16 62,54V62Z", "#fff4d9"),
                                 path("outline", "M4,54H12Q18,28 6,4Q48,16 62,54H68", **line())])
    save("divider", 592, 8, [path("dashes", "M4,4H588", stroke_dasharray="14 12", **line("#dfb980"))])
    save("fade", 8, 32, [rect("fade", 0, 0, 8, 32, 0, "url(#fading)")],
         [downwards("fading", (0, WHITE, 1), (1, WHITE, 0))])


def tabs():
    for name, tone, glossy in (("tab", ("#e2ad6c", "#c08244", "#8f5327"), False), ("tab_selected", TONES["orange"], True)):
        light, base, shade = tone
        parts = [rect("lip", 4, 4, 88, 78, 20, shade), rect("face", 4, 4, 88, 71, 20, "url(#paint)")]
        if glossy:
            parts += [rect("gloss", 11, 10, 74, 24, 12, "url(#sheen)"), glint(22, 16)]
        save(name, 96, 88, parts + [rect("outline", 4, 4, 88, 78, 20, **line())],
             [downwards("paint", (0, light), (0.55, base))] + [GLOSS] * glossy, (32, 38, 32, 34))


def bars():
    _, teal, deep_teal = TONES["teal"]
    save("top_bar", 16, 98, [rect("shadow", 0, 88, 16, 10, 0, INK, opacity=0.3), rect("face", 0, 0, 16, 78, 0, "url(#paint)"),
                             rect("lip", 0, 77, 16, 10, 0, mix(deep_teal, INK, 0.15)), rect("outline", 0, 86, 16, 4, 0, INK)],
         [downwards("paint", (0, teal), (1, mix(teal, deep_teal, 0.7)))], (4, 4, 4, 24))
    save("bottom_bar", 16, 104, [rect("face", 0, 0, 16, 104, 0, "url(#paint)"), rect("rim", 0, 4, 16, 4, 0, "#d38e47"),
                                 rect("outline", 0, 0, 16, 4, 0, INK)],
         [downwards("paint", (0, "#8a4c24"), (1, "#5a2c16"))], (4, 10, 4, 4))
    save("pill", 80, 64, [rect("face", 3, 3, 74, 58, 29, "#4f2a18", **line(width=3)),
                          path("rim", "M22,54.5Q26,56 32,56H48Q54,56 58,54.5", opacity=0.12, **line(WHITE, 3))],
         slices=(32, 31, 32, 31))
    save("pill_light", 80, 64, [rect("face", 2, 2, 76, 60, 30, "#ffe4b0")], slices=(32, 31, 32, 31))
    save("bar_track", 48, 32, [rect("floor", 2, 2, 44, 28, 14, "url(#paint)", **line(width=3.5))],
         [downwards("paint", (0, "#3d1e10"), (0.4, "#5c331d"))], (16, 15, 16, 15))
    save("bar_fill", 40, 24, [rect("face", 0, 0, 40, 24, 12, "url(#paint)"),
                              path("gloss", "M10,6H30", **line(WHITE, 4))],
         [downwards("paint", (0, "#f2f2f2"), (0.6, "#dedede"), (0.7, "#b8b8b8"))], (12, 11, 12, 11))
    for name, (_, base, shade) in (("switch_off", TONES["grey"]), ("switch_on", TONES["green"])):
        save(name, 116, 60, [rect("track", 4, 6, 108, 48, 24, "url(#paint)", **line())],
             [downwards("paint", (0.2, shade), (0.24, base))])
    save("knob", 60, 60, [circle("knob", 30, 30, 26, "url(#paint)", **line()), glint(21, 17)],
         [outwards("paint", (0, WHITE), (0.74, "#fff4d9"), (0.76, "#dfb980"), cx=0.42, cy=0.34, r=0.72)])


def glyph(name, outline, fill=WHITE, turn=0):
    """A bold sign for a button: a shape in a thick outline, with its own drop."""
    def layer(part, drop, paint, width):
        return path(part, outline, paint, transform=f"translate(32 {31 + drop}) rotate({turn})", **line(paint, width))
    save(name, 64, 64, [layer("drop", 2.5, INK, 13), layer("outline", 0, INK, 13), layer("face", 0, fill, 4)])


def signs():
    cross = "M-5,-21h10v16h16v10h-16v16h-10v-16h-16v-10h16Z"
    glyph("plus", cross)
    glyph("close", cross, turn=45)
    glyph("tick", "M-22,1L-14,-7-6,2 15,-19 23,-11-6,18Z", "#8ce844")
    for name, turn in (("right", 0), ("down", 90), ("left", 180), ("up", 270)):
        glyph(f"arrow_{name}", "M-12,-20L19,0-12,20Z", turn=turn)

    gold_light, gold, gold_shade = TONES["gold"]
    golden = downwards("gold", (0, gold_light), (0.45, gold), (0.8, gold), (0.82, gold_shade))
    star = spikes(48, 52, 41, 22.5, 5)
    save("star", 96, 96, [path("outline", star, INK, **line(width=14)),
                          path("face", star, "url(#paint)", **line("url(#paint)", 3)),
                          path("glint", "M40,38L47,24", **line(WHITE, 5))],
         [downwards("paint", (0, WHITE), (0.6, "#f0f0f0"), (1, "#c8bcb0"))])
    shackle = "M21,44V30A19,19 0 0 1 59,30V44"
    save("lock", 80, 96, [path("shackle-outline", shackle, **line(width=18)), path("shackle", shackle, **line("#ccd7e2", 8)),
                          rect("body", 7, 40, 66, 51, 13, "url(#gold)", **line(width=6)),
                          circle("keyhole", 40, 60, 7.5, INK), path("keyway", "M40,62V76", **line(width=7)),
                          path("glint", "M17,61V50h8", opacity=0.9, **line(WHITE, 4.5))], [golden])
    # Wide enough to hold a multiplier of seven figures.
    save("burst", 150, 100, [path("star", spikes(75, 50, 45, 37, 16, 1.6), "url(#paint)", **line())],
         [outwards("paint", (0, gold_light), (0.7, gold), (1, gold_shade), cx=0.42, cy=0.36, r=0.7)])
    red_light, red, red_shade = TONES["red"]
    save("marker", 46, 46, [circle("ring", 23, 23, 19.5, WHITE, **line(width=3)), circle("dot", 23, 23, 15.5, "url(#paint)")],
         [downwards("paint", (0, red_light), (0.4, red), (1, red_shade))])


def lights():
    """All white, to be tinted."""
    save("rays", 512, 512, [path("beams", beams(256, 256, 254, 14), "url(#light)")],
         [outwards("light", (0, WHITE, 1), (0.5, WHITE, 0.8), (1, WHITE, 0),
                   gradientUnits="userSpaceOnUse", cx=256, cy=256, r=250)])
    save("glow", 192, 192, [circle("glow", 96, 96, 94, "url(#light)")],
         [outwards("light", (0, WHITE, 1), (0.35, WHITE, 0.75), (0.7, WHITE, 0.22), (1, WHITE, 0))])
    save("circle", 128, 128, [circle("circle", 64, 64, 62, WHITE)])
    save("rounded", 56, 56, [rect("face", 2, 2, 52, 52, 20, WHITE)], slices=(24, 24, 24, 24))


def main():
    FOLDER.mkdir(exist_ok=True)
    for name, tone in TONES.items():
        button(f"button_{name}", tone)
        button(f"button_{name}_pressed", tone, sunk=6)
        for picture in (ribbon, tile, disc, badge):
            picture(f"{picture.__name__}_{name}", tone)
    button("button_disabled", TONES["grey"], glossy=False)
    for group in (panels, tabs, bars, signs, lights):
        group()


if __name__ == "__main__":
    main()
