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
    slipper = [rect(-15, -32, 30, 64, sole, 15), shape("M-16 2 v-18 a16 17 0 0 1 32 0 v18 q-16 -9 -32 0Z", strap)]
    return group("", [at(x, y, slipper, turn=-14), at(x + 44, y + 6, slipper, turn=8)])


# ---- The developer -------------------------------------------------------------------------------


def head(asleep=False):
    """Centred on the origin."""
    yield mirrored(0, disc(-49, 12, 9, SKIN))
    yield oval(0, 4, 49, 48, SKIN)
    yield shape("M-52 8 C-62 -36 -34 -56 0 -56 C34 -56 62 -36 52 8 Q42 -6 38 -20 Q10 -10 -12 -27 "
                "Q-24 -15 -39 -15 Q-44 -2 -52 8Z", HAIR)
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
    yield mirrored(75, rect(44, 204, 27, 68, "#4C6288", 10), shape("M38 284 q0 -18 19 -18 q16 0 16 18Z", PAPER))
    yield shape("M38 200 V146 Q38 110 75 110 Q112 110 112 146 V200Z", MINT)
    yield shape("M38 194 h74 v14 q0 14 -18 14 q-15 0 -19 -10 q-4 10 -19 10 q-18 0 -18 -14Z", "#4C6288")
    yield mirrored(75, tube("M45 128 Q24 144 28 156 L46 154", MINT, 14), oval(55, 150, 12, 9, SKIN))
    yield shape("M61 112 q14 24 28 0Z", SKIN)
    yield at(75, 62, head())


def developer_sleeping():
    yield rect(150, 108, 62, 42, MINT, 18)
    yield at(228, 104, head(asleep=True), scale=0.82, turn=58)
    yield shape("M30 158 C24 122 40 104 60 110 C76 116 86 118 104 110 C126 98 150 96 172 100 V158 "
                "Q100 166 30 158Z", "#FBE3A2")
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
    yield flat(shape("M1010 330 q10 -26 48 -20 q40 -10 52 18 q16 30 -14 46 q-34 16 -64 2 q-32 -12 -22 -46Z", "#E0BE8E"))
    yield edged("#B98A5E", 2, (rect(x, y, 34, 16, "#D9A072", 2) for x, y in ((1026, 324), (1062, 324), (1042, 343))))
    yield line("M1108 366 l20 14 l-4 18 l16 14 M40 520 l16 18 l-6 16 l14 16 M56 538 l16 2", "#C9A573", 3)
    # A bare bulb, a washing line over the bed and notes by the desk.
    yield flat(disc(960, 306, 44, "#FFF0BE"), opacity=0.5)
    yield line("M960 0 V272")
    yield [disc(960, 306, 19, "#FFE98A"), rect(950, 270, 20, 20, STEEL), line("M954 304 l6 7 l6 -7", ORANGE, 3)]
    yield line("M70 352 Q200 392 330 346", INK, 3)
    yield [disc(70, 352, 4, STEEL), disc(330, 346, 4, STEEL)]
    yield at(166, 371, shape("M-22 0 h10 q12 12 24 0 h10 l24 20 l-12 16 l-10 -7 v49 h-48 v-49 l-10 7 l-12 -16Z", "#8FC1DE"),
             mirrored(0, rect(-21, -9, 7, 16, PINE, 2)), turn=2)
    for x, y, colour in ((240, 368, CORAL), (278, 361, PAPER)):
        yield at(x, y, shape("M-9 0 h18 v32 l8 8 a9 9 0 0 1 -12 13 l-14 -13Z", colour), rect(-3, -8, 7, 15, PINE, 2))
    for x, y, turn, colour in ((652, 438, -7, "#FFE98A"), (700, 444, 6, "#CDEBC0")):
        yield at(x, y, rect(-17, -17, 34, 34, colour, 2), line("M-9 -3 h18 M-9 6 h11", WALNUT, 3), turn=turn, pen=3)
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
    yield [shape("M296 122 h54 l-7 56 h-40Z", "#9DB4B8"), line("M312 134 l2 32 M334 134 l-2 32", "#7A9398", 3)]
    yield shape("M304 122 l2 -12 l12 -5 l9 6 l11 -3 l5 14Z", WHITE)
    yield [keyboard("#E4DBC3", WALNUT), mug(20, DESK_TOP, WHITE)]
    yield [rect(2, DESK_TOP, 396, 20, PINE, 7), line("M40 48 h60 M220 48 h36 m12 0 h50", OAK, 2.5)]


def old_computer():
    yield [rect(76, 120, 56, 16, "#C4B99C"), rect(30, 16, 148, 110, "#E4DBC3", 14), rect(44, 29, 120, 76, "#24392F", 12)]
    yield code(60, 46, 84, 14, ["#7FDC8E"] * 4)
    yield [flat(disc(158, 115, 3, GREEN)), line("M48 115 h22", "#B3A888", 3)]
    yield [rect(20, 134, 168, 34, "#E4DBC3", 5), line("M118 147 h54 M34 145 v12 m9 0 v-12 m9 0 v12", INK, 3)]
    yield flat(rect(158, 154, 14, 5, ORANGE, 2))
    yield at(176, 34, rect(-12, -12, 24, 24, "#FFE98A", 2), line("M-5 -2 h10 m-10 6 h6", WALNUT, 2), turn=10, pen=3)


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
    yield [rect(20, 48, 48, 9, OAK, 0), mirrored(44, shape("M18 14 h13 l-9 65 h-13Z", OAK)), rect(3, 2, 82, 15, PINE, 6)]


def crates():
    yield shadow(130, 103, 129, 6)
    for x in (10, 130):
        yield rect(x, 2, 120, 102, "#7A5533")
        yield (rect(x, y, 120, 28, PINE, 3) for y in (2, 39, 76))
        yield mirrored(x + 60, rect(x, 2, 17, 102, OAK, 3), flat(disc(x + 8.5, y, 2, INK) for y in (16, 53, 90)))
        yield flat(rect(x + 44, 12, 32, 8, "#7A5533"))


# ---- What is written where -----------------------------------------------------------------------

# Slot, then resource path and drawing of each picture that can stand there.
ROOM_PICTURES = {
    "房子主体": {"FangjianNew/初始/出租屋": rented_room},
    "床": {"FangjianNew/初始/床": iron_bed},
    "床头柜": {"FangjianNew/初始/凳子": stool},
    "电视柜": {"FangjianNew/初始/木箱": crates},
    "椅子": {"FangjianNew/初始/椅子": wooden_chair},
    "电脑桌": {"FangjianNew/初始/电脑桌": trestle_desk},
    "电脑": {"FangjianNew/初始/电脑": old_computer},
    "主角工作": {"Juese/主角工作": developer_working},
    "主角睡觉": {"Juese/主角睡觉": developer_sleeping},
}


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
    file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" {size}>\n{group(pen, parts)}\n</svg>\n', encoding="utf-8")


def main():
    slots = read_slots()
    for slot, pictures in ROOM_PICTURES.items():
        for resource, draw in pictures.items():
            save(resource, *slots[slot][2:], draw())


if __name__ == "__main__":
    main()
