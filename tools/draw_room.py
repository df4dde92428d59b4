#!/usr/bin/env python3
"""Draws the room, its furnishings, the shop icons and the title picture into assets/.

Run it from anywhere, without arguments, and commit what it writes.

A drawing is a function that yields shapes, back to front, in the coordinates of its slot; the
slots are read from src/scenes/home/room_layout.h. The game's SVG loader knows only shapes, strokes
and transforms, so nothing else is used.
"""

import math
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

INK, PAPER, WHITE = "#3D2411", "#FFF6E2", "#FFFFFF"
ORANGE, GREEN, BLUE, RED = "#F2913D", "#4FA862", "#4398BE", "#E22D14"
YELLOW, CORAL, MINT, SKY = "#F7C843", "#F0707C", "#7CC6A0", "#BFE6F7"
PINE, OAK, WALNUT = "#EBB676", "#D29A5C", "#8C6C55"
SKIN, HAIR, BLUSH = "#FDDCBC", "#5B3A29", "#F7AFA3"
SCREEN, SLATE, STEEL, SILVER = "#1F3040", "#3C4858", "#8B94A3", "#D9DEE5"
PINK, ROSE, PETAL = "#F9B9C9", "#EE87A5", "#FFE6EC"
NIGHT, HULL, PLATE = "#1B1840", "#454A86", "#AAB4E0"
CYAN, MAGENTA, LIME = "#45EDF2", "#FF5CC8", "#B4F55A"

# Heights that all pictures of a slot share, so that any mix of furnishings fits together.
FLOOR = 704  # where the wall meets the floor
DESK_TOP = 38
SEAT = 236
MATTRESS = 100


# ---- Shapes --------------------------------------------------------------------------------------


def number(value):
    return f"{round(value, 3):g}"


def tag(name, **attributes):
    pairs = (
        f'{key.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name} {' '.join(pairs)}/>"


def rect(x, y, w, h, fill, r=4):
    return tag("rect", x=x, y=y, width=w, height=h, rx=r or None, fill=fill)


def oval(x, y, rx, ry, fill):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill)


def disc(x, y, r, fill):
    return tag("circle", cx=x, cy=y, r=r, fill=fill)


def shape(outline, fill):
    return tag("path", d=outline, fill=fill)


def line(course, colour=INK, width=None):
    return tag("path", d=course, fill="none", stroke=colour, stroke_width=width)


def group(attributes, parts):
    body = "\n".join(part if isinstance(part, str) else group("", part) for part in parts)
    return f"<g {attributes}>\n{body}\n</g>" if attributes else body


def flat(*parts, opacity=1):
    """The parts without their ink outline."""
    return group('stroke="none"' + (f' opacity="{opacity}"' if opacity < 1 else ""), parts)


def edged(colour, width, *parts):
    """The parts with another outline."""
    return group(f'stroke="{colour}" stroke-width="{number(width)}"', parts)


def at(x, y, *parts, scale=1, turn=0, pen=4):
    """The parts moved, scaled and turned, with an outline `pen` wide at their new size."""
    transform = f"translate({number(x)} {number(y)})"
    transform += f" rotate({number(turn)})" if turn else ""
    transform += f" scale({number(scale)})" if scale != 1 else ""
    return group(f'transform="{transform}" stroke-width="{number(pen / scale)}"', parts)


def mirrored(axis, *parts):
    """The parts and their mirror image about x = axis."""
    image = group(f'transform="translate({number(2 * axis)} 0) scale(-1 1)"', parts)
    return group("", [*parts, image])


def tube(course, colour, width):
    """A thick line with an ink outline."""
    return group("", [line(course, INK, width + 8), line(course, colour, width)])


def neon(course, colour, width=3):
    """A line that glows."""
    return group("", [flat(line(course, colour, width + 7), opacity=0.25), line(course, colour, width)])


def shadow(x, y, rx, ry=7):
    return flat(oval(x, y, rx, ry, INK), opacity=0.14)


def around(count, rx, ry=None, start=-90):
    """Points spread evenly on an ellipse about the origin, clockwise."""
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(rx * math.cos(a), (ry or rx) * math.sin(a)) for a in angles]


def through(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)


# ---- Things that recur ---------------------------------------------------------------------------


def cloud(x, y, scale=1, fill=WHITE):
    outline = "M-28 10 a10 10 0 0 1 2 -20 a16 16 0 0 1 30 -6 a12 12 0 0 1 19 7 a9.5 9.5 0 0 1 2 19Z"
    return at(x, y, flat(shape(outline, fill)), scale=scale)


def skyline(x, ground, width, heights, fill, lights=None):
    step = width / len(heights)
    for i, height in enumerate(heights):
        left = x + i * step
        yield flat(rect(left, ground - height, step + 0.5, height, fill, 0))
        for row in range(int(height // 18) if lights else 0):
            for column in (0, 1):
                if (i * 5 + row * 3 + column * 2) % 4 < 2:
                    spot = left + step * (0.2 + 0.38 * column), ground - height + 8 + row * 17
                    yield flat(rect(*spot, step * 0.22, 7, lights[i % len(lights)], 1))


def code(x, y, width, step=18, colours=(GREEN, "#7FD0EA", YELLOW, CORAL)):
    """Four lines of a program on a screen."""
    for row, (start, end) in enumerate(((0, 0.6), (0.15, 1), (0.15, 0.55), (0, 0.78))):
        yield line(f"M{x + start * width:g} {y + row * step} H{x + end * width:g}", colours[row], step * 0.4)


def books(x, ground, spines):
    for width, height, colour in spines:
        yield rect(x, ground - height, width, height, colour, 2)
        yield line(f"M{x + 5} {ground - height + 11} h{width - 10}", PAPER, 3)
        x += width


def keyboard(fill, keys):
    """Lies on a desk, under the developer's hands."""
    yield shape(f"M60 {DESK_TOP - 12} h84 l6 12 h-96Z", fill)
    yield line(" ".join(f"M{65 + i * 13} {DESK_TOP - 6} h8" for i in range(6)), keys, 3)


def mug(x, ground, fill):
    yield line(f"M{x + 2} {ground - 22} c-13 -2 -13 16 0 14")
    yield rect(x, ground - 28, 24, 28, fill, 5)


def wall_stripes(base, stripe):
    yield flat(rect(0, 0, 1200, FLOOR, base, 0))
    yield flat(rect(x, 0, 40, FLOOR, stripe, 0) for x in range(20, 1200, 80))


def floorboards(base, light, seam):
    yield flat(rect(0, FLOOR, 1200, 1280 - FLOOR, base, 0))
    for row, y in enumerate(range(FLOOR, 1280, 64)):
        joints = range(-400 + row * 170 % 400, 1200, 400)
        yield flat(rect(x, y, 400, 64, light, 0) for i, x in enumerate(joints) if (i + row) % 3 == 0)
        yield line(f"M0 {y} H1200 " + " ".join(f"M{x} {y} v64" for x in joints), seam, 3)


def skirting(fill):
    return rect(-8, FLOOR - 22, 1216, 22, fill, 0)


def slippers(x, y, sole, strap):
    slipper = [
        shape("M-18 -14 a18 20 0 0 1 36 0 L13 24 a13 12 0 0 1 -26 0Z", sole),
        flat(oval(0, 20, 7, 9, strap), opacity=0.35),
        shape("M-19 -18 q19 -12 38 0 v20 q-19 -10 -38 0Z", strap),
    ]
    return group("", [at(x, y, slipper, turn=-14), at(x + 48, y + 6, slipper, turn=8)])


# ---- The developer -------------------------------------------------------------------------------


def head(asleep=False):
    """Centred on the origin."""
    yield mirrored(0, disc(-49, 12, 9, SKIN))
    yield oval(0, 4, 49, 48, SKIN)
    yield shape(
        "M-52 8 C-62 -36 -34 -56 0 -56 C34 -56 62 -36 52 8 Q42 -6 38 -20 Q10 -10 -12 -27 "
        "Q-24 -15 -39 -15 Q-44 -2 -52 8Z",
        HAIR,
    )
    yield line("M6 -45 q18 0 29 10", "#7D553D", 5)
    yield mirrored(0, flat(oval(-32, 29, 8, 5, BLUSH)), edged(INK, 3.5, disc(-20, 10, 15.5, "#FFEEDC")))
    yield line("M-4 9 q4 -3 8 0", INK, 3)
    if asleep:
        yield mirrored(0, line("M-27 9 q7 8 14 0", INK, 3.5))
        yield edged(INK, 3, oval(0, 36, 4, 5, CORAL))
    else:
        yield flat([disc(x, 10, 5.5, INK), disc(x + 2, 8, 1.8, WHITE)] for x in (-18, 22))
        yield line("M-9 33 q9 9 18 0", INK, 3.5)


def developer_working():
    yield mirrored(
        75, rect(44, 204, 27, 68, "#4C6288", 10), shape("M38 284 q0 -18 19 -18 q16 0 16 18Z", PAPER)
    )
    yield shape("M38 200 V146 Q38 110 75 110 Q112 110 112 146 V200Z", MINT)
    yield shape("M38 194 h74 v14 q0 14 -18 14 q-15 0 -19 -10 q-4 10 -19 10 q-18 0 -18 -14Z", "#4C6288")
    yield mirrored(75, tube("M45 128 Q24 144 28 156 L46 154", MINT, 14), oval(55, 150, 12, 9, SKIN))
    yield shape("M61 112 q14 24 28 0Z", SKIN)
    yield at(75, 62, head())


def developer_sleeping():
    yield rect(150, 108, 62, 42, MINT, 18)
    yield at(228, 104, head(asleep=True), scale=0.82, turn=58)
    yield shape(
        "M30 158 C24 122 40 104 60 110 C76 116 86 118 104 110 C126 98 150 96 172 100 V158 "
        "Q100 166 30 158Z",
        "#FBE3A2",
    )
    yield flat(disc(x, y, 5, ORANGE) for x, y in ((52, 130), (78, 146), (98, 128), (124, 144), (138, 118)))
    yield rect(158, 96, 22, 66, WHITE, 10)
    for x, y, size in ((176, 56, 12), (148, 36, 16), (114, 12, 21)):
        course = f"M{x} {y} h{size} l{-size} {size} h{size}"
        yield line(course, INK, 9)
        yield line(course, WHITE, 3.5)


# ---- The rented room -----------------------------------------------------------------------------


def rented_room():
    yield wall_stripes("#F3D9AE", "#EDCFA0")
    yield floorboards("#C8955F", "#CD9C67", "#B07F4C")
    yield skirting(PAPER)
    # The window.
    yield flat(rect(372, 266, 232, 184, SKY, 6), disc(552, 312, 21, "#FFE98A"))
    yield cloud(426, 312, 0.9)
    yield skyline(374, 450, 228, (52, 84, 40, 66, 92, 48), "#93BCD8", ["#C9E4F3"])
    yield rect(372, 266, 232, 184, "none", 6)
    yield line("M488 266 V450 M372 354 H604")
    yield rect(358, 448, 260, 16, PAPER, 6)
    # Worn plaster.
    yield flat(
        shape(
            "M1010 330 q10 -26 48 -20 q40 -10 52 18 q16 30 -14 46 q-34 16 -64 2 q-32 -12 -22 -46Z", "#E0BE8E"
        )
    )
    yield edged(
        "#B98A5E", 2, (rect(x, y, 34, 16, "#D9A072", 2) for x, y in ((1026, 324), (1062, 324), (1042, 343)))
    )
    yield line("M1108 366 l20 14 l-4 18 l16 14 M40 520 l16 18 l-6 16 l14 16 M56 538 l16 2", "#C9A573", 3)
    # A bare bulb, a washing line over the bed and notes by the desk.
    yield flat(disc(960, 306, 44, "#FFF0BE"), opacity=0.5)
    yield line("M960 0 V272")
    yield [
        disc(960, 306, 19, "#FFE98A"),
        rect(950, 270, 20, 20, STEEL),
        line("M954 304 l6 7 l6 -7", ORANGE, 3),
    ]
    yield line("M70 352 Q200 392 330 346", INK, 3)
    yield [disc(70, 352, 4, STEEL), disc(330, 346, 4, STEEL)]
    yield at(
        166,
        371,
        shape("M-22 0 h10 q12 12 24 0 h10 l24 20 l-12 16 l-10 -7 v49 h-48 v-49 l-10 7 l-12 -16Z", "#8FC1DE"),
        mirrored(0, rect(-21, -9, 7, 16, PINE, 2)),
        turn=2,
    )
    for x, y, colour in ((240, 368, CORAL), (278, 361, PAPER)):
        yield at(
            x,
            y,
            shape("M-9 0 h18 v32 l8 8 a9 9 0 0 1 -12 13 l-14 -13Z", colour),
            rect(-3, -8, 7, 15, PINE, 2),
        )
    for x, y, turn, colour in ((652, 438, -7, "#FFE98A"), (700, 444, 6, "#CDEBC0")):
        yield at(
            x, y, rect(-17, -17, 34, 34, colour, 2), line("M-9 -3 h18 M-9 6 h11", WALNUT, 3), turn=turn, pen=3
        )
    yield slippers(130, 860, PAPER, BLUE)
    # Boxes not yet unpacked.
    yield shadow(1090, 1030, 92, 12)
    for x, y, w, h in ((1014, 936, 150, 94), (1044, 876, 96, 60)):
        yield [rect(x, y, w, h, "#DDB27A"), edged(INK, 3, rect(x + w / 2 - 11, y, 22, h * 0.4, "#F3DDB2", 0))]
    yield line("M1032 1014 v-22 m-7 8 l7 -8 l7 8 M1120 1004 h28 m-28 10 h20", WALNUT, 3)


def wooden_chair():
    yield shadow(85, 312, 70)
    yield mirrored(85, rect(22, 104, 14, 210, OAK))
    yield [rect(36, 280, 98, 10, OAK, 0), rect(16, 112, 138, 26, PINE, 8), rect(36, 156, 98, 16, PINE, 0)]
    yield rect(14, SEAT, 142, 16, PINE, 6)


def trestle_desk():
    yield shadow(200, 176, 196)
    yield mirrored(200, rect(14, 54, 16, 124, OAK))
    yield [rect(30, 56, 340, 12, "#B98249", 0), rect(250, 56, 120, 38, OAK, 3), disc(310, 76, 4, PAPER)]
    yield [
        shape("M296 122 h54 l-7 56 h-40Z", "#9DB4B8"),
        line("M312 134 l2 32 M334 134 l-2 32", "#7A9398", 3),
    ]
    yield shape("M304 122 l2 -12 l12 -5 l9 6 l11 -3 l5 14Z", WHITE)
    yield [keyboard("#E4DBC3", WALNUT), mug(20, DESK_TOP, WHITE)]
    yield [rect(2, DESK_TOP, 396, 20, PINE, 7), line("M40 48 h60 M220 48 h36 m12 0 h50", OAK, 2.5)]


def old_computer():
    yield [
        rect(76, 120, 56, 16, "#C4B99C"),
        rect(30, 16, 148, 110, "#E4DBC3", 14),
        rect(44, 29, 120, 76, "#24392F", 12),
    ]
    yield code(60, 46, 84, 14, ["#7FDC8E"] * 4)
    yield [flat(disc(158, 115, 3, GREEN)), line("M48 115 h22", "#B3A888", 3)]
    yield [rect(20, 134, 168, 34, "#E4DBC3", 5), line("M118 147 h54 M34 145 v12 m9 0 v-12 m9 0 v12", INK, 3)]
    yield flat(rect(158, 154, 14, 5, ORANGE, 2))
    yield at(
        176, 34, rect(-12, -12, 24, 24, "#FFE98A", 2), line("M-5 -2 h10 m-10 6 h6", WALNUT, 2), turn=10, pen=3
    )


def pillow(fill):
    return shape(f"M204 {MATTRESS + 2} q-8 -16 2 -28 q38 -8 72 0 q10 12 2 28Z", fill)


def iron_bed():
    yield shadow(152, 192, 150)
    yield [tube("M292 190 V56 q0 -18 -16 -18 q-14 0 -14 18 V130", STEEL, 7), tube("M12 190 V84", STEEL, 7)]
    yield [disc(12, 80, 9, SILVER), rect(14, 138, 276, 14, STEEL)]
    yield [rect(20, MATTRESS, 266, 38, PAPER, 12), pillow(WHITE)]
    yield shape("M22 108 q0 -14 16 -14 H186 V160 q-40 8 -82 2 q-42 -6 -82 2Z", "#86A9C6")
    yield line("M56 98 V157 M96 98 V158 M136 98 V161 M25 126 H170", "#A9C5DB", 5)
    yield [rect(166, 92, 26, 70, WHITE, 8), at(76, 138, rect(-13, -11, 26, 22, "#F1C27D", 2), turn=-8, pen=3)]


def stool():
    yield shadow(44, 77, 42, 6)
    yield [
        rect(20, 48, 48, 9, OAK, 0),
        mirrored(44, shape("M18 14 h13 l-9 65 h-13Z", OAK)),
        rect(3, 2, 82, 15, PINE, 6),
    ]


def crates():
    yield shadow(130, 103, 129, 6)
    for x in (10, 130):
        yield rect(x, 2, 120, 102, "#7A5533")
        yield (rect(x, y, 120, 28, PINE, 3) for y in (2, 39, 76))
        yield mirrored(
            x + 60, rect(x, 2, 17, 102, OAK, 3), flat(disc(x + 8.5, y, 2, INK) for y in (16, 53, 90))
        )
        yield flat(rect(x + 44, 12, 32, 8, "#7A5533"))


# ---- The plain set -------------------------------------------------------------------------------


def dial(x, y, r, face=WHITE, marks=WALNUT):
    yield disc(x, y, r, face)
    ticks = around(12 if r > 26 else 4, r * 0.78)
    yield flat(
        disc(x + dx, y + dy, 1.5 if i % 3 and r > 26 else 2.2, marks) for i, (dx, dy) in enumerate(ticks)
    )
    yield line(f"M{x} {y - r * 0.56:g} V{y} l{r * 0.4:g} {r * 0.24:g}", INK, 3.5)


def round_clock():
    yield [disc(52, 60, 48, BLUE), dial(52, 60, 38), flat(disc(52, 60, 4, RED))]


def pendulum_clock():
    yield shape("M28 76 h48 v28 l-24 13 l-24 -13Z", "#8A5230")
    yield [
        flat(rect(38, 84, 28, 22, "#54301C")),
        line("M52 82 l4 14", YELLOW, 3),
        flat(disc(57, 99, 7, YELLOW)),
    ]
    yield [rect(14, 22, 76, 64, "#A9673A", 8), shape("M6 26 Q30 22 52 4 Q74 22 98 26 v6 H6Z", "#8A5230")]
    yield edged(INK, 3, disc(52, 55, 29, YELLOW), dial(52, 55, 23, PAPER))


def alarm_clock():
    yield mirrored(
        36, line("M23 58 l-7 9", INK, 5), at(18, 16, shape("M-12 4 a12 12 0 0 1 24 0Z", YELLOW), turn=-36)
    )
    yield [line("M36 14 V6 m-5 0 h10"), disc(36, 40, 26, "#E85A48"), edged(INK, 2.5, dial(36, 40, 19))]


def landscape_frame():
    yield [
        line("M30 18 L50 4 L70 18", INK, 3),
        rect(6, 18, 88, 102, WALNUT, 5),
        rect(17, 29, 66, 80, "#D5EFD0", 1),
    ]
    yield flat(disc(66, 47, 8, YELLOW))
    yield edged(
        INK, 3, shape("M44 109 L65 72 L83 98 V109Z", "#8BCB8B"), shape("M17 109 V98 L39 58 L68 109Z", GREEN)
    )


def square_cushion():
    yield shadow(56, 81, 52, 6)
    yield shape("M12 8 Q56 20 100 8 Q94 44 106 80 Q56 86 6 80 Q18 44 12 8Z", YELLOW)
    yield line("M30 28 l14 11 M82 28 l-14 11 M28 66 l16 -11 M84 66 l-16 -11", "#DB9F24", 3)
    yield edged(
        INK,
        3,
        disc(56, 47, 7, ORANGE),
        (disc(x, y, 5, ORANGE) for x, y in ((11, 8), (101, 8), (7, 80), (105, 80))),
    )


def potted_plant():
    yield shadow(50, 173, 40, 6)
    for turn, length, colour in ((0, 116, "#3E9154"), (-21, 96, GREEN), (22, 100, GREEN), (3, 66, "#7CC67A")):
        leaf = shape(
            f"M0 0 C-24 {-length * 0.4:g} -16 {-length * 0.8:g} 0 {-length} "
            f"C16 {-length * 0.8:g} 24 {-length * 0.4:g} 0 0Z",
            colour,
        )
        yield at(50, 122, leaf, line(f"M0 -10 V{-length * 0.7:g}", "#B6E3A4", 2.5), turn=turn)
    yield [shape("M22 126 h56 l-7 48 h-42Z", "#DB7447"), rect(16, 114, 68, 17, "#E88A5A")]
    yield line("M33 154 l8 -7 l9 7 l9 -7 l8 7", PAPER, 3)


def oval_rug(w=520, h=140):
    rx, ry = w / 2 - 3, h / 2 - 3
    rings = edged(
        "#FAD2C4", 4, oval(0, 0, rx * 0.86, ry * 0.78, "none"), oval(0, 0, rx * 0.5, ry * 0.38, "#F0A594")
    )
    yield at(
        w / 2,
        h / 2,
        oval(0, 0, rx, ry, "#E98E7C"),
        rings,
        flat(oval(x, y, 5, 3, PAPER) for x, y in around(w // 26, rx * 0.68, ry * 0.58)),
    )


def cloud_rug(w=520, h=140):
    def puffs(scale):
        centres = around(10, w * 0.36 * scale, h * 0.26 * scale, start=0)
        return [
            oval(0, 0, w * 0.36 * scale, h * 0.26 * scale, None),
            *(oval(x, y, w * 0.125 * scale, h * 0.215 * scale, None) for x, y in centres),
        ]

    yield at(
        w / 2,
        h / 2,
        group('fill="#CBE7F8" stroke-width="8"', puffs(1)),
        flat(group('fill="#CBE7F8"', puffs(1)), group(f'fill="{WHITE}"', puffs(0.86))),
    )
    yield at(
        w / 2,
        h * 0.62,
        mirrored(0, line("M-34 0 q9 9 18 0"), flat(oval(-46, 12, 10, 5, PINK))),
        line("M-7 12 q7 8 14 0"),
    )


def castors(fill, wheel):
    """The column and wheels of a swivel chair."""
    yield [shadow(85, 313, 72, 6), rect(77, SEAT + 10, 16, 48, fill)]
    yield tube("M28 302 Q85 282 142 302", fill, 7)
    yield (disc(x, 308, 8, wheel) for x in (28, 85, 142))


def office_chair():
    yield [castors(STEEL, SLATE), rect(75, 190, 20, 50, STEEL)]
    yield [rect(16, 72, 138, 146, "#5B7FA8", 36), line("M42 112 h86 M38 144 h94 M42 176 h86", "#7C9DC2")]
    yield mirrored(85, tube("M24 240 q-12 0 -12 -14 v-20", STEEL, 5), rect(3, 198, 26, 12, SLATE, 6))
    yield rect(16, SEAT - 6, 138, 26, "#5B7FA8", 13)


def blue_desk(w=400):
    yield shadow(w / 2, 176, w / 2 - 4)
    yield [rect(16, 54, 18, 124, WHITE), rect(w - 130, 54, 114, 124, "#6FB4D6")]
    for y in (66, 103, 140):
        yield [edged(INK, 3, rect(w - 121, y, 96, 30, "#A9D8EE")), line(f"M{w - 86} {y + 15} h26")]
    yield [keyboard(WHITE, STEEL), mug(20, DESK_TOP, YELLOW), rect(2, DESK_TOP, w - 4, 20, BLUE, 7)]
    yield line(f"M16 45 H{w * 0.4:g}", "#8CC8E4", 3)


def desktop_computer():
    yield [rect(70, 128, 22, 34, STEEL), rect(48, 159, 66, 9, SLATE)]
    yield [rect(3, 18, 156, 116, SLATE, 10), flat(rect(13, 28, 136, 94, SCREEN, 5)), code(28, 46, 104, 19)]
    yield [rect(166, 56, 51, 112, SLATE, 7), line("M177 72 h29 M177 84 h29", STEEL)]
    yield [edged(INK, 3, disc(191, 112, 8, "#7FD0EA")), line("M179 140 v16 m12 0 v-16 m12 0 v16", SCREEN, 3)]


def tube_tv():
    yield [
        line("M80 10 L108 46 L144 8", INK, 3.5),
        disc(80, 10, 5, CORAL),
        disc(144, 8, 5, CORAL),
        oval(109, 50, 20, 11, STEEL),
    ]
    yield [mirrored(110, shape("M54 154 h18 l-6 14 h-14Z", WALNUT)), rect(28, 50, 164, 108, "#D9774C", 14)]
    bars = (WHITE, YELLOW, "#7FD0EA", MINT, CORAL)
    yield flat(rect(41 + i * 21, 64, 21.5, 80, colour, 0) for i, colour in enumerate(bars))
    yield [flat(rect(41, 126, 105, 18, SLATE, 0)), edged("#D9774C", 6, rect(38, 61, 111, 86, "none", 15))]
    yield rect(41, 64, 105, 80, "none", 12)
    yield edged(INK, 3, ([disc(169, y, 9, PAPER), line(f"M169 {y} l4 -5", INK, 2.5)] for y in (77, 102)))
    yield line("M159 124 h20 m-20 8 h20 m-20 8 h20", INK, 3)


def flat_tv():
    yield [mirrored(110, tube("M52 146 l-12 18", STEEL, 3)), rect(3, 22, 214, 128, "#2B303A", 7)]
    yield flat(
        rect(11, 30, 198, 108, "#9ADAF5", 0),
        disc(180, 56, 13, "#FFE98A"),
        cloud(56, 58, 0.8),
        shape("M11 108 L52 76 L84 98 L126 58 L176 102 L209 88 V138 H11Z", "#7C9DC2"),
        shape("M126 58 l19 17 l-12 -2 l-8 8 l-7 -8 l-10 2Z", WHITE),
        shape("M11 116 Q60 96 110 116 T209 110 V138 H11Z", GREEN),
        shape("M70 138 q30 -8 40 -22 q6 12 26 22Z", "#F3DDB2"),
        disc(110, 144, 2, LIME),
    )


def tatami_bed():
    yield [shadow(152, 192, 150), mirrored(152, rect(20, 176, 30, 17, WALNUT))]
    yield [rect(282, 56, 18, 100, OAK, 6), rect(4, 144, 296, 38, PINE, 5)]
    yield (line(f"M{x} 167 h26", WALNUT) for x in (44, 139, 234))
    yield [line("M102 150 V180 M202 150 V180", INK, 3), rect(8, 126, 276, 22, "#C9CF8A", 3)]
    yield [
        line(" ".join(f"M{x} 132 v10" for x in range(18, 280, 9)), "#A3AD63", 2),
        rect(14, MATTRESS, 268, 26, WHITE, 12),
    ]
    yield [pillow("#DCE9CF"), shape("M14 110 q0 -16 18 -16 H188 V138 H24 q-10 0 -10 -10Z", "#3F5C94")]
    yield (
        line(f"M{x} 126 a15 15 0 0 1 30 0 m-22 0 a7 7 0 0 1 14 0", "#B9CDEE", 3) for x in range(26, 140, 35)
    )
    yield rect(168, 92, 24, 48, WHITE, 8)


# ---- The cat set ---------------------------------------------------------------------------------


def ears(x, y, apart, size, fill, inner=ROSE):
    """Two ears that rise from the height y, their middles `apart` from x."""
    ear = [shape("M-16 10 L-13 -22 q1 -5 6 -2 L20 4Z", fill), flat(shape("M-9 2 L-8 -15 L8 0Z", inner))]
    return mirrored(x, at(x - apart, y, ear, scale=size))


def cat_face(x, y, scale=1, colour=INK):
    half = [
        flat(oval(-17, -4, 3.6, 5, colour), oval(-26, 7, 6, 3.5, BLUSH)),
        line("M0 3 q-1 10 -10 5 M-34 -1 l-11 -3 M-35 6 l-10 3", colour, 2.6),
    ]
    return at(x, y, mirrored(0, half), flat(shape("M-4.5 -1 h9 l-4.5 6Z", ROSE)), scale=scale)


def paw(x, y, scale, fill):
    toes = (oval(dx, dy, 3.6, 4.6, fill) for dx, dy in ((-11, -3), (-4.5, -10), (4.5, -10), (11, -3)))
    return at(x, y, flat(toes, shape("M-9 8 q2 -11 9 -11 t9 11 q0 5 -9 3 q-9 2 -9 -3Z", fill)), scale=scale)


def fish(x, y, scale, fill):
    body = shape("M-16 0 Q-2 -16 12 -3 L21 -9 V9 L12 3 Q-2 16 -16 0Z", fill)
    return at(x, y, body, flat(disc(-7, -1, 1.8, INK)), scale=scale, pen=3)


def heart(x, y, scale, fill):
    return at(x, y, shape("M0 11 C-22 -3 -9 -18 0 -6 C9 -18 22 -3 0 11Z", fill), scale=scale, pen=3)


def cat_chair():
    yield [castors(WHITE, ROSE), ears(85, 32, 38, 1.1, PINK)]
    yield shape(
        "M52 24 h66 q22 2 22 28 v38 q24 8 22 44 l-16 104 H24 L8 134 q-2 -36 22 -44 V52 q0 -26 22 -28Z", PINK
    )
    yield mirrored(85, edged(INK, 3, shape("M20 128 q0 -18 18 -24 l8 128 H34Z", WHITE)))
    yield [cat_face(85, 66, 0.95), paw(85, 134, 1.6, ROSE)]
    yield mirrored(85, rect(8, 206, 11, 36, WHITE), rect(3, 196, 28, 13, ROSE, 6))
    yield rect(12, SEAT - 6, 146, 28, ROSE, 14)


def cat_desk(w=400):
    yield shadow(w / 2, 176, w / 2 - 4)
    yield [
        rect(16, 54, 20, 116, "#FBDD7E"),
        rect(8, 158, 36, 21, WHITE, 10),
        line("M20 170 v8 m12 0 v-8", INK, 3),
    ]
    yield tube(f"M{w - 138} 160 q-28 2 -24 -26 q4 -20 -10 -26", "#F6B83C", 9)
    yield mirrored(w - 78, rect(w - 130, 160, 34, 19, WHITE, 9))
    yield [
        rect(w - 140, 54, 124, 112, "#FBDD7E", 12),
        ears(w - 78, 92, 28, 0.9, PAPER),
        rect(w - 128, 88, 100, 68, PAPER, 26),
    ]
    yield [cat_face(w - 78, 124, 0.95), line(f"M{w - 88} 93 v8 m10 -8 v11 m10 -11 v8", ORANGE)]
    yield [keyboard(PETAL, ROSE), mug(20, DESK_TOP, PINK), rect(2, DESK_TOP, w - 4, 20, YELLOW, 10)]
    yield (paw(x, 48, 0.42, PAPER) for x in range(40, w - 20, 46))


def cat_computer():
    yield [rect(64, 128, 20, 32, PETAL), rect(44, 157, 60, 11, PINK, 5)]
    yield [
        ears(74, 32, 44, 0.95, PINK),
        rect(3, 30, 142, 106, PINK, 16),
        edged(INK, 3, rect(14, 41, 120, 82, "#54405E", 9)),
    ]
    yield code(28, 57, 90, 17, (PINK, "#A8E6E0", "#FFE98A", WHITE))
    yield [ears(184, 62, 18, 0.7, WHITE), rect(151, 60, 66, 108, WHITE, 14), cat_face(184, 86, 0.62)]
    yield [edged(INK, 3, disc(184, 133, 23, ROSE)), paw(184, 134, 1.05, PETAL)]


def cat_tv():
    yield tube("M192 138 q22 -2 18 -30 q-2 -14 0 -24", "#F5B56E", 7)
    yield [mirrored(104, rect(38, 148, 38, 20, WHITE, 10), line("M51 160 v7 m12 0 v-7", INK, 3))]
    yield [
        ears(104, 34, 60, 1.2, "#F5B56E"),
        rect(10, 30, 188, 124, "#F5B56E", 28),
        line("M92 35 v6 m12 -6 v8 m12 -8 v6", "#D9822F"),
    ]
    yield [
        rect(28, 50, 152, 90, "#9FE0EA", 16),
        mirrored(104, line("M20 88 L4 82 M20 98 H3 M20 108 L4 114", INK, 3)),
    ]
    yield line("M48 134 q-8 -12 0 -22 t0 -20 M160 134 q8 -10 0 -20", GREEN, 5)
    yield [
        fish(98, 98, 1.5, CORAL),
        fish(148, 74, 0.8, YELLOW),
        flat(disc(68, 78, 4, WHITE), disc(75, 66, 3, WHITE)),
    ]


def cat_frame():
    yield [ears(50, 28, 26, 0.9, PINK), rect(5, 26, 90, 94, PINK, 18), rect(16, 37, 68, 72, "#CDEFF0", 10)]
    yield [
        edged(INK, 3, shape("M31 109 q0 -26 19 -26 t19 26Z", "#F5B56E")),
        ears(50, 60, 13, 0.52, "#F5B56E"),
    ]
    yield [edged(INK, 3, oval(50, 74, 25, 20, "#F5B56E"), disc(50, 98, 4, YELLOW)), cat_face(50, 76, 0.6)]


def cat_cushion():
    yield [
        shadow(56, 81, 52, 6),
        tube("M88 74 q18 0 15 -24", "#9A948F", 7),
        ears(51, 26, 25, 0.85, "#CFCAC4"),
    ]
    yield [
        shape("M4 56 Q4 20 51 20 Q98 20 98 56 Q98 83 51 83 Q4 83 4 56Z", "#CFCAC4"),
        flat(oval(51, 65, 22, 14, WHITE)),
    ]
    yield [line("M41 25 v9 m10 -10 v13 m10 -12 v9", "#8A837D"), cat_face(51, 56, 0.9)]


def cat_rug(w=520, h=140):
    ear = f"M{w * 0.1:g} {h * 0.44:g} L{w * 0.05:g} 6 L{w * 0.32:g} {h * 0.2:g}Z"
    inner = f"M{w * 0.115:g} {h * 0.3:g} L{w * 0.085:g} {h * 0.12:g} L{w * 0.21:g} {h * 0.2:g}Z"
    yield mirrored(w / 2, shape(ear, "#F5B56E"), flat(shape(inner, ROSE)))
    yield oval(w / 2, h * 0.55, w / 2 - 4, h * 0.45 - 3, PAPER)
    yield (line(f"M{w * x:g} {h * 0.16:g} v{h * 0.14:g}", "#F5B56E", 11) for x in (0.43, 0.5, 0.57))
    yield mirrored(
        w / 2,
        flat(
            oval(w * 0.35, h * 0.55, w * 0.022 + 3, h * 0.06, INK),
            oval(w * 0.27, h * 0.69, w * 0.05, h * 0.055, PINK),
        ),
        line(f"M{w / 2} {h * 0.62:g} q-6 {h * 0.2:g} {-w * 0.08:g} {h * 0.09:g}"),
        line(f"M{w * 0.2:g} {h * 0.53:g} l{-w * 0.12:g} -6 M{w * 0.19:g} {h * 0.62:g} l{-w * 0.11:g} 6"),
    )
    yield edged(INK, 3, shape(f"M{w / 2 - 12} {h * 0.56:g} h24 l-12 12Z", ROSE))


def cat_bed():
    yield [shadow(152, 192, 150), tube("M22 140 q-16 -16 -10 -44 q4 -18 -1 -32", PINK, 9)]
    yield [ears(246, 30, 30, 0.95, PINK), rect(192, 26, 108, 130, PINK, 40), cat_face(246, 52, 0.85)]
    yield mirrored(154, rect(26, 168, 42, 26, WHITE, 12), line("M40 184 v9 m14 0 v-9", INK, 3))
    yield [
        rect(18, MATTRESS, 274, 40, WHITE, 14),
        pillow(PAPER),
        rect(10, 134, 290, 42, PINK, 20),
        fish(244, 155, 0.9, WHITE),
    ]
    yield shape("M22 110 q0 -16 18 -16 H186 V150" + " a20.5 14 0 0 1 -41 0" * 4 + "Z", ROSE)
    yield [
        (paw(x, y, 0.8, PETAL) for x, y in ((48, 122), (82, 140), (112, 118), (144, 138))),
        rect(168, 92, 24, 66, WHITE, 10),
    ]


# ---- The cyber set -------------------------------------------------------------------------------


def bevel(x, y, w, h, cut, fill):
    """A panel with its corners cut off."""
    return shape(
        f"M{x + cut} {y} h{w - 2 * cut} l{cut} {cut} v{h - 2 * cut} l{-cut} {cut} "
        f"h{2 * cut - w} l{-cut} {-cut} v{2 * cut - h}Z",
        fill,
    )


def beam(x, y, top, bottom, height, colour=CYAN):
    """A cone of light; `top` and `bottom` are its half widths."""
    return flat(
        shape(f"M{x - top} {y} h{2 * top} L{x + bottom} {y + height} h{-2 * bottom}Z", colour), opacity=0.3
    )


def readout(x, y, size, digits, colour):
    """Hours and minutes in seven-segment figures, `size` wide and twice as high."""
    segments = {
        "0": "M0 0 h1 v2 h-1Z",
        "2": "M0 0 h1 v1 h-1 v1 h1",
        "3": "M0 0 h1 v2 h-1 M0 1 h1",
        "7": "M0 0 h1 v2",
        "9": "M1 1 h-1 v-1 h1 v2 h-1",
        "5": "M1 0 h-1 v1 h1 v1 h-1",
    }
    for digit, offset in zip(digits, (0, 1.7, 4, 5.7)):
        yield at(x + offset * size, y, line(segments[digit], colour), scale=size, pen=size * 0.3)
    yield flat(disc(x + 3.35 * size, y + dy * size, size * 0.17, colour) for dy in (0.55, 1.45))


def sunset(x, y, w, h):
    """A striped sun over a glowing grid."""
    middle, horizon, r = x + w / 2, y + h * 0.62, min(w * 0.34, h * 0.46)
    yield flat(
        rect(x, y, w, h, "#4B2483", 0),
        shape(f"M{middle - r:g} {horizon:g} a{r:g} {r:g} 0 0 1 {2 * r:g} 0Z", "#FFB454"),
        (rect(x, horizon - r * part, w, 2.5, "#4B2483", 0) for part in (0.2, 0.45)),
        rect(x, horizon, w, h * 0.38, NIGHT, 0),
    )
    yield (
        line(f"M{middle + i * w * 0.1:g} {horizon:g} L{middle + i * w * 0.24:g} {y + h - 1:g}", MAGENTA, 2)
        for i in range(-2, 3)
    )
    yield (line(f"M{x + 1} {horizon + h * part:g} h{w - 2}", MAGENTA, 2) for part in (0, 0.12, 0.27))


def cyber_clock():
    yield at(
        52,
        60,
        shape(through(around(6, 56)) + "Z", HULL),
        disc(0, 0, 41, NIGHT),
        neon("M0 -35 A35 35 0 1 1 -33 12", CYAN),
        neon("M-35 -3 A35 35 0 0 1 -14 -32", MAGENTA),
        readout(-25, -7, 7.5, "2359", WHITE),
    )


def cyber_alarm():
    yield [
        beam(36, 34, 32, 12, 22),
        edged(CYAN, 2.5, bevel(3, 6, 66, 32, 6, NIGHT)),
        readout(12, 15, 7.2, "0730", LIME),
    ]
    yield [shape("M18 53 h36 l10 15 H8Z", PLATE), line("M27 61 h18", MAGENTA)]


def cyber_frame():
    yield [
        bevel(4, 6, 92, 114, 12, HULL),
        sunset(15, 19, 70, 88),
        edged(CYAN, 3, rect(15, 19, 70, 88, "none", 2)),
    ]
    yield line("M38 113 h24", MAGENTA, 3)


def cyber_plant():
    yield [shadow(50, 173, 42, 6), shape("M12 138 V48 a38 42 0 0 1 76 0 V138Z", "#27506E")]
    yield neon("M50 136 V48 M50 118 L32 102 M50 100 L68 84 M50 80 L35 66", LIME)
    for x, y, turn, colour in (
        (34, 104, -36, CYAN),
        (66, 86, 32, CYAN),
        (37, 68, -32, CYAN),
        (50, 52, 0, MAGENTA),
    ):
        yield at(
            x,
            y,
            edged(WHITE, 1.5, shape("M0 0 L-9 -14 L0 -30 L9 -14Z", colour), line("M0 0 V-20", WHITE)),
            turn=turn,
            scale=0.9,
        )
    yield flat(rect(x, y, 4, 4, LIME, 0) for x, y in ((70, 112), (76, 102), (24, 120), (68, 40)))
    yield [
        bevel(6, 134, 88, 40, 10, PLATE),
        edged(INK, 3, rect(26, 147, 48, 14, NIGHT)),
        line("M34 154 h20", LIME),
        line("M63 154 h3", MAGENTA),
    ]


def cyber_rug(w=520, h=140):
    def hexagon(scale):
        return through(around(6, (w / 2 - 4) * scale, (h / 2 - 4) / 0.866 * scale, start=0)) + "Z"

    traces = [
        neon(
            f"M{-w * 0.2:g} 0 H{-w * 0.35:g} M{-w * 0.13:g} {h * 0.13:g} l-14 {h * 0.12:g} H{-w * 0.22:g} "
            f"M{-w * 0.13:g} {-h * 0.13:g} l-14 {-h * 0.12:g} H{-w * 0.22:g}",
            LIME,
            2.5,
        ),
        flat(disc(-w * 0.35, 0, 5, LIME)),
    ]
    yield at(
        w / 2,
        h / 2,
        shape(hexagon(1), NIGHT),
        neon(hexagon(0.88), CYAN),
        mirrored(0, traces),
        flat(shape(hexagon(0.4), "#4B2483")),
        neon(hexagon(0.4), MAGENTA),
        flat(shape(hexagon(0.16), CYAN)),
    )


def cyber_chair():
    yield [
        beam(85, 274, 22, 54, 36),
        edged(CYAN, 3, oval(85, 309, 56, 7, "none")),
        shape("M44 252 h82 l-20 24 H64Z", PLATE),
    ]
    yield mirrored(85, shape("M36 96 L6 40 L4 128 L28 176Z", PLATE), line("M12 74 l-1 50", MAGENTA, 3))
    yield shape("M54 10 h62 l26 28 v56 l12 26 l-12 118 H28 L16 120 l12 -26 V38Z", HULL)
    yield [mirrored(85, neon("M85 21 H59 L39 42 V96 L27 122 L38 226", CYAN)), bevel(58, 44, 54, 34, 9, NIGHT)]
    yield (neon(f"M66 {y} l19 12 l19 -12", MAGENTA) for y in (102, 124, 146))
    yield [
        mirrored(85, bevel(3, 200, 26, 42, 7, PLATE)),
        bevel(12, SEAT - 6, 146, 28, 9, HULL),
        neon(f"M28 {SEAT + 9} h114", CYAN),
    ]


def cyber_desk(w=400):
    yield shadow(w / 2, 176, w / 2 - 4)
    yield [
        shape("M14 56 h26 L26 118 l14 46 h18 v14 H16 L4 118Z", PLATE),
        line("M25 70 L15 118 l10 40", MAGENTA, 3),
    ]
    yield [bevel(w - 136, 52, 122, 126, 14, HULL), edged(INK, 3, disc(w - 75, 108, 34, NIGHT))]
    yield at(
        w - 75,
        108,
        neon("M0 -24 A24 24 0 1 1 -24 0", CYAN),
        flat(shape("M4 -15 L-9 3 h8 L-4 15 L9 -3 h-8Z", LIME)),
    )
    yield line(" ".join(f"M{w - 112 + i * 16} 165 l8 -10" for i in range(5)), MAGENTA)
    yield [
        keyboard(NIGHT, CYAN),
        rect(18, 5, 20, 33, LIME),
        edged(INK, 3, shape("M18 16 l20 -3 v13 l-20 3Z", NIGHT)),
    ]
    yield [shape(f"M3 {DESK_TOP} H{w - 3} v10 l-12 13 H15 L3 48Z", HULL), neon(f"M22 49 H{w - 22}", CYAN)]


def cyber_computer():
    """Also stands on the television's place, so it is mostly screen."""
    yield [beam(110, 124, 76, 26, 28), shape("M70 150 h80 l16 18 H54Z", PLATE), line("M88 160 h44", MAGENTA)]
    yield mirrored(
        110,
        shape("M3 14 L44 26 V120 L3 134Z", HULL),
        edged(CYAN, 2, shape("M11 26 L38 33 V114 L11 123Z", NIGHT)),
    )
    yield [bevel(42, 18, 136, 110, 8, HULL), edged(CYAN, 2.5, rect(51, 27, 118, 92, NIGHT))]
    yield at(
        110,
        72,
        neon(through(around(6, 34)) + "Z", MAGENTA),
        flat(shape("M0 0 L-29 -17 L0 -34 L29 -17Z", MAGENTA), opacity=0.5),
        neon("M0 34 V0 L-29 -17 M0 0 L29 -17", CYAN),
    )
    yield line("M17 46 h14 M17 60 h8 M17 74 h14 M17 88 h11 M17 102 h6", LIME, 3)
    yield line("M189 106 V84 M196 108 V52 M203 110 V70", MAGENTA, 4)


def cyber_tv():
    yield [beam(110, 126, 70, 22, 26), shape("M80 150 h60 l16 18 H64Z", PLATE), line("M94 160 h32", CYAN)]
    yield [
        bevel(3, 8, 214, 124, 12, HULL),
        sunset(16, 21, 188, 98),
        edged(CYAN, 3, rect(16, 21, 188, 98, "none", 2)),
    ]


def cyber_bed():
    yield [
        (beam(x, 170, 16, 30, 22) for x in (64, 236)),
        edged(CYAN, 3, (oval(x, 192, 32, 4, "none") for x in (64, 236))),
    ]
    yield flat(shape("M150 100 Q156 30 240 18 H280 V100Z", CYAN), opacity=0.22)
    yield [
        shape("M300 140 V48 L268 8 H208 l-12 18 h60 l24 30 V140Z", PLATE),
        line("M212 17 h50 l28 36 v40", MAGENTA, 3),
    ]
    yield [rect(16, MATTRESS, 266, 36, "#E4EAFF", 10), pillow("#C5F8FA")]
    yield [
        shape("M4 86 h14 l10 44 H300 v20 l-24 24 H28 L4 150Z", HULL),
        neon("M22 150 l12 12 H270 l12 -12", CYAN),
    ]
    yield [
        shape("M26 106 l12 -12 H188 V148 H38 l-12 -12Z", "#7E5BC8"),
        line("M42 130 h26 l9 -20 l13 28 l9 -16 l6 8 h46", CYAN, 3),
    ]
    yield bevel(168, 92, 24, 58, 6, PLATE)


def cyber_cabinet():
    yield [
        shadow(44, 77, 42, 6),
        shape("M26 64 h36 l8 15 H18Z", PLATE),
        bevel(6, 8, 76, 60, 9, HULL),
        rect(3, 2, 82, 11, PLATE, 3),
    ]
    yield [edged(INK, 3, rect(15, y, 58, 17, NIGHT, 3)) for y in (20, 42)]
    yield [neon("M32 28.5 h24", CYAN), neon("M32 50.5 h24", MAGENTA)]


def cyber_stand():
    yield [
        shadow(130, 103, 128, 6),
        mirrored(130, shape("M36 84 h34 l-10 20 H26Z", PLATE)),
        bevel(6, 8, 248, 82, 14, HULL),
    ]
    yield [rect(3, 2, 254, 13, PLATE), edged(INK, 3, rect(86, 25, 88, 46, NIGHT)), neon("M30 80 H230", CYAN)]
    yield mirrored(
        130,
        edged(INK, 3, disc(46, 47, 23, NIGHT)),
        edged(MAGENTA, 3, disc(46, 47, 15, "none")),
        flat(disc(46, 47, 6, CYAN)),
    )
    yield (line(f"M{98 + i * 10.5} 62 v{-h}", LIME, 5) for i, h in enumerate((8, 18, 26, 14, 22, 10, 16)))


# ---- The houses ----------------------------------------------------------------------------------


def curtains(fill, fold, tie):
    drape = [
        shape("M346 258 h66 q-2 92 -44 140 q14 36 14 76 h-36Z", fill),
        line("M366 268 q2 70 -8 118 M390 268 q-2 60 -22 108", fold, 3),
    ]
    return [mirrored(488, drape, rect(342, 392, 32, 12, tie, 6)), tube("M342 256 H634", tie, 5)]


def shelf(x, y, w, fill):
    return [mirrored(x + w / 2, shape(f"M{x + 18} {y + 12} h20 l-20 22Z", fill)), rect(x, y, w, 13, fill)]


def family_home():
    yield flat(rect(0, 0, 1200, FLOOR, "#DCEBD2", 0))
    yield flat(
        oval(x + row % 2 * 40, row * 60 + 20, 4, 8, "#C6DDBA")
        for row in range(9)
        for x in range(20, 1200, 80)
    )
    yield [
        rect(-8, 560, 1216, 130, "#FBF3DF", 0),
        edged("#E3D3B0", 3, (rect(x, 584, 76, 80, "none") for x in range(12, 1200, 100))),
    ]
    yield [rect(-8, 552, 1216, 14, WHITE, 0), floorboards("#B57A4C", "#BD8455", "#9A6339"), skirting(WHITE)]
    # A window on the park.
    yield flat(
        rect(372, 266, 232, 184, SKY, 0),
        disc(536, 312, 19, "#FFE98A"),
        cloud(444, 312, 0.8),
        shape("M372 410 Q430 366 490 402 T604 392 V450 H372Z", "#A5D68E"),
        shape("M372 434 Q500 404 604 432 V450 H372Z", "#7CC07A"),
        ([rect(x - 3, y, 6, 36, WALNUT, 0), disc(x, y, 18, GREEN)] for x, y in ((432, 392), (548, 388))),
    )
    yield [
        rect(372, 266, 232, 184, "none"),
        tube("M488 270 V446", WHITE, 5),
        rect(358, 448, 260, 16, WHITE, 6),
        curtains("#F6C76A", "#DDA53F", WALNUT),
    ]
    # Books over the bed, the air conditioner over the television.
    yield [
        books(124, 400, ((20, 62, CORAL), (24, 72, BLUE), (18, 56, YELLOW), (22, 66, GREEN))),
        shelf(104, 400, 206, OAK),
    ]
    yield [
        rect(248, 386, 32, 14, WALNUT),
        shape("M242 336 h44 q0 32 -17 38 v12 h-10 v-12 q-17 -6 -17 -38Z", YELLOW),
        mirrored(264, line("M242 342 c-14 0 -10 20 5 19", INK, 3)),
    ]
    yield [
        rect(916, 290, 200, 70, WHITE, 14),
        line("M918 338 H1114", INK, 3),
        line("M936 349 H1096", STEEL, 3),
        flat(disc(1092, 316, 4, GREEN)),
    ]
    yield (line(f"M{x} 378 q-8 12 0 22 t0 22", "#9CCBE0") for x in (966, 1016, 1066))
    yield slippers(130, 860, PAPER, GREEN)
    # A tea table.
    yield [
        shadow(1050, 1044, 112, 14),
        mirrored(1050, shape("M976 980 h20 l-12 64 h-14Z", OAK)),
        oval(1050, 984, 108, 30, OAK),
        oval(1050, 974, 108, 28, PINE),
    ]
    yield [
        tube("M1008 962 l-14 -18", WHITE, 5),
        line("M1050 942 c24 -6 22 26 0 24"),
        oval(1030, 956, 26, 22, WHITE),
        disc(1030, 931, 5, BLUE),
    ]
    yield [line("M1012 958 q18 10 36 0", BLUE), shape("M1082 962 h26 q0 20 -13 20 t-13 -20Z", WHITE)]


def pink_home():
    yield wall_stripes("#FDE3E8", "#FBD5DE")
    yield (
        paw(40 + x + row % 2 * 80, 60 + row * 110, 0.8, "#FFF4F6")
        for row in range(5)
        for x in range(0, 1200, 160)
    )
    yield [
        shape("M-20 700 V590" + " a20 16 0 0 1 40 0" * 31 + " V700Z", "#FFF8F2"),
        flat(disc(x, 596, 4, PINK) for x in range(0, 1201, 40)),
    ]
    yield [floorboards("#EBCBAA", "#F0D4B6", "#D8B18C"), skirting(PINK)]
    # A window with ears, and a rainbow in it.
    yield [
        ears(488, 282, 80, 1.6, WHITE, PINK),
        rect(366, 272, 244, 184, WHITE, 56),
        rect(380, 286, 216, 156, "#CDEBFA", 44),
    ]
    yield (
        line(f"M{488 - r} 412 a{r} {r} 0 0 1 {2 * r} 0", colour, 11)
        for r, colour in ((76, "#F7A1B5"), (66, "#FFE98A"), (56, "#A8E6C8"))
    )
    yield [
        cloud(426, 412),
        cloud(552, 412),
        mirrored(488, line("M366 356 l-26 -8 M366 374 h-28 M366 392 l-26 8")),
    ]
    yield rect(384, 448, 208, 16, PINK, 8)
    # Bunting, and a cat asleep on a shelf.
    for left in (30, 880):
        yield line(f"M{left} 270 q145 70 290 0", INK, 3)
        for i, colour in enumerate((ROSE, "#FFE98A", "#A8E6C8", "#C9B6F0", "#A9D8EE", ROSE)):
            t = (i + 0.5) / 6
            yield at(
                left + 290 * t,
                270 + 140 * t * (1 - t),
                shape("M-17 0 h34 L0 36Z", colour),
                turn=26 - 52 * t,
                pen=3,
            )
    yield [
        shelf(116, 460, 180, WHITE),
        tube("M160 450 q-22 6 -18 44", "#F5B56E", 8),
        shape("M150 460 q-4 -48 48 -48 q48 0 48 48Z", "#F5B56E"),
    ]
    yield [
        line("M176 422 l4 13 M194 417 l1 14", "#D9822F"),
        ears(246, 422, 14, 0.58, "#F5B56E"),
        oval(246, 438, 29, 22, "#F5B56E"),
    ]
    yield mirrored(246, line("M229 437 q5 6 10 0 M246 444 q-2 6 -6 3", INK, 2.5))
    yield [
        heart(976, 412, 1.7, ROSE),
        heart(1030, 394, 1.1, WHITE),
        heart(1070, 424, 1.3, PINK),
        slippers(130, 860, WHITE, ROSE),
    ]
    # Its bowl and its wool.
    yield [
        shadow(1090, 962, 58),
        fish(1090, 922, 1.4, "#A9D8EE"),
        shape("M1052 928 h76 l10 34 h-96Z", ROSE),
        paw(1090, 946, 0.7, WHITE),
    ]
    yield [
        line("M984 1026 q40 24 64 2 t56 6", "#9C82D8"),
        disc(974, 1004, 27, "#C9B6F0"),
        line("M954 992 q22 2 36 28 M964 982 q24 4 34 26 M952 1012 l14 -10 M962 1024 l14 -12", "#9C82D8", 3),
    ]


def cyber_home():
    yield flat(rect(0, 0, 1200, FLOOR, "#7470BE", 0))
    yield edged(
        "#6561AE",
        4,
        (bevel(x, y, 188, 216, 18, "#7D79C8") for x in range(6, 1200, 200) for y in (4, 230, 456)),
    )
    yield flat(rect(0, FLOOR, 1200, 1280 - FLOOR, "#55519A", 0))
    yield (line(f"M{600 + i * 90} {FLOOR} L{600 + i * 190} 1280", "#6F7FD0", 3) for i in range(-6, 7))
    yield (line(f"M0 {FLOOR + 22 * i + 7 * i * i} H1200", "#6F7FD0", 3) for i in range(1, 8))
    yield [
        skirting(NIGHT),
        neon(f"M0 {FLOOR - 11} H1200", CYAN),
        neon("M0 506 H300 l30 -30 V240 M1200 456 H912 l-30 -30 V240", MAGENTA),
    ]
    # The city at night, and a flying car.
    yield [
        bevel(352, 252, 276, 214, 26, PLATE),
        flat(rect(372, 272, 236, 174, "#2A1C5E", 0), disc(556, 316, 26, "#FF9AD8")),
    ]
    yield skyline(372, 446, 236, (110, 70, 136, 84, 60, 112, 90), "#4B2F8E")
    yield skyline(372, 446, 236, (62, 98, 54, 80, 46, 74), "#14122F", (CYAN, MAGENTA, YELLOW))
    yield [
        neon("M388 306 h22", CYAN),
        flat(oval(430, 301, 8, 6, CYAN), rect(414, 301, 34, 9, WHITE)),
        rect(372, 272, 236, 174, "none", 2),
    ]
    # A neon gamepad, and the house's own display.
    yield at(
        196,
        366,
        bevel(-92, -62, 184, 124, 16, NIGHT),
        neon(
            "M-40 -34 h80 q20 0 28 48 q2 24 -18 22 l-22 -18 h-56 l-22 18 q-20 2 -18 -22 q8 -48 28 -48Z",
            MAGENTA,
            4,
        ),
        neon("M-46 -8 h24 m-12 -12 v24", CYAN, 4),
        flat(disc(26, -2, 6, LIME), disc(42, -14, 6, YELLOW)),
    )
    yield [
        bevel(926, 290, 170, 116, 14, NIGHT),
        neon("M946 372 l26 -24 l22 12 l30 -34 l20 10 l30 -26", LIME),
        line("M946 388 h60", CYAN),
        line("M1018 388 h20", MAGENTA),
    ]
    # The cleaning robot.
    yield [
        flat(oval(1060, 990, 74, 18, CYAN), opacity=0.25),
        rect(1002, 944, 116, 44, HULL, 22),
        oval(1060, 948, 56, 18, PLATE),
    ]
    yield [
        line("M1060 946 v-26"),
        disc(1060, 916, 6, MAGENTA),
        mirrored(1060, neon("M1038 978 q6 -8 12 0", CYAN)),
    ]


def cottage_icon():
    yield [
        rect(106, 26, 18, 36, "#C9694A"),
        rect(28, 72, 104, 70, PAPER),
        shape("M10 78 L80 18 L150 78Z", "#E0654A"),
        disc(80, 56, 10, SKY),
    ]
    yield [
        rect(42, 96, 30, 46, OAK),
        flat(disc(65, 121, 2.5, INK)),
        rect(86, 94, 34, 28, SKY, 2),
        line("M103 94 v28 M86 108 h34", INK, 3),
    ]
    yield [disc(138, 132, 14, GREEN), rect(8, 140, 144, 12, "#8BCB8B", 6)]


def pink_house_icon():
    yield [
        rect(26, 76, 108, 68, PETAL),
        ears(80, 38, 36, 1.05, ROSE, PETAL),
        shape("M14 78 Q14 26 80 26 Q146 26 146 78" + " a11 9 0 0 1 -22 0" * 6 + "Z", PINK),
    ]
    yield [cat_face(80, 56), shape("M64 144 v-26 a16 16 0 0 1 32 0 v26Z", ROSE), paw(80, 124, 0.7, WHITE)]
    yield [mirrored(80, heart(45, 112, 0.95, SKY)), rect(12, 141, 136, 12, WHITE, 6)]


def cyber_house_icon():
    yield [
        line("M82 26 V10"),
        disc(82, 10, 5, MAGENTA),
        bevel(14, 76, 46, 72, 8, PLATE),
        bevel(104, 58, 42, 90, 8, PLATE),
    ]
    yield [bevel(48, 24, 68, 124, 12, HULL), (neon(f"M62 {y} h40", CYAN, 4) for y in (46, 64, 82, 100))]
    yield [
        line("M25 94 h13 m-13 14 h13 m-13 14 h13 M126 76 v52 m9 0 v-52", "#7E3BB8"),
        edged(MAGENTA, 3, rect(70, 116, 24, 26, NIGHT)),
    ]
    yield [bevel(6, 140, 148, 14, 4, NIGHT), line("M22 147 h116", MAGENTA, 3)]


# ---- Food and marks ------------------------------------------------------------------------------


def milk_tea():
    yield [
        tube("M86 44 L96 11", CORAL, 7),
        shape("M42 48 h76 l-9 96 q-1 8 -9 8 h-40 q-8 0 -9 -8Z", "#E2B583"),
    ]
    yield [
        edged(INK, 3, shape("M42 48 h76 l-2 20 q-18 9 -36 0 t-36 0Z", PAPER)),
        rect(35, 39, 90, 13, WHITE, 6),
    ]
    yield flat(
        disc(x, y, 5.5, "#54301C")
        for x, y in ((62, 141), (75, 142), (88, 141), (100, 140), (67, 129), (82, 130), (96, 127), (59, 120))
    )
    yield heart(80, 96, 1.1, WHITE)


def noodle_bowl(bowl, pattern, broth, *toppings):
    yield (line(f"M{x} 38 q-7 -8 0 -14 t0 -14", "#C9B08A") for x in (44, 66))
    yield [tube("M100 68 L138 16", PINE, 2), tube("M108 72 L150 28", PINE, 2), rect(56, 138, 48, 13, bowl)]
    yield [
        shape("M10 80 Q14 142 80 143 Q146 142 150 80Z", bowl),
        pattern,
        oval(80, 80, 70, 28, WHITE),
        edged(INK, 2.5, oval(80, 81, 61, 21, broth)),
    ]
    yield (line(f"M{84 - r} 90 a{r} {r * 0.72:g} 0 0 1 {2 * r} 0", "#FFE9A8", 4.5) for r in (9, 18, 27, 36))
    yield edged(INK, 3, toppings)


def beef_noodles():
    beef = (
        at(
            x,
            y,
            rect(-15, -11, 30, 22, "#8F4B2E", 7),
            line("M-8 -2 q7 -5 15 2", "#D39A72", 2.5),
            turn=turn,
            pen=3,
        )
        for x, y, turn in ((42, 74, -22), (66, 64, -6), (58, 86, 10))
    )
    greens = shape("M104 86 q-6 -30 22 -28 q12 18 -22 28Z", GREEN)
    onion = flat(disc(x, y, 3, GREEN) for x, y in ((86, 92), (96, 78), (116, 92), (88, 70)))
    return noodle_bowl(
        "#D9503C",
        line("M38 116 l10 10 l10 -7 l11 11 l11 -9 l11 9 l11 -11 l10 7 l10 -10", PAPER, 3),
        "#B8672F",
        beef,
        greens,
        onion,
    )


def seafood_noodles():
    prawn = [
        shape("M62 84 l14 -4 l-4 16Z", RED),
        tube("M62 62 C36 44 20 86 58 86", "#FA8A5C", 10),
        line("M48 53 l1 9 M32 66 l9 3 M40 88 l4 -8", PAPER, 2.5),
    ]
    scallop = at(
        114,
        86,
        shape("M0 0 L-19 -18 Q0 -42 19 -18Z", "#FBD9D0"),
        line("M0 -4 V-25 M-3 -7 l-7 -14 M3 -7 l7 -14", "#D99484", 2),
        turn=18,
        pen=3,
    )
    waves = line("M36 118 q11 14 22 3 q11 15 22 2 q11 13 22 -2 q11 11 22 -3", WHITE, 3)
    return noodle_bowl(
        BLUE, waves, "#EDBB6A", prawn, scallop, disc(90, 92, 9, WHITE), flat(disc(90, 92, 4, CORAL))
    )


def on_tray(food):
    """A food as the stall serves it."""
    yield [
        disc(100, 96, 88, "#FBE3A2"),
        mirrored(100, rect(36, 178, 22, 16, WALNUT)),
        rect(14, 168, 172, 15, OAK, 6),
    ]
    yield at(20, 17, food)


def sold_out_mark():
    yield [disc(48, 48, 44, RED), edged(WHITE, 3, disc(48, 48, 35, "none"))]
    yield edged(
        INK, 3, line("M39 40 v-6 a9 9 0 0 1 18 0 v6", WHITE, 4), shape("M31 38 h34 l3 31 H28Z", WHITE)
    )
    yield line("M41 47 l14 14 m0 -14 l-14 14", RED, 5)


def in_use_mark():
    yield [
        disc(48, 48, 44, GREEN),
        edged(WHITE, 3, disc(48, 48, 35, "none")),
        tube("M30 49 l13 13 l23 -26", WHITE, 8),
    ]


# ---- The title picture ---------------------------------------------------------------------------


def title():
    """The studio in the evening, as a little house under the stars."""
    yield flat(rect(0, 0, 720, 720, "#2E3563", 0))
    yield flat(
        disc((i * 197 + 31) % 720, (i * i * 37 + 17) % 260, 1.5 + i % 3 * 0.7, "#FFF0BE") for i in range(44)
    )
    yield [
        flat(shape("M636 40 a44 44 0 1 0 42 62 a38 38 0 0 1 -42 -62Z", "#FFE98A")),
        cloud(96, 104, 1.8, "#434C84"),
    ]
    yield skyline(
        0,
        690,
        720,
        (420, 470, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 450, 390),
        "#3F477D",
        ["#F6CF72"],
    )
    yield flat(rect(0, 676, 720, 44, "#232848", 0))
    yield [rect(150, 96, 48, 100, "#B8603F"), rect(142, 86, 64, 18, "#D9774C")]
    yield [shape("M52 590 V232 L360 84 L668 232 V590Z", "#EFC48C")]
    yield flat(
        shape(
            f"M{x} 590 V{88 + abs(x - 360) * 0.48:g} L{x + 28} {88 + abs(x - 332) * 0.48:g} V590Z", "#E9B97E"
        )
        for x in range(80, 640, 56)
    )
    yield [
        beam(360, 224, 36, 270, 350, "#FFF6C8"),
        rect(52, 572, 616, 104, "#BC8552", 0),
        line("M56 608 H664 M56 642 H664", "#A26E3F", 3),
        rect(52, 556, 616, 16, PAPER, 0),
    ]
    yield [
        line("M360 90 V186"),
        disc(360, 224, 14, "#FFF6C8"),
        shape("M320 222 q2 -40 40 -40 t40 40Z", GREEN),
    ]
    yield [
        flat(
            rect(108, 262, 160, 130, "#39427A", 0), disc(228, 292, 3, "#FFF0BE"), disc(140, 284, 2, "#FFF0BE")
        ),
        skyline(108, 392, 160, (44, 72, 38, 60), "#232848", ["#F6CF72"]),
        rect(108, 262, 160, 130, "none"),
        line("M188 262 v130 M108 324 h160"),
        rect(96, 390, 184, 14, PAPER, 6),
    ]
    yield [at(452, 240, round_clock(), scale=0.75), at(552, 266, landscape_frame(), scale=0.8)]
    yield [at(150, 588, oval_rug(440, 80)), at(72, 452, potted_plant(), scale=0.9)]
    yield at(
        176,
        456,
        at(17, -148, office_chair()),
        at(27, -128, developer_working()),
        blue_desk(),
        at(176, -130, desktop_computer()),
    )
    yield [at(556, 584, cat_cushion(), scale=0.9), line("M206 448 q-6 -7 0 -13 t0 -13", WHITE, 3)]
    yield [
        mirrored(360, rect(38, 230, 18, 448, WALNUT, 0)),
        rect(24, 670, 672, 22, WALNUT, 8),
        tube("M28 240 L360 80 L692 240", "#D9603F", 26),
    ]


# ---- What is written where -----------------------------------------------------------------------

# The pictures that no shop sells: slot, resource path, drawing.
FIXTURES = (
    ("房子主体", "FangjianNew/初始/出租屋", rented_room),
    ("床", "FangjianNew/初始/床", iron_bed),
    ("床头柜", "FangjianNew/初始/凳子", stool),
    ("电视柜", "FangjianNew/初始/木箱", crates),
    ("椅子", "FangjianNew/初始/椅子", wooden_chair),
    ("电脑桌", "FangjianNew/初始/电脑桌", trestle_desk),
    ("电脑", "FangjianNew/初始/电脑", old_computer),
    ("主角工作", "Juese/主角工作", developer_working),
    ("主角睡觉", "Juese/主角睡觉", developer_sleeping),
)

# Slot, picture under FangjianNew/, icon under Shop/, drawing.
FURNISHINGS = (
    ("电脑", "更新1/电脑1.1", "台式电脑", desktop_computer),
    ("电脑", "猫主题/猫机箱合适", "猫机箱合适", cat_computer),
    ("电脑", "赛博朋克/赛博电脑", "Shop赛博电脑", cyber_computer),
    ("电视机", "电视机", "电视机", tube_tv),
    ("电视机", "更新1/电视机1.1", "液晶电视", flat_tv),
    ("电视机", "猫主题/猫电视", "猫电视shop", cat_tv),
    ("电视机", None, "Shop赛博电视", cyber_tv),  # the room shows the cyber computer for it
    ("墙上时钟", "墙上时钟", "墙上时钟", round_clock),
    ("墙上时钟", "更新1/墙上时钟1.1", "墙上时钟2", pendulum_clock),
    ("墙上时钟", "赛博朋克/赛博朋克墙上时钟", "Shop赛博朋克墙上时钟", cyber_clock),
    ("闹钟", "闹钟", "闹钟", alarm_clock),
    ("闹钟", "赛博朋克/赛博闹钟", "Shop赛博闹钟", cyber_alarm),
    ("墙上相框", "墙上相框", "墙上相框", landscape_frame),
    ("墙上相框", "猫主题/猫墙上相框", "猫墙上相框shop", cat_frame),
    ("墙上相框", "赛博朋克/赛博相框", "Shop赛博相框", cyber_frame),
    ("地上抱枕", "抱枕", "抱枕", square_cushion),
    ("地上抱枕", "猫主题/猫咪抱枕", "猫抱枕", cat_cushion),
    ("电脑桌", "更新1/电脑桌1.1", "蓝色桌子", blue_desk),
    ("电脑桌", "猫主题/猫电脑桌", "猫电脑桌", cat_desk),
    ("电脑桌", "赛博朋克/赛博科技桌", "Shop赛博科技桌", cyber_desk),
    ("椅子", "更新1/电脑椅1.1", "办公座椅", office_chair),
    ("椅子", "猫主题/猫电竞椅", "猫电竞椅", cat_chair),
    ("椅子", "赛博朋克/赛博科技椅", "Shop赛博科技椅", cyber_chair),
    ("地毯", "更新1/地毯1.1", "普通地毯", oval_rug),
    ("地毯", "地毯", "云朵地毯", cloud_rug),
    ("地毯", "猫主题/猫地毯", "猫地毯", cat_rug),
    ("地毯", "赛博朋克/赛博朋克毯子", "Shop赛博朋克毯子", cyber_rug),
    ("床", "更新1/床1.1", "榻榻米床", tatami_bed),
    ("床", "猫主题/猫床", "猫床", cat_bed),
    ("床", "赛博朋克/赛博床", "Shop赛博床", cyber_bed),
    ("盆栽1", "植物1", "植物", potted_plant),
    ("盆栽1", "赛博朋克/电子植物", "Shop电子植物", cyber_plant),
    ("床头柜", "赛博朋克/赛博床头柜", "Shop赛博床头柜", cyber_cabinet),
    ("电视柜", "赛博朋克/赛博电视柜", "Shop赛博电视柜", cyber_stand),
)

# Picture under FangjianNew/ and its drawing, icon under Shop/ and its drawing.
HOUSES = (
    ("房子主体", family_home, "民用房", cottage_icon),
    ("猫主题/猫房子", pink_home, "猫房子", pink_house_icon),
    ("赛博朋克/赛博朋克房子", cyber_home, "Shop赛博朋克房子", cyber_house_icon),
)

# Icon and food stall picture under Shop/, drawing.
FOODS = (
    ("奶茶", "2022-10-02 193028", milk_tea),
    ("牛肉面", "2022-10-02 193122", beef_noodles),
    ("海鲜面", "2022-10-02 193038", seafood_noodles),
)

ICON = 160


def icon(slot, draw, w, h):
    """A furnishing fitted into a shop icon. Desks and rugs are drawn shorter, to fill it better."""
    if slot == "电脑桌":
        w = 260
        parts = draw(w)
    elif slot == "地毯":
        w, h = 240, 170
        parts = draw(w, h)
    else:
        parts = draw()
    scale = min((ICON - 10) / max(w, h), 1.6)
    return at(
        (ICON - w * scale) / 2, (ICON - h * scale) / 2, parts, scale=scale, pen=min(max(4 * scale, 2.8), 5)
    )


def read_slots():
    """Maps each slot's name to its x, y, width and height."""
    header = (ROOT / "src/scenes/home/room_layout.h").read_text(encoding="utf-8")
    constants = dict(re.findall(r"(k\w+) = (.+);", header))
    slots = {}
    for row in re.findall(r"Slot\{(.+?)\}", header):
        name, *box = (constants.get(field, field) for field in row.split(", ")[:5])
        slots[name.strip('"')] = [float(value) for value in box]
    return slots


def save(resource, width, height, *parts):
    pen = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
    size = f'width="{width:g}" height="{height:g}" viewBox="0 0 {width:g} {height:g}"'
    file = ROOT / "assets" / f"{resource}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" {size}>\n{group(pen, parts)}\n</svg>\n', encoding="utf-8"
    )


def main():
    slots = read_slots()
    for slot, resource, draw in FIXTURES:
        save(resource, *slots[slot][2:], draw())
    for slot, picture, shop_icon, draw in FURNISHINGS:
        size = slots[slot][2:]
        if picture:
            save(f"FangjianNew/{picture}", *size, draw())
        save(f"Shop/{shop_icon}", ICON, ICON, icon(slot, draw, *size))
    for picture, draw, shop_icon, draw_icon in HOUSES:
        save(f"FangjianNew/{picture}", *slots["房子主体"][2:], draw())
        save(f"Shop/{shop_icon}", ICON, ICON, draw_icon())
    for shop_icon, stall_picture, draw in FOODS:
        save(f"Shop/{shop_icon}", ICON, ICON, draw())
        save(f"Shop/{stall_picture}", 200, 200, on_tray(draw()))
    save("Sucai6/已经售空界面", 96, 96, sold_out_mark())
    save("Sucai6/已经使用界面", 96, 96, in_use_mark())
    save("Menu/title", 720, 720, title())


if __name__ == "__main__":
    main()
