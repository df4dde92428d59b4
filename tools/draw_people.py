#!/usr/bin/env python3
"""Draws the game's people, mood faces and staff cards into assets/.

Run it after any change here and commit the pictures with it.

A person is drawn around the middle of the face, y pointing down: the face spans x -49..49, the
chin is at y 46 and a portrait ends at y 106. Shapes inherit the ink outline. Only flat colours,
paths, simple shapes and transforms are used, which is all that the game's loader draws.
"""

import math
from dataclasses import dataclass, replace
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"

INK, PAPER, CARD, WOOD = "#3D2411", "#FFF6E2", "#F6E3BE", "#8C6C55"
WHITE, GOLD, ORANGE, RED = "#FFFFFF", "#F7C843", "#F2913D", "#DE4A36"
GREEN, BLUE, PINK, SKY = "#4FA862", "#4398BE", "#F2A0B5", "#9ADCF2"
NAVY, COAL = "#465A7E", "#3B3F4C"
FAIR, PEACH, TAN, BROWN = "#FFE9D6", "#FFDCBA", "#EDB888", "#C98F62"


# ---- Shapes ----------------------------------------------------------------------------------


def outline(width):
    """The attribute for an outline: None inherits it and 0 leaves it out."""
    if width is None:
        return ""
    return f' stroke-width="{width:g}"' if width else ' stroke="none"'


def shape(d, fill, edge=None):
    return f'<path d="{d}" fill="{fill}"{outline(edge)}/>\n'


def line(d, width=3, colour=INK):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}"/>\n'


def oval(x, y, rx, ry, fill, edge=None):
    return (
        f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{outline(edge)}/>\n'
    )


def disc(x, y, r, fill, edge=None):
    return oval(x, y, r, r, fill, edge)


def box(x, y, w, h, r, fill, edge=None):
    place = f'x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}"'
    return f'<rect {place} fill="{fill}"{outline(edge)}/>\n'


def tube(d, width, colour, edge=3.5):
    """A thick outlined stroke: a limb, a strap or a stick."""
    return line(d, width + 2 * edge) + line(d, width, colour)


def group(attributes, *parts):
    return f"<g {attributes}>\n{''.join(parts)}</g>\n"


def at(x, y, *parts, turn=0, scale=1):
    transform = f"translate({x:g} {y:g})"
    transform += f" rotate({turn:g})" if turn else ""
    transform += f" scale({scale:.3g})" if scale != 1 else ""
    return group(f'transform="{transform}"', *parts)


def both(*parts):
    """The parts and their mirror image."""
    return "".join(parts) + group('transform="scale(-1 1)"', *parts)


def faint(opacity, *parts):
    return group(f'opacity="{opacity:g}"', *parts)


def tint(colour, target, amount):
    """The colour moved part of the way to another."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(target[1:]))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def darker(colour):
    return tint(colour, INK, 0.28)


def lighter(colour):
    return tint(colour, WHITE, 0.32)


def around(x, y, r, count, offset=0):
    """Evenly spaced points on a circle, the first at the top."""
    angles = (2 * math.pi * (i + offset) / count for i in range(count))
    return [(round(x + r * math.sin(a), 1), round(y - r * math.cos(a), 1)) for a in angles]


def star(x, y, r, fill=GOLD, edge=2.5, points=5, waist=0.5):
    corners = zip(around(x, y, r, points), around(x, y, r * waist, points, 0.5))
    return shape("M" + "L".join(f"{a} {b}L{c} {d}" for (a, b), (c, d) in corners) + "Z", fill, edge)


def sparkle(x, y, r, fill=GOLD, edge=2):
    return star(x, y, r, fill, edge, points=4, waist=0.38)


def cloud(discs, fill, edge=3.5):
    """Discs (x, y, r) merged under one outline: curls, fur or petals."""
    return "".join(
        [disc(x, y, r + edge, INK, 0) for x, y, r in discs]
        + [disc(x, y, r, fill, 0) for x, y, r in discs]
    )


def flower(x, y, r, fill, heart=GOLD):
    petals = [(px, py, r * 0.44) for px, py in around(x, y, r * 0.6, 5)]
    return cloud(petals, fill, 2.2) + disc(x, y, r * 0.3, heart, 0)


def leaf(x, y, turn, fill=GREEN, scale=1):
    return at(x, y, shape("M0 0Q-10 -12 0 -24Q10 -12 0 0Z", fill, 2.5), turn=turn, scale=scale)


def drop(x, y, fill=SKY, scale=1):
    return at(x, y, shape("M0 -10Q7 0 7 3A7 7 0 0 1 -7 3Q-7 0 0 -10Z", fill, 2.5), scale=scale)


def bow(x, y, fill, turn=0, scale=1):
    wings = both(shape("M0 0L14 -8Q18 0 14 8Z", fill, 3))
    return at(x, y, wings, disc(0, 0, 4, fill, 3), turn=turn, scale=scale)


def picture(width, height, *parts):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n'
        + group(
            f'stroke="{INK}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"',
            *parts,
        )
        + "</svg>\n"
    )


# ---- Faces -----------------------------------------------------------------------------------

ROUND_FACE = "M-49 -6C-49 -62 49 -62 49 -6C49 30 28 46 0 46C-28 46 -49 30 -49 -6Z"
SLIM_FACE = "M-49 -6C-49 -62 49 -62 49 -6C49 28 26 45 0 48C-26 45 -49 28 -49 -6Z"
BROAD_FACE = "M-49 -6C-49 -62 49 -62 49 -6C54 40 32 48 0 48C-32 48 -54 40 -49 -6Z"

# An eye is the one on the right of the picture; both() gives the pair.
DOT_EYE = oval(20, 8, 5, 6, INK, 0) + disc(21.5, 5.5, 1.7, WHITE, 0)
LASH_EYE = oval(20, 8, 5.6, 7, INK, 0) + line("M24 7Q27 8 29 6", 2.2) + disc(21, 5, 2.1, WHITE, 0)
HAPPY_EYE = line("M13 10Q20 1 27 10", 3.6)
CALM_EYE = line("M12 7Q20 14 28 7M27 8L31 10", 3.2)
COOL_EYE = (
    shape("M14 4H26Q27 15 20 15Q13 15 14 4Z", INK, 0)
    + line("M12 5Q20 1 29 5", 3.2)
    + disc(22, 7, 1.7, WHITE, 0)
)
SQUEEZED_EYE = line("M27 1L14 8L27 14", 3.8)


def bright_eye(iris, lashes=True):
    return (
        oval(21, 9, 7, 8.5, iris, 2.2)
        + oval(21, 8, 3.8, 5, INK, 0)
        + line("M14 5Q21 -5 28 5" + ("L32 4" if lashes else ""), 3)
        + disc(23.5, 5.5, 2.4, WHITE, 0)
    )


def wink(eye):
    return group('transform="scale(-1 1)"', eye) + line("M27 4L15 9L27 12", 3.4)


SOFT_BROWS = both(line("M14 -7Q20 -11 27 -7", 2.6))
BOLD_BROWS = both(line("M13 -7Q21 -11 29 -7", 4))
CROSS_BROWS = both(line("M9 -1L32 -11", 6))
BLUSH = faint(0.55, both(oval(30, 22, 7, 4.5, "#F58F8F", 0)))
FRECKLES = both(*(disc(x, y, 1.3, "#B5683C", 0) for x, y in [(27, 21), (33, 19), (33, 25)]))

SMILE = line("M-8 26Q0 34 8 26")
SMALL_SMILE = line("M-5 28Q0 32 5 28")
SMIRK = line("M-6 30Q4 33 10 25")
CAT_SMILE = line("M-9 26Q-4 33 0 27Q4 33 9 26", 2.8)
LAUGH = shape("M-9 24H9Q9 37 0 37Q-9 37 -9 24Z", "#E8665E", 2.8)
GRIN = shape("M-14 23H14Q12 36 0 36Q-12 36 -14 23Z", WHITE, 2.8)
GRITTED = box(-12, 26, 24, 10, 4, WHITE, 2.8) + line("M-4 27V35M4 27V35", 1.8)
LIPS = shape("M-8 28Q-4 24 0 27Q4 24 8 28Q0 38 -8 28Z", "#D23B48", 1.6)

ROUND_GLASSES = both(disc(20, 8, 14.5, "none", 3.2)) + line("M-5 6Q0 3 5 6")
SQUARE_GLASSES = both(box(6, -3, 31, 23, 5, "none", 4), line("M37 3L48 0")) + line("M-6 4H6", 4)


# ---- Hair and clothes ------------------------------------------------------------------------

SHORT_HAIR = "M-50 10C-72 -34 -44 -66 0 -66C44 -66 72 -34 50 10Z"
BOB_HAIR = "M-58 -8C-60 -84 60 -84 58 -8Q68 30 54 44Q44 50 30 44H-30Q-44 50 -54 44Q-68 30 -58 -8Z"
CROWN_HAIR = "M-57 14C-72 -40 -40 -66 0 -66C40 -66 72 -40 57 14Z"
STRAIGHT_LOCKS = "M-59 -6Q-64 30 -62 56Q-58 90 -30 88H30Q58 90 62 56Q64 30 59 -6Z"

PARTED = "M-49 4Q-18 -6 0 -34Q18 -6 49 4"
SWEPT = "M-49 2Q-42 -14 -26 -16Q0 -16 18 -34Q30 -12 49 0"
BLUNT = "M-49 6L-42 -12Q-30 -10 -18 -11L-15 -22L-11 -11Q20 -9 42 -12L49 6"
WISPY = "M-49 8Q-40 -4 -35 -20Q-28 -10 -16 -9L-14 -24Q-6 -10 6 -9L14 -25Q20 -12 33 -10L37 -20Q41 -2 49 8"


def fringe(hairline, colour, shine=True):
    """Hair over the forehead, down to a hairline that runs from left to right."""
    cap = shape(hairline + "L52 -6C52 -68 -52 -68 -52 -6Z", colour, 0)
    gleam = line("M-38 -38Q-30 -50 -17 -53M-8 -55H-5", 4, lighter(colour)) if shine else ""
    return cap + line(hairline, 3.5) + gleam


def torso(colour, width=54):
    """Shoulders that run off the bottom of a portrait."""
    d = f"M{-width} 112C{-width} 66 {18 - width} 50 0 48C{width - 18} 50 {width} 66 {width} 112Z"
    return shape(d, colour) + both(line(f"M{width - 17} 88L{width - 16} 108", 2.6))


def neckline(skin):
    return shape("M-14 42V51Q0 68 14 51V42Z", skin, 3)


def collar(colour=WHITE):
    return both(shape("M0 56L16 44L24 54L12 68Z", colour, 3))


def tie(colour):
    return shape("M-3 62L-8 92L0 102L8 92L3 62Z", colour, 2.6) + box(-5, 54, 10, 10, 3, colour, 2.6)


def jacket(colour, shirt=WHITE, lapel=None, width=58):
    return (
        torso(colour, width)
        + shape("M-19 48H19L8 110H-8Z", shirt, 3)
        + both(shape("M18 48L33 57L28 68L33 74L5 110Z", lapel or lighter(colour), 3))
    )


def robe(colour, trim, skin):
    """A robe crossed over the chest."""
    return (
        torso(colour, 60)
        + shape("M-16 44H16L0 72Z", skin, 0)
        + tube("M-18 50L1 74", 8, trim, 2.8)
        + tube("M18 50Q4 78 -22 106", 8, trim, 2.8)
    )


def buttons(x, ys, colour=GOLD):
    return "".join(disc(x, y, 2.8, colour, 1.6) for y in ys)


def pearls(points, colour=WHITE):
    return "".join(disc(x, y, 4, colour, 1.8) for x, y in points)


# ---- People ----------------------------------------------------------------------------------


@dataclass(frozen=True)
class Person:
    """The layers of one person, from back to front."""

    scenery: str = ""  # Behind the portrait, left out of the head picture.
    locks: str = ""  # Hair below the ears; shortened in the head picture.
    clothes: str = ""
    back: str = ""  # The outline of the hair, and whatever else is behind the face.
    skin: str = PEACH
    ears: bool = True
    jaw: str = ROUND_FACE
    face: str = ""
    front: str = ""  # Fringe, hat and jewellery.
    held: str = ""  # In front of the portrait, left out of the head picture.


def head(person, glance=0):
    """The head from the hair's outline forwards; a glance moves the features sideways."""
    ears = both(disc(50, 10, 8.5, person.skin, 3.5)) if person.ears else ""
    features = at(glance, 0, person.face) if glance else person.face
    return person.back + ears + shape(person.jaw, person.skin) + features + person.front


def portrait(person):
    layers = person.scenery, person.locks, person.clothes, head(person), person.held
    return picture(200, 200, at(100, 94, *layers))


def head_picture(person, centre, radius):
    """The head alone; the circle of this radius around (0, centre) is what the picture shows."""
    locks = group('transform="scale(1 0.66)"', person.locks) if person.locks else ""
    return picture(120, 120, at(60, 60, at(0, -centre, locks, head(person)), scale=58 / radius))


STARDOM = sparkle(-84, -66, 11) + sparkle(-88, -40, 6) + sparkle(86, -72, 8)


def developer():
    hair = "#5B3A29"
    return Person(
        clothes=torso("#7CC6A2") + tube("M-16 50Q0 70 16 50", 4, "#5FAE88", 2.4) + neckline(PEACH),
        back=shape(SHORT_HAIR, hair),
        face=BLUSH + both(DOT_EYE) + ROUND_GLASSES + line("M-7 29Q0 36 7 29"),
        front=fringe("M-49 2Q-44 -14 -30 -23Q-14 -12 4 -25Q28 -22 49 0", hair),
    )


def ming_yue():
    """A bowl cut and a moon on his T-shirt."""
    hair = "#36405C"
    moon = shape("M4 72A14 14 0 1 0 14 93A12 12 0 0 1 4 72Z", GOLD, 2.4)
    return Person(
        clothes=torso("#5C78B8") + neckline(FAIR) + moon,
        back=shape("M-56 4C-70 -86 70 -86 56 4Z", hair) + line("M2 -64Q2 -76 14 -76", 4),
        skin=FAIR,
        face=BLUSH + both(DOT_EYE) + SMALL_SMILE,
        front=fringe("M-52 -4Q-30 -10 12 -9L17 -22L22 -9Q40 -8 52 -4", hair),
    )


def qing_feng():
    """Windswept, in a hoodie, with a leaf caught in his hair."""
    hair, cloth = "#B98650", "#8FD6D2"
    gust = (
        "M-50 10C-72 -34 -44 -68 0 -66Q18 -66 32 -76Q34 -66 31 -61Q50 -58 64 -62"
        "Q62 -48 54 -42Q62 -36 71 -36Q66 -24 57 -20Q58 -4 50 10Z"
    )
    hood = shape("M-38 44Q-44 64 0 72Q44 64 38 44Q0 30 -38 44Z", lighter(cloth), 3.5)
    return Person(
        clothes=torso(cloth) + hood + neckline(PEACH) + both(tube("M11 72V92", 2.5, WHITE, 1.6)),
        back=shape(gust, hair),
        face=BLUSH + wink(DOT_EYE) + SMILE,
        front=fringe(
            "M-49 2Q-42 -10 -38 -28Q-24 -12 -2 -12L-8 -26Q8 -12 30 -13L26 -24Q36 -10 49 -2", hair
        )
        + leaf(-42, -46, -40),
    )


def mu_yang():
    """Sunburnt and sporty: spikes, a sweatband and a vest."""
    hair = "#E8862E"
    spikes = (
        "M-50 10L-63 -18L-55 -24L-64 -46L-45 -47L-44 -68L-24 -61L-14 -80L2 -65L20 -79L27 -60"
        "L47 -66L46 -46L64 -44L55 -24L63 -18L50 10Z"
    )
    vest = shape("M-34 110Q-24 84 -32 57L-18 51Q0 80 18 51L32 57Q24 84 34 110Z", WHITE, 3)
    return Person(
        clothes=torso(TAN) + vest + star(0, 88, 14, GOLD, 2, 8, 0.68) + disc(0, 88, 6, ORANGE, 0),
        back=shape(spikes, hair),
        skin=TAN,
        face=BLUSH + both(HAPPY_EYE) + GRIN,
        front=fringe("M-49 -8Q0 -34 49 -8", hair, shine=False)
        + shape("M-54 -24Q0 -46 54 -24L52 -8Q0 -28 -52 -8Z", WHITE, 3.5)
        + line("M-49 -17Q0 -36 49 -17", 4, RED),
    )


def yu_xuan():
    """A programmer: side parting, heavy glasses, checked shirt."""
    hair, cloth = "#35302F", "#D9604C"
    checks = line("M-26 62V108M26 62V108M-42 78H42M-48 96H48", 6, darker(cloth))
    return Person(
        clothes=torso(cloth)
        + checks
        + line("M0 58V108", 2.6)
        + collar(cloth)
        + buttons(6, [76, 90], WHITE),
        back=shape("M-50 10Q-64 -20 -54 -42Q-46 -58 -28 -57Q-14 -72 22 -66Q74 -54 50 10Z", hair),
        jaw=BROAD_FACE,
        face=both(DOT_EYE) + SQUARE_GLASSES + line("M-6 33Q0 35 6 33"),
        front=fringe("M-49 2Q-44 -22 -28 -33Q4 -14 40 -20L49 2", hair, shine=False)
        + line("M-28 -33V-55", 2.6)
        + line("M-8 -52Q14 -56 32 -46", 4, lighter(hair)),
    )


def feng_hua():
    """A cap worn sideways, a plaster and a denim jacket."""
    hair = "#6B4226"
    cap = (
        shape("M36 -40Q66 -50 76 -30Q66 -20 44 -22Z", darker(GREEN), 3.5)
        + disc(0, -68, 5, GOLD, 3)
        + shape("M-55 -16C-58 -84 58 -84 55 -16Q0 -34 -55 -16Z", GREEN)
        + line("M0 -66Q-26 -54 -28 -24M0 -66Q26 -54 28 -24", 2.4)
        + star(0, -42, 9, WHITE, 0)
    )
    plaster = at(-30, 22, box(-9, -4, 18, 8, 3, PAPER, 1.8), turn=-20)
    return Person(
        clothes=jacket("#5E8FC0", GOLD, width=55)
        + neckline(BROWN)
        + both(buttons(30, [90], WHITE)),
        back=shape(SHORT_HAIR, hair),
        skin=BROWN,
        face=BOLD_BROWS + both(DOT_EYE) + SMIRK + plaster,
        front=fringe("M-49 8L-40 -20H40L49 8", hair, shine=False) + cap,
    )


def zi_meng():
    """Long violet hair with a star in it."""
    hair = "#7350A4"
    return Person(
        locks=shape(STRAIGHT_LOCKS, hair),
        clothes=torso(PINK, 48)
        + neckline(PEACH)
        + both(shape("M0 60L15 48Q30 58 20 68Q8 74 0 60Z", WHITE, 2.6)),
        back=crown(hair),
        ears=False,
        face=BLUSH + both(LASH_EYE) + SMILE,
        front=fringe(SWEPT, hair) + star(38, -32, 11),
    )


def crown(colour):
    """The top of long hair, left open below so that it runs into the locks."""
    return shape("M-60 14C-66 -40 -40 -66 0 -66C40 -66 66 -40 60 14", colour)


def yu_lin():
    """A blue bob, an umbrella clip and a yellow raincoat."""
    hair = "#4A8FC7"
    return Person(
        clothes=torso(GOLD, 50)
        + line("M0 58V108", 2.6)
        + collar(lighter(GOLD))
        + buttons(8, [78, 94], BLUE),
        back=shape(BOB_HAIR, hair),
        skin=FAIR,
        ears=False,
        face=BLUSH + both(LASH_EYE) + CAT_SMILE,
        front=fringe(BLUNT, hair)
        + at(
            35,
            -32,
            tube("M0 0V11Q-3 15 -6 11", 1.5, WHITE, 1.5),
            shape("M-14 0A14 14 0 0 1 14 0Z", GOLD, 2.6),
            turn=20,
        ),
    )


def rui_xue():
    """Wrapped up for snow: bobble hat and scarf."""
    hair = "#EEF0F8"
    hat = (
        cloud([(x, y, 6) for x, y in around(0, -73, 7, 6)] + [(0, -73, 6)], WHITE, 3)
        + shape("M-53 -26C-52 -82 52 -82 53 -26Z", RED)
        + line("M0 -60V-44M-7 -56L7 -48M7 -56L-7 -48", 2.4, WHITE)
        + both(disc(24, -48, 3, WHITE, 0))
        + shape("M-57 -30Q0 -48 57 -30Q62 -20 56 -13Q0 -31 -56 -13Q-62 -20 -57 -30Z", PAPER, 3.5)
    )
    scarf = (
        box(10, 56, 20, 42, 4, RED, 3)
        + line("M14 82H26M14 90H26", 3, WHITE)
        + shape("M-34 40Q0 50 34 40Q42 54 32 62Q0 74 -32 62Q-42 54 -34 40Z", RED, 3.5)
    )
    return Person(
        clothes=torso("#BBDDF0", 52) + scarf,
        back=both(shape("M30 -30H54Q62 4 60 20Q62 30 68 32Q58 42 50 36Q44 44 30 38Z", hair)),
        skin=FAIR,
        ears=False,
        face=BLUSH + BLUSH + both(HAPPY_EYE) + SMILE,
        front=fringe(
            "M-49 8Q-36 -2 -30 -16Q-18 -4 -4 -8L0 -18Q14 -2 30 -14Q36 -2 49 8", hair, False
        )
        + hat,
    )


def mo_yu():
    """An ink-black ponytail with a feather, and stripes."""
    hair = "#2F3038"
    tail = shape("M22 -58C40 -88 82 -70 76 -26Q72 4 78 28Q48 22 50 -20Z", hair)
    stripes = line("M-30 68H30M-41 82H41M-45 96H45", 6, COAL)
    return Person(
        clothes=torso(WHITE, 49) + stripes + neckline(PEACH),
        back=tail + shape(SHORT_HAIR, hair),
        face=BLUSH + both(COOL_EYE) + SMALL_SMILE + disc(30, 19, 1.5, INK, 0),
        front=fringe("M-49 10Q-40 -8 -24 -32Q-8 -8 24 -8L20 -18Q34 -4 49 6", hair)
        + at(38, -52, leaf(0, 0, 0, WHITE, 1.25), line("M0 0V-20", 1.6), turn=12)
        + tube("M31 -57L45 -46", 5, RED, 2.4),
    )


def yao_lin():
    """Plaits, freckles and dungarees."""
    hair, denim = "#A85E32", "#5E8FC0"
    plait = (
        shape("M52 48L43 66Q52 72 62 65Z", hair, 3)
        + oval(52, 43, 9, 9, hair, 3)
        + oval(53, 30, 11, 10, hair, 3)
        + oval(53, 15, 11, 11, hair, 3)
        + box(45, 49, 14, 6, 3, GOLD, 2.4)
    )
    bib = both(tube("M24 57L18 82", 6, denim, 2.4)) + box(-26, 78, 52, 36, 5, denim, 3)
    return Person(
        clothes=torso("#B7DB7A", 49) + neckline(PEACH) + bib + both(buttons(17, [86])),
        back=both(plait) + shape(CROWN_HAIR, hair),
        ears=False,
        face=BLUSH + FRECKLES + both(LASH_EYE) + LAUGH,
        front=fringe(PARTED, hair) + line("M0 -34V-64", 2.6),
    )


def qi_hua():
    """An artist: beret, golden curls and a brush."""
    hair = "#F0C062"
    curls = [
        (s * x, y, r)
        for s in (-1, 1)
        for x, y, r in [(42, -26, 16), (50, -4, 15), (53, 18, 15), (46, 39, 15)]
    ]
    beret = at(
        -6,
        -46,
        tube("M0 -22L2 -30", 3, RED, 2.6),
        shape("M-48 14C-78 0 -46 -26 0 -24C50 -26 70 4 48 12Q0 -4 -48 14Z", RED),
        line("M-40 -6Q-30 -14 -16 -16", 4, lighter(RED)),
        turn=-10,
    )
    brush = (
        tube("M66 108L76 62", 5, WOOD, 2.6) + drop(78, 52, BLUE, 1.2) + disc(69, 92, 10, FAIR, 3)
    )
    return Person(
        clothes=jacket("#3E8E8A", PAPER, width=53) + neckline(FAIR) + bow(0, 66, RED),
        back=cloud(curls + [(0, -12, 48)], hair, 4)
        + both(line("M56 12Q62 22 54 28M50 38Q50 46 42 46", 2.4, darker(hair))),
        skin=FAIR,
        ears=False,
        face=BLUSH + both(bright_eye(BLUE)) + SMILE,
        front=fringe("M-49 4Q-34 -6 -26 -28Q-12 -8 12 -14Q34 -16 49 2", hair, shine=False) + beret,
        held=brush,
    )


def yu_qing():
    """A bun with a jade pin, and a jade qipao."""
    hair, jade = "#30343A", "#6CC3A0"
    pin = tube("M-36 -62L38 -74", 3, GOLD, 2.2) + disc(40, -74, 6, jade, 2.6)
    dress = (
        torso(jade, 50)
        + line("M0 62Q10 76 32 78", 3, PAPER)
        + both(shape("M0 52L17 42L20 56Q8 66 0 60Z", PAPER, 2.8))
        + buttons(12, [73])
        + buttons(26, [78])
        + flower(-18, 88, 10, WHITE)
    )
    return Person(
        clothes=dress,
        back=pin + oval(0, -68, 21, 16, hair) + shape(SHORT_HAIR, hair),
        skin=FAIR,
        jaw=SLIM_FACE,
        face=BLUSH + SOFT_BROWS + both(CALM_EYE) + LIPS,
        front=fringe("M-49 6Q-40 -26 -8 -28L0 -36L8 -28Q40 -26 49 6", hair)
        + both(drop(52, 28, jade, 0.8)),
    )


def ya_xin():
    """A producer: a cloud of curls, headset and staff pass."""
    hair = "#6E3F2C"
    curls = [(x, y, 17) for x, y in around(0, -12, 48, 12) if y < 25] + [(0, -12, 48)]
    headset = (
        tube("M-54 0C-56 -72 56 -72 54 0", 4, PAPER, 2.4)
        + line("M-54 16Q-48 36 -24 35", 3)
        + oval(-22, 35, 5, 4, COAL, 2)
        + both(box(47, -6, 14, 28, 7, PINK, 3))
    )
    staff_pass = (
        line("M-12 56L0 84L12 56", 3, BLUE)
        + box(-10, 82, 20, 18, 3, WHITE, 2.4)
        + line("M-4 91H4", 3, BLUE)
    )
    return Person(
        clothes=jacket(ORANGE, width=53) + neckline(BROWN) + staff_pass,
        back=cloud(curls, hair, 4),
        skin=BROWN,
        ears=False,
        face=BLUSH + SOFT_BROWS + both(bright_eye("#8A5630")) + at(0, 3, GRIN, scale=0.9),
        front=fringe(
            "M-49 0Q-36 -4 -36 -18Q-22 -12 -16 -26Q-2 -16 8 -28Q20 -14 34 -22Q36 -4 49 0",
            hair,
            False,
        )
        + headset,
    )


def qin_rui():
    """Curtained hair, gold spectacles and a flower in his pocket."""
    hair = "#2F3848"
    spectacles = both(tube("M7 2H35Q36 20 21 20Q7 20 7 2Z", 1.8, GOLD, 1.1)) + line("M-6 4H6", 2.4)
    return Person(
        clothes=torso("#EBEEF5", 56)
        + tie(NAVY)
        + collar()
        + flower(27, 79, 8, PINK)
        + box(18, 84, 18, 14, 3, WHITE, 2.4),
        back=shape("M-50 14C-76 -30 -44 -76 0 -62C44 -76 76 -30 50 14Z", hair),
        jaw=SLIM_FACE,
        face=BLUSH + at(0, 2, both(DOT_EYE)) + spectacles + at(0, 3, SMALL_SMILE),
        front=fringe("M-49 4L-40 -10Q-10 -4 -8 -32Q0 -40 8 -32Q10 -4 40 -10L49 4", hair)
        + line("M0 -37V-60", 2.6),
    )


def huan_yao():
    """A teal quiff, a visor pushed up, and a bomber jacket."""
    hair = "#35B5AE"
    quiff = (
        "M-50 10Q-66 -24 -52 -44L-56 -60L-38 -58Q-30 -78 -4 -82L-8 -70Q14 -82 40 -74"
        "L32 -64Q72 -46 50 10Z"
    )
    visor = (
        tube("M-52 -24Q0 -40 52 -24", 6, COAL, 2.6)
        + box(-37, -50, 74, 29, 11, WHITE, 3.5)
        + box(-30, -44, 60, 17, 7, "#7E5BC8", 0)
        + line("M-20 -31L-13 -40M-9 -31L-2 -40", 3, SKY)
    )
    bomber = (
        torso(COAL, 57)
        + box(-12, 50, 24, 62, 0, "#EE6FA8", 3)
        + both(shape("M12 74L14 46L34 44L38 58Z", hair, 3), line("M22 88H32", 3, hair))
    )
    return Person(
        clothes=bomber + neckline(TAN),
        back=shape(quiff, hair),
        skin=TAN,
        face=BOLD_BROWS + both(bright_eye("#7E5BC8", lashes=False)) + SMIRK,
        front=fringe("M-49 4L-41 -18Q0 -28 41 -18L49 4", hair, shine=False)
        + visor
        + disc(53, 21, 3.5, GOLD, 2),
    )


def zi_shuang():
    """A composer: frosty hair over one eye, headphones round his neck."""
    hair = "#C5B6E6"
    layers = (
        "M-46 34L-62 30L-56 18L-66 8C-70 -44 -40 -68 0 -66C40 -68 70 -44 66 8L56 18L62 30L46 34Z"
    )
    phones = both(at(24, 60, oval(0, 0, 11, 15, WHITE, 3), oval(2, 0, 5, 8, "#7E5BC8", 0), turn=35))
    return Person(
        clothes=jacket("#5B4690", COAL) + box(-17, 42, 34, 20, 6, COAL, 3) + phones,
        back=shape(layers, hair),
        skin=FAIR,
        ears=False,
        jaw=SLIM_FACE,
        face=COOL_EYE + line("M13 -6L29 -8", 3) + SMALL_SMILE,
        front=fringe("M-52 14L-38 26L-32 14L-18 22Q2 4 14 -32Q28 -14 42 -12L49 8", hair)
        + line("M-32 14Q-18 -4 -10 -28", 2.4, darker(hair))
        + sparkle(40, -36, 9, WHITE),
    )


def he_qichuan():
    """A silver-haired tycoon with a monocle and a fur collar."""
    hair = "#D9DCE2"
    fur = [
        (s * x, y, 11)
        for s in (-1, 1)
        for x, y in [(36, 52), (50, 60), (44, 74), (38, 88), (34, 102)]
    ]
    moustache = both(shape("M0 23Q10 16 18 24Q24 28 29 22Q28 36 14 34Q4 33 0 27Z", hair, 2.6))
    monocle = tube("M8 8A12 12 0 1 0 32 8A12 12 0 1 0 8 8Z", 2.4, GOLD, 1.3) + line(
        "M32 13Q44 30 40 46", 2, "#C9962B"
    )
    return Person(
        scenery=STARDOM,
        clothes=torso("#8E2F3A", 72)
        + jacket(COAL, width=44)
        + tie(GOLD)
        + collar()
        + cloud(fur, PAPER, 3),
        back=shape(
            "M-50 10Q-66 -10 -62 -34L-54 -32Q-54 -62 -22 -68Q4 -82 34 -68Q56 -58 54 -32L62 -34Q66 -10 50 10Z",
            hair,
        ),
        jaw=BROAD_FACE,
        face=both(DOT_EYE, tube("M11 -9L31 -14", 4, hair, 1.8))
        + shape("M-10 42Q0 36 10 42Q8 54 0 60Q-8 54 -10 42Z", hair, 2.6)
        + moustache
        + monocle,
        front=fringe("M-49 4L-41 -12Q-42 -38 -20 -36L0 -29L20 -36Q42 -38 41 -12L49 4", hair, False)
        + line(
            "M-24 -44Q-22 -56 -10 -63M0 -40Q2 -58 14 -67M24 -44Q26 -54 34 -59", 2.6, darker(hair)
        ),
    )


def yun_qiyan():
    """A flawless butler, tea in hand."""
    hair = "#EAD39A"
    waves = (
        "M-50 12Q-66 8 -68 -4Q-60 -4 -59 -14Q-70 -44 -40 -58Q-24 -76 4 -67Q12 -80 26 -78"
        "Q20 -72 22 -65Q66 -58 59 -14Q60 -4 68 -4Q66 8 50 12Z"
    )
    tea = (
        tube("M-56 108L-68 88", 13, COAL)
        + disc(-69, 84, 9, WHITE, 3)
        + box(-95, 72, 52, 6, 3, GOLD, 2.8)
        + line("M-81 56Q-92 58 -80 66", 3)
        + shape("M-82 53H-56Q-56 72 -69 72Q-82 72 -82 53Z", WHITE, 3)
        + line("M-77 60H-61", 3, BLUE)
        + line("M-70 46Q-76 40 -70 35Q-65 30 -70 25", 2.6, WOOD)
    )
    return Person(
        scenery=STARDOM,
        clothes=jacket(COAL, lapel=GOLD, width=60)
        + collar()
        + bow(0, 60, "#B3303F")
        + buttons(0, [78, 90], COAL)
        + flower(42, 76, 8, RED),
        back=shape(waves, hair),
        skin=FAIR,
        jaw=SLIM_FACE,
        face=BLUSH + SOFT_BROWS + both(bright_eye(GREEN, lashes=False)) + SMILE,
        front=fringe(
            "M-49 4Q-38 -4 -36 -22Q-26 -12 -8 -14Q-4 -8 4 -6Q0 -16 16 -34Q24 -14 42 -14L49 4", hair
        ),
        held=tea,
    )


def gu_xinghe():
    """Flowing red hair, a starry tiara and a dress uniform."""
    hair = "#CB5637"
    waves = (
        "M-58 0Q-76 30 -68 46Q-84 70 -66 86Q-56 94 -40 88H40Q56 94 66 86Q84 70 68 46Q76 30 58 0Z"
    )
    uniform = (
        torso(NAVY, 54)
        + tube("M-28 62L26 110", 9, WHITE, 2.4)
        + both(
            at(
                38,
                63,
                box(-13, -2, 26, 12, 2, GOLD, 2.2),
                line("M-6 4V9M0 4V9M6 4V9", 1.6),
                box(-15, -6, 30, 9, 4, GOLD, 2.4),
                turn=26,
            )
        )
        + both(shape("M0 52L17 42L21 56L4 64Z", GOLD, 2.8))
        + star(22, 84, 9)
    )
    tiara = shape(
        "M-32 -52L-32 -68L-17 -61L0 -72L17 -61L32 -68L32 -52Q0 -62 -32 -52Z", GOLD, 3
    ) + star(0, -73, 12, PAPER)
    return Person(
        scenery=STARDOM,
        locks=shape(waves, hair) + both(line("M58 28Q64 40 58 52", 2.6, darker(hair))),
        clothes=uniform,
        back=crown(hair),
        ears=False,
        face=BLUSH + both(bright_eye("#E0A030")) + SMILE,
        front=fringe("M-49 6Q-36 -8 -20 -32Q0 -8 30 -12Q42 -8 49 6", hair, shine=False)
        + tiara
        + both(star(50, 29, 7, GOLD, 2)),
    )


def qing_helu():
    """A chairwoman: white suit, pearls, sunglasses in her hair."""
    hair = "#2F6B5A"
    cut = "M-58 -8C-60 -84 60 -84 58 -8Q62 12 52 24L20 40L-28 54Q-44 66 -64 54Q-74 44 -64 30Q-58 14 -58 -8Z"
    shades = at(
        0,
        -48,
        line("M-8 -2H8", 4, GOLD),
        both(
            tube("M7 -7L39 -10Q38 11 22 10Q8 10 7 -7Z", 2.4, GOLD, 1.8),
            shape("M9 -5L37 -8Q35 9 22 8Q10 8 9 -5Z", "#54304A", 0),
            line("M18 3L24 -3", 2.4, PINK),
        ),
        turn=-4,
    )
    return Person(
        scenery=STARDOM,
        clothes=jacket(WHITE, "#2F8F6B", GOLD, 60)
        + neckline(PEACH)
        + pearls([(-17, 55), (17, 55), (-13, 62), (13, 62), (-7, 67), (7, 67)])
        + drop(0, 74, SKY, 0.9),
        back=shape(cut, hair),
        ears=False,
        jaw=SLIM_FACE,
        face=BLUSH
        + both(COOL_EYE, line("M29 4L34 0", 3))
        + line("M13 -7Q22 -13 31 -8", 2.6)
        + LIPS
        + disc(15, 33, 1.5, INK, 0),
        front=fringe("M-47 16Q-42 -4 -20 -8Q8 -14 20 -32Q42 -22 49 4", hair, shine=False)
        + shades
        + tube("M42 31A8 8 0 1 0 58 31A8 8 0 1 0 42 31Z", 2.6, GOLD, 1.6),
    )


def ji_chuqing():
    """An idol: sunny twin tails, a rainbow clip and a microphone."""
    hair = "#FFC94F"
    tail = shape(
        "M40 -50C70 -70 84 -34 76 -4Q70 16 78 34Q66 34 64 28Q62 42 54 48Q44 20 48 -10Z", hair
    )
    rainbow = line("M-12 0A12 12 0 0 1 12 0", 13) + "".join(
        line(f"M{-r} 0A{r} {r} 0 0 1 {r} 0", 3.2, colour)
        for r, colour in [(15, RED), (12, PAPER), (9, BLUE)]
    )
    frill = cloud([(x, 68 - abs(x) * 0.3, 7) for x in range(-36, 37, 12)], WHITE, 2.6)
    microphone = (
        tube("M66 106L62 78", 7, WHITE, 2.6)
        + disc(61, 70, 10, PINK, 3)
        + disc(65, 95, 9.5, FAIR, 3)
    )
    return Person(
        scenery=STARDOM,
        clothes=torso("#6CC4EE", 52)
        + frill
        + neckline(FAIR)
        + bow(0, 76, "#EE6F8E", scale=1.25)
        + buttons(0, [96]),
        back=both(tail) + shape(SHORT_HAIR, hair),
        skin=FAIR,
        ears=False,
        face=BLUSH + wink(bright_eye(BLUE)) + LAUGH + star(35, 23, 5, WHITE, 0),
        front=fringe(WISPY, hair, shine=False)
        + both(bow(45, -48, "#6CC4EE", 45))
        + at(0, -39, rainbow, both(disc(12, 2, 6, WHITE, 2.2))),
        held=microphone,
    )


def gugu_otter():
    """An otter with a crown and a favourite shell."""
    fur, cream = "#A9764C", "#FBEBD0"
    shell = shape("M0 102L-21 82Q-22 70 -11 71Q0 60 11 71Q22 70 21 82Z", PINK, 3) + line(
        "M0 98V72M-3 97L-11 76M3 97L11 76", 1.8
    )
    muzzle = shape("M-55 16Q-36 8 -18 14Q0 0 18 14Q36 8 55 16Q44 46 0 46Q-44 46 -55 16Z", cream, 0)
    jaw = "M-58 2C-58 -70 58 -70 58 2C58 34 32 48 0 48C-32 48 -58 34 -58 2Z"
    return Person(
        scenery=STARDOM + shape("M44 110Q84 104 86 58Q66 80 44 80Z", darker(fur)),
        clothes=shape("M-56 112C-60 20 60 20 56 112Z", fur)
        + oval(0, 96, 32, 36, cream, 0)
        + tube("M-30 48Q0 62 30 48", 7, BLUE, 2.8),
        back=both(disc(48, -34, 12, fur), disc(49, -35, 5, darker(fur), 0)),
        skin=fur,
        ears=False,
        jaw=jaw,
        face=muzzle
        + line(jaw, 4)
        + BLUSH
        + both(
            oval(25, 0, 6.5, 7.5, INK, 0),
            disc(27, -3, 2.4, WHITE, 0),
            oval(22, -17, 6, 3.5, cream, 0),
        )
        + shape("M-6 25Q0 44 6 25Z", "#E8665E", 2.4)
        + shape("M-14 22Q-7 32 0 21Q7 32 14 22", cream, 2.8)
        + shape("M-8 10Q0 6 8 10Q7 18 0 19Q-7 18 -8 10Z", INK, 2)
        + both(line("M44 20L65 16M44 27L62 31", 2.2)),
        front=at(
            4,
            -49,
            shape("M-19 0L-23 -24L-10 -14L0 -29L10 -14L23 -24L19 0Z", GOLD, 3.2),
            disc(0, -9, 4, RED, 2),
            turn=8,
        ),
        held=shell + both(tube("M42 78L24 88", 13, fur, 3)),
    )


def jiu_ling():
    """A fox spirit with a fan of tails."""
    hair = "#F7F3F0"
    brush = "M0 0C-26 -30 -20 -66 0 -86C20 -66 26 -30 0 0Z"
    tail = (
        shape(brush, hair, 0)
        + shape("M-15 -62Q-10 -76 0 -86Q10 -76 15 -62L6 -66L0 -58L-6 -66Z", ORANGE, 0)
        + line(brush, 3.5)
    )
    ear = shape("M14 -58Q30 -80 52 -84Q62 -60 52 -34Z", hair) + shape(
        "M30 -58Q36 -70 47 -73Q51 -60 47 -48Z", PINK, 0
    )
    return Person(
        scenery=sparkle(-84, -66, 11)
        + sparkle(86, -56, 8)
        + both(
            *(
                at(x, y, tail, turn=turn)
                for x, y, turn in [(44, 70, 28), (30, 94, 48), (14, 110, 72)]
            )
        ),
        locks=shape("M-58 0Q-64 44 -54 80L-40 70H40L54 80Q64 44 58 0Z", hair),
        clothes=robe(RED, WHITE, FAIR) + disc(0, 84, 8, GOLD, 2.6) + line("M-7 82H7M0 87V91", 2),
        back=both(ear) + crown(hair),
        skin=FAIR,
        ears=False,
        face=both(bright_eye(RED), line("M32 22L42 20M31 28L39 27", 2.6, RED))
        + CAT_SMILE
        + leaf(0, -7, 0, RED, 0.5),
        front=fringe(
            "M-46 18Q-42 -2 -36 -12Q-12 -8 0 -38Q12 -8 36 -12Q42 -2 46 18", hair, shine=False
        )
        + both(tube("M53 -16V6", 3, RED, 1.8), disc(53, -20, 6, GOLD, 2.4)),
    )


def tang_xi():
    """Twin buns with crab-apple blossom, and a robe of waves."""
    hair, sea = "#F29AB0", "#54B8CF"
    bun = disc(44, -52, 20, hair) + line("M38 -62Q52 -68 56 -54", 2.6, darker(hair))
    ribbon = shape("M56 -36Q78 -10 66 10Q62 24 70 38L58 34Q52 20 57 6Q62 -10 50 -30Z", sea, 2.8)
    surf = both(line("M22 98Q27 88 33 97Q40 86 48 97", 3, WHITE))
    round_fan = (
        tube("M-64 108L-68 84", 3, WOOD, 2.2)
        + disc(-70, 68, 21, GOLD, 3)
        + disc(-70, 68, 16.5, PAPER, 0)
        + flower(-70, 68, 10, PINK)
        + disc(-65, 99, 9, FAIR, 3)
    )
    return Person(
        scenery=STARDOM,
        clothes=robe(sea, PINK, FAIR) + surf,
        back=both(ribbon, bun)
        + shape("M-46 36Q-58 26 -57 -8C-60 -82 60 -82 57 -8Q58 26 46 36Z", hair),
        skin=FAIR,
        ears=False,
        face=BLUSH + both(bright_eye(sea)) + at(0, 6, LAUGH, scale=0.8),
        front=fringe(
            "M-48 12L-39 -12Q-28 -8 -16 -10L-12 -22L-7 -10H7L12 -22L16 -10Q28 -8 39 -12L48 12",
            hair,
            False,
        )
        + pearls([(-24, -45), (24, -45), (-16, -41), (16, -41), (-8, -38), (8, -38)])
        + disc(0, -35, 5, sea, 2.2)
        + both(flower(43, -35, 13, "#E84A5F")),
        held=round_fan,
    )


def zhi_lan():
    """A mountain wanderer under a wide hat with a misty veil."""
    hair, straw = "#55507E", "#E9C987"
    veil = shape("M40 -30H70Q68 20 78 66Q66 80 50 70Z", "#E4F3F0", 3) + line(
        "M64 -10Q64 30 68 58", 2, "#A9CFC9"
    )
    hat = (
        shape("M-76 -28Q-30 -50 0 -78Q30 -50 76 -28Q0 -10 -76 -28Z", straw)
        + line("M0 -76L-38 -23M0 -76V-20M0 -76L38 -23", 2, darker(straw))
        + tube("M-33 -49Q0 -40 33 -49", 5, "#8E7CC8", 2.2)
        + disc(0, -78, 5, GOLD, 2.6)
        + leaf(36, -44, 70)
        + flower(34, -46, 11, WHITE)
        + flower(48, -34, 8, "#CDBDF2")
    )
    plait = "".join(
        oval(x, y, r, 10, hair, 3)
        for x, y, r in [(-31, 92, 7), (-34, 78, 10), (-37, 63, 11), (-40, 47, 12)]
    )
    return Person(
        scenery=STARDOM,
        locks=both(veil),
        clothes=robe("#A8D8B0", "#8E7CC8", PEACH)
        + flower(30, 88, 9, WHITE)
        + plait
        + box(-39, 84, 15, 5, 2, GOLD, 2),
        back=shape("M-54 -30Q-62 20 -44 42H44Q62 20 54 -30Z", hair),
        ears=False,
        jaw=SLIM_FACE,
        face=BLUSH + both(bright_eye("#8E7CC8")) + SMALL_SMILE,
        front=fringe("M-48 10Q-36 0 -34 -8Q-6 -4 10 -20Q24 -4 38 -6L48 10", hair, shine=False)
        + hat,
    )


def yan_zhou():
    """A young scholar with a gold hair crown and a folding fan."""
    hair = "#2C3040"
    knot = (
        oval(0, -72, 14, 13, hair)
        + tube("M-28 -69H28", 3, "#6CC3A0", 2.2)
        + shape("M-14 -58L-16 -76L-7 -72L0 -82L7 -72L16 -76L14 -58Z", GOLD, 2.8)
        + disc(0, -66, 3.4, RED, 0)
    )
    fan = at(
        54,
        98,
        shape("M0 0L-36 -24A43 43 0 0 1 36 -24Z", PAPER, 3),
        shape("M-22 -20L-10 -35L-1 -25L8 -32L22 -20Q0 -26 -22 -20Z", NAVY, 0),
        line("M0 0L-12 -18M0 0V-20M0 0L12 -18", 1.8),
        disc(0, 0, 9, PEACH, 3),
        turn=8,
    )
    return Person(
        scenery=STARDOM,
        locks=shape("M-50 0Q-52 44 -62 76L-40 82H40L62 76Q52 44 50 0Z", hair),
        clothes=robe("#F1F4F8", NAVY, PEACH) + both(line("M35 64Q27 80 29 108", 5, GOLD)),
        back=shape(SHORT_HAIR, hair),
        jaw=SLIM_FACE,
        face=both(COOL_EYE, line("M12 -8Q22 -12 30 -10", 3.2)) + BLUSH + SMALL_SMILE,
        front=fringe("M-49 4Q-40 -34 -12 -35L0 -28L12 -35Q40 -34 49 4", hair)
        + both(shape("M26 -34Q50 -20 42 34Q36 10 37 -6Q36 -22 26 -34Z", hair, 2.4))
        + knot,
        held=fan,
    )


def hacker():
    cloth, glow = "#39424F", "#6CF09A"
    hood = "M0 -78C40 -70 70 -30 66 18Q62 54 0 62Q-62 54 -66 18C-70 -30 -40 -70 0 -78Z"
    bits = "M-86 -66V-52M-88 -12V2M84 -40V-26M86 20V34M70 -76V-62"
    zeros = "".join(
        line(f"M{x} {y}h8v14h-8Z", 3, GREEN)
        for x, y in [(-90, -40), (80, -12), (80, -76), (-90, 16)]
    )
    return Person(
        scenery=line(bits, 3, GREEN) + zeros,
        clothes=torso(cloth, 64),
        back=shape(hood, cloth) + oval(0, 0, 55, 52, "#20242C", 3),
        skin="#E9CDB4",
        ears=False,
        face=shape("M-8 29Q6 30 18 23Q14 39 2 38Q-6 37 -8 29Z", WHITE, 2.6),
        front=fringe("M-49 12Q-24 24 0 14Q24 24 49 12", "#20242C", shine=False)
        + both(shape("M9 4L34 -4Q33 11 21 11Q13 11 9 4Z", glow, 0))
        + shape("M-58 -6Q-50 -60 0 -68Q50 -60 58 -6Q34 -34 0 -26Q-34 -34 -58 -6Z", cloth, 0)
        + line("M-55 -8Q-34 -34 0 -26Q34 -34 55 -8", 3.5),
        held=box(-46, 66, 92, 50, 7, "#9AA6B5")
        + cloud([(0, 84, 9), (-3, 93, 3), (3, 93, 3)], glow, 2)
        + both(disc(4, 85, 2.4, INK, 0)),
    )


def doctor():
    hair = "#8B8583"
    stethoscope = line("M-22 54Q-36 76 -26 88M22 54Q34 66 28 80", 4, NAVY) + disc(
        -25, 91, 7, "#C9D2DC", 2.8
    )
    cap = shape("M-52 -20L-50 -58Q0 -76 50 -58L52 -20Q0 -34 -52 -20Z", WHITE) + line(
        "M0 -57V-37M-10 -47H10", 7, GREEN
    )
    return Person(
        clothes=jacket(WHITE, "#7FCBC4") + neckline(PEACH) + stethoscope,
        back=shape("M-50 12Q-64 -8 -52 -30H52Q64 -8 50 12Z", hair),
        face=BLUSH
        + SOFT_BROWS
        + both(HAPPY_EYE)
        + SMILE
        + both(line("M8 4Q8 20 21 20Q34 20 34 4", 2.2))
        + line("M-8 6H8", 2.2),
        front=fringe("M-49 4L-38 -24H38L49 4", hair, shine=False) + cap,
    )


def agent():
    hair = "#3A2E2B"
    contract = at(
        66,
        80,
        box(-19, -26, 38, 50, 3, WHITE, 3),
        line("M-10 -15H10M-10 -7H10M-10 1H2", 2.4, WOOD),
        disc(8, 12, 5, RED, 0),
        disc(-14, 20, 9, TAN, 3),
        turn=10,
    )
    return Person(
        clothes=jacket(NAVY, width=62) + tie(RED) + collar(),
        back=shape("M-50 10Q-64 -24 -52 -44Q-58 -70 -24 -74Q30 -78 48 -52Q66 -30 50 10Z", hair),
        skin=TAN,
        jaw=BROAD_FACE,
        face=line("M-29 -7H-12M12 -10Q20 -17 29 -11", 4)
        + both(DOT_EYE)
        + at(0, 1, GRIN)
        + sparkle(17, 27, 6, WHITE, 1.5),
        front=fringe("M-49 6L-42 -10L-40 -28Q-4 -20 28 -34Q42 -28 42 -10L49 6", hair, shine=False)
        + line("M-40 -52Q-20 -66 14 -62M-30 -40Q-6 -50 20 -48", 3, lighter(hair)),
        held=contract,
    )


def bank_clerk():
    hair = "#4A3028"
    waistcoat = both(shape("M0 84L20 51L34 58Q30 84 38 110H0Z", "#A33A48", 3))
    coin = (
        disc(-68, 72, 18, GOLD, 3.2)
        + line("M-75 62L-68 71L-61 62M-68 71V82M-75 72H-61M-75 77H-61", 2.4)
        + disc(-62, 95, 9, FAIR, 3)
    )
    return Person(
        clothes=torso(WHITE, 52)
        + waistcoat
        + neckline(FAIR)
        + bow(6, 62, BLUE, -15)
        + box(14, 86, 16, 8, 2, GOLD, 2),
        back=disc(46, 34, 17, hair) + bow(56, 22, BLUE, 30, 0.8) + shape(SHORT_HAIR, hair),
        skin=FAIR,
        face=BLUSH + SOFT_BROWS + both(LASH_EYE) + SMILE,
        front=fringe("M-49 4Q-42 -20 -22 -34Q6 -14 36 -16L49 4", hair) + pearls([(-52, 20)]),
        held=coin,
    )


def players():
    """The commenters' avatars: a background colour and the mascot on it."""
    eyes = both(DOT_EYE)
    cat = Person(
        back=both(
            shape("M12 -44L44 -62Q54 -40 47 -16Z", ORANGE), shape("M30 -43L41 -50L43 -34Z", PINK, 0)
        ),
        skin=ORANGE,
        ears=False,
        face=oval(0, 28, 20, 13, PAPER, 0)
        + eyes
        + CAT_SMILE
        + oval(0, 21, 4, 3, INK, 0)
        + both(line("M36 18L58 14M36 26L56 30", 2.4)),
        front=line("M0 -42V-24M-14 -40L-12 -28M14 -40L12 -28", 5, darker(ORANGE)),
    )
    panda = Person(
        back=both(disc(38, -40, 16, COAL)),
        skin=WHITE,
        ears=False,
        face=BLUSH
        + both(at(21, 4, oval(0, 0, 11, 15, COAL, 0), turn=-25), disc(20, 3, 4, WHITE, 0))
        + oval(0, 20, 6, 4, INK, 0)
        + at(0, 2, SMILE),
    )
    frog = Person(
        skin="#86C95E",
        ears=False,
        jaw="M-50 -12C-62 -58 -8 -62 -8 -30H8C8 -62 62 -58 50 -12C70 30 34 46 0 46C-34 46 -70 30 -50 -12Z",
        face=at(0, -10, BLUSH)
        + both(disc(29, -29, 12, WHITE, 2.6), disc(28, -28, 6, INK, 0))
        + line("M-22 10Q0 32 22 10", 4),
    )
    robot = Person(
        back=line("M0 -40V-54", 4) + disc(0, -57, 7, RED, 3) + both(box(42, -10, 16, 28, 5, GOLD)),
        skin="#C9D2DC",
        ears=False,
        jaw="M-30 -40H30Q46 -40 46 -24V26Q46 42 30 42H-30Q-46 42 -46 26V-24Q-46 -40 -30 -40Z",
        face=box(-35, -24, 70, 36, 12, COAL, 3)
        + both(line("M10 -2Q17 -14 24 -2", 4.5, SKY))
        + at(0, -4, GRITTED),
    )
    gamer = Person(
        back=shape("M-50 10C-66 -82 66 -82 50 10Z", "#C77B3A"),
        face=BLUSH + both(SQUEEZED_EYE) + LAUGH,
        front=fringe(WISPY, "#C77B3A", shine=False)
        + tube("M-54 0C-58 -78 58 -78 54 0", 6, RED, 3)
        + both(box(45, -10, 18, 34, 9, RED, 3.5)),
    )
    chick = Person(
        back=leaf(0, -42, -22, GOLD) + leaf(2, -42, 26, GOLD),
        skin="#FFE070",
        ears=False,
        face=BLUSH
        + both(shape("M5 -8H40Q40 14 23 14Q5 14 5 -8Z", COAL, 3))
        + line("M-6 -4H6", 4)
        + line("M-30 4L-23 -3M16 4L23 -3", 2.6, WHITE)
        + shape("M-12 24Q0 13 12 24Q0 38 -12 24Z", ORANGE, 3),
    )
    return [
        (SKY, cat),
        ("#BFE3A0", panda),
        ("#FBD3DC", frog),
        ("#CDBDF2", robot),
        ("#FBE7A0", gamer),
        ("#8FD6D2", chick),
    ]


def avatar(colour, mascot):
    return picture(120, 120, disc(60, 60, 57, colour), at(60, 65, head(mascot), scale=0.7))


# ---- Full figures ----------------------------------------------------------------------------


def figure(x, *parts):
    """A standing figure whose feet are always on the same floor line."""
    shadow = faint(0.15, oval(0, 184, 72, 9, INK, 0))
    return picture(360, 400, at(x, 122, group('stroke-width="3.6"', shadow, *parts), scale=1.4))


def shoe(x, colour, facing):
    upper = shape("M-13 183V172Q-2 162 10 170Q22 172 22 183Z", colour) + line(
        "M-10 179H18", 2.6, WHITE
    )
    return group(f'transform="translate({x} 0) scale({facing} 1)"', upper)


def gym_body(left_facing):
    """The developer from the neck down, in shorts, without his arms."""
    return (
        both(tube("M18 130Q27 148 29 168", 17, PEACH))
        + shoe(-29, BLUE, left_facing)
        + shoe(29, BLUE, 1)
        + shape("M-33 108H33L41 142L8 146L0 132L-8 146L-41 142Z", NAVY)
        + both(line("M28 120L33 138", 3, WHITE))
        + shape("M-35 116Q-38 70 -28 54Q0 40 28 54Q38 70 35 116Q0 122 -35 116Z", "#7CC6A2")
        + neckline(PEACH)
    )


def arm(shoulder, elbow, hand):
    """A bare arm in a short green sleeve."""
    (sx, sy), (ex, ey), (hx, hy) = shoulder, elbow, hand
    cloth = "M-15 -1Q-8 -14 19 -12V12H1" if ex > sx else "M-15 -3Q-12 14 19 12V-12H4"
    sleeve = shape(cloth + "Z", "#7CC6A2", 0) + line(cloth, 3.6)
    turn = round(math.degrees(math.atan2(ey - sy, ex - sx)))
    return tube(f"M{(2 * sx + ex) // 3} {(2 * sy + ey) // 3}L{ex} {ey}L{hx} {hy}", 15, PEACH) + at(
        sx, sy, sleeve, turn=turn
    )


def gym_head(expression, glance=0):
    person = developer()
    sweatband = shape("M-55 -28Q0 -48 55 -28L54 -15Q0 -34 -54 -15Z", ORANGE, 3.2)
    return head(
        replace(
            person,
            face=("" if glance else BLUSH) + expression + ROUND_GLASSES,
            front=person.front + sweatband,
        ),
        glance,
    )


def dumbbell(x, y, turn):
    plates = both(box(24, -12, 8, 24, 3, "#8794A6", 3), box(14, -19, 12, 38, 4, COAL, 3))
    return at(x, y, tube("M-24 0H24", 5, "#C9D2DC", 3), plates, disc(0, 0, 10.5, PEACH), turn=turn)


def lifting(raised):
    if raised:
        arms = both(arm((32, 62), (76, 52), (90, 0)), dumbbell(91, -6, 8))
        sweat = (
            drop(-66, -56) + drop(68, -58, scale=0.8) + both(line("M98 34V50M110 28V42", 3, WOOD))
        )
        return figure(
            180,
            gym_body(-1),
            arms,
            gym_head(both(at(1, 0, SQUEEZED_EYE, scale=0.95)) + GRITTED),
            sweat,
        )
    arms = both(arm((32, 62), (56, 88), (72, 114)), dumbbell(75, 120, -8))
    return figure(180, gym_body(-1), arms, gym_head(both(DOT_EYE) + at(0, 3, SMILE)))


def glove(x, y, turn, scale=1):
    return at(
        x,
        y,
        box(-26, -11, 14, 22, 3, WHITE, 3),
        shape("M-15 -12Q0 -22 14 -16Q26 -6 20 8Q12 22 -15 12Z", RED),
        line("M-6 -3Q4 -8 6 -16", 2.6),
        line("M14 -6Q17 0 14 6", 3, lighter(RED)),
        turn=turn,
        scale=scale,
    )


def boxing(punching):
    rear = arm((-26, 64), (-34, 98), (-6, 84)) + glove(6, 76, -32)
    if punching:
        impact = star(130, 54, 33, GOLD, 3, 9, 0.66)
        lead = arm((30, 62), (66, 60), (100, 56)) + glove(118, 55, -4, 1.15)
        rush = line("M54 82H88M66 92H92", 3, WOOD)
        face = at(7, 1, gym_head(both(DOT_EYE) + at(0, 4, LAUGH), 7), turn=5)
        return figure(124, impact, gym_body(1), lead, face, rear, rush)
    lead = arm((30, 62), (58, 86), (70, 60)) + glove(74, 46, -72)
    return figure(124, gym_body(1), lead, gym_head(both(DOT_EYE) + line("M-5 32H7"), 6), rear)


def debt_collector(hit):
    suit = "#4A4658"
    legs = (
        both(tube("M21 124L29 164", 25, COAL)) + shoe(-31, "#6B4226", -1) + shoe(33, "#6B4226", -1)
    )
    trunk = (
        shape("M-48 128Q-60 80 -42 54Q0 34 42 54Q60 80 48 128Q0 138 -48 128Z", suit)
        + shape("M-28 48H18L14 132H-26Z", RED, 3)
        + "".join(star(x, y, 6, PAPER, 0, 5, 0.65) for x, y in [(-14, 98), (4, 108), (-14, 120)])
        + pearls(
            [(-24, 54), (14, 54), (-21, 62), (11, 62), (-16, 69), (6, 69), (-9, 73), (-1, 73)], GOLD
        )
        + disc(-5, 83, 7.5, GOLD, 2.4)
    )
    shades = (
        both(shape("M5 -2H38Q38 19 22 19Q6 19 5 -2Z", "#23252C", 3))
        + line("M-6 2H6", 4)
        + line("M-28 11L-21 3M16 11L23 3", 2.6, WHITE)
    )
    stubble = faint(0.18, shape("M-47 22Q0 12 47 22Q42 47 0 47Q-42 47 -47 22Z", INK, 0))
    thug = Person(
        back=shape("M-50 8L-54 -34L-46 -62Q0 -70 46 -62L54 -34L50 8Z", "#35302F"),
        skin=TAN,
        jaw=BROAD_FACE,
        front=fringe("M-49 2L-42 -12L-38 -32H38L42 -12L49 2", "#35302F", shine=False)
        + stubble
        + line("M36 20L42 34M34 28L43 24", 2.2, "#A8523C"),
    )
    bill = box(-20, -46, 40, 48, 3, PAPER, 3) + line(
        "M-8 -37L0 -27L8 -37M0 -27V-12M-8 -26H8M-8 -19H8", 3.2, RED
    )
    if hit:
        face = (
            both(SQUEEZED_EYE, line("M12 -14L30 -6", 5))
            + oval(0, 31, 11, 9, "#B23B3B", 3)
            + oval(-28, 25, 10, 8, "#EE7F74", 0)
        )
        arms = (
            tube("M-42 64L-72 72L-88 50", 21, suit)
            + disc(-91, 44, 13, TAN)
            + tube("M42 64L66 84L80 66", 21, suit)
            + disc(83, 60, 13, TAN)
        )
        upper = at(0, 124, at(0, -124, arms, trunk, head(replace(thug, face=face), -5)), turn=10)
        flying = at(-62, -52, shades, turn=-24, scale=0.8) + at(
            -92, 140, bill, turn=-28, scale=0.85
        )
        return figure(
            190,
            legs,
            upper,
            flying,
            star(-42, 20, 20, GOLD, 3, 8, 0.55),
            star(92, -44, 10),
            star(70, -70, 8),
        )
    face = at(0, -6, CROSS_BROWS) + shades + at(0, 2, GRITTED) + box(-3.5, 29, 7, 8, 1, GOLD, 0)
    reaching = (
        tube("M-42 64L-68 88L-92 72", 21, suit)
        + at(-98, 62, bill, turn=-8)
        + disc(-96, 69, 13, TAN)
    )
    on_hip = tube("M42 64L72 90L54 112", 21, suit) + disc(48, 115, 13, TAN)
    return figure(190, legs, reaching, trunk, on_hip, head(replace(thug, face=face), -7))


# ---- Mood faces, cards and placeholders ------------------------------------------------------


def mood(colour, *features):
    return picture(96, 96, at(48, 48, disc(0, 0, 43, colour, 5.5), *features))


def moods():
    eye = oval(15, -9, 5, 6.5, INK, 0)
    tear = shape("M12 -4H27V27Q20 34 12 34Z", "#6CC4EE", 0)
    return {
        "SuCai2/笑脸": mood(
            GOLD, both(eye, oval(28, 5, 6, 4, "#F59A5B", 0)), line("M-19 11Q0 33 19 11", 5.5)
        ),
        "SuCai2/哭脸": mood(
            GOLD,
            both(at(2, -2, tear), line("M11 -7Q21 -1 31 -7", 5), line("M10 -24L25 -18", 4)),
            shape("M-11 23Q-11 7 0 7Q11 7 11 23Q0 19 -11 23Z", "#B23B3B", 4),
        ),
        "SuCai2/生气": mood(
            "#F58B4C",
            at(0, 6, both(eye)),
            both(line("M7 -11L27 -21", 6)),
            line("M-16 25Q0 8 16 25", 5.5),
        ),
    }


def card(colour, opacity, ornament):
    return picture(600, 180, box(2, 2, 596, 176, 20, colour), faint(opacity, ornament))


def cards():
    bubbles = (
        disc(540, 124, 36, WHITE, 0) + disc(484, 150, 14, WHITE, 0) + disc(574, 72, 10, WHITE, 0)
    )
    gem = shape("M500 88H556L578 114L528 166L478 114Z", WHITE, 0) + sparkle(462, 148, 14, WHITE, 0)
    coronet = shape("M482 160L472 98L504 120L526 82L548 120L580 98L570 160Z", WHITE, 0) + sparkle(
        448, 140, 14, WHITE, 0
    )
    return {
        "GongsiSuCai/员工说明B级": card("#4E86A8", 0.08, bubbles),
        "GongsiSuCai/员工说明": card("#7354B0", 0.1, gem),
        "GongsiSuCai/员工说明S级": card("#F6D46B", 0.32, coronet),
    }


def hiring_marks():
    """Overlays for a candidate's portrait: a green "available" dot, or the stamp 已聘 (hired)."""
    yi = "M-37 -14H-12V-1H-35M-35 -7V11Q-35 15 -30 15H-13Q-8 15 -8 8"
    pin = (
        "M0 -15H16M3 -15V9M13 -15V18M3 -7H13M3 1H13M-1 10L13 7"
        "M21 -14H37V-3H21ZM21 -8.5H37M29 -19V-3M18 2H41M25 2L23 8H37Q37 18 30 18"
    )
    stamp = box(-52, -29, 104, 58, 11, PAPER, 0) + line(
        "M-42 -28H42Q51 -28 51 -19V19Q51 28 42 28H-42Q-51 28 -51 19V-19Q-51 -28 -42 -28Z",
        5,
        "#E22D14",
    )
    lettering = line(yi, 4.4, "#E22D14") + line(pin, 3, "#E22D14")
    return {
        "GongsiSuCai/没有被招聘背景": picture(
            200, 200, disc(178, 178, 11, GREEN, 3.5), disc(175, 175, 3, lighter(GREEN), 0)
        ),
        "GongsiSuCai/已招聘背景": picture(
            200,
            200,
            faint(0.3, box(0, 0, 200, 200, 16, INK, 0)),
            at(136, 160, stamp, lettering, turn=-10),
        ),
    }


def plus(x, y, r):
    return disc(x, y, r, ORANGE) + line(
        f"M{x - r / 2:g} {y}h{r}M{x} {y - r / 2:g}v{r}", r / 3.5, WHITE
    )


def placeholders():
    shade = "#CDB48E"
    body = shape("M-56 112C-56 66 -36 50 0 48C36 50 56 66 56 112Z", shade)
    skull = both(disc(50, 10, 8.5, shade)) + shape(
        "M-52 0C-66 -86 66 -86 52 0C48 34 26 46 0 46C-26 46 -48 34 -52 0Z", shade
    )
    query = line("M-15 -22C-14 -42 18 -42 16 -21C15 -10 0 -10 0 4", 9, PAPER) + disc(
        0, 22, 6, PAPER, 0
    )
    hard_hat = (
        shape("M-54 -22C-54 -86 54 -86 54 -22Z", CARD)
        + box(-9, -74, 18, 40, 6, CARD, 3)
        + box(-63, -28, 126, 12, 6, CARD)
    )
    dashes = "".join(
        at(60, 60, line("M-8 -53.4Q0 -54.6 8 -53.4", 4, WOOD), turn=a) for a in range(0, 360, 30)
    )
    return {
        "GongsiSuCai/员工添加": picture(120, 120, disc(60, 60, 54, CARD, 0), dashes, plus(60, 60, 27)),
        "Sucai6/选择员工图": picture(200, 200, at(100, 94, body, skull, query), plus(164, 166, 23)),
        "Sucai6/选择员工背景": picture(
            200,
            200,
            at(100, 94, body, tie(CARD), skull, hard_hat, at(0, 19, query, scale=0.62)),
            plus(164, 166, 23),
        ),
    }


# ---- The files -------------------------------------------------------------------------------

# Each employee: the names of the portrait (in Juese/) and the head (in Juese/角色大头/), then the
# centre height and radius of the smallest circle that holds the head.
STAFF = [
    (ming_yue, "B级角色/B级男1", "B级男大头1", -14, 66),
    (qing_feng, "B级角色/B级男2", "B级男大头2", -27, 75),
    (mu_yang, "B级角色/B级男3", "B级男大头3", -22, 71),
    (yu_xuan, "B级角色/B级男4", "B级男大头4", -12, 66),
    (feng_hua, "B级角色/B级男5", "B级男大头5", -29, 78),
    (zi_meng, "B级角色/B级女1", "B级女大头1", 5, 74),
    (yu_lin, "B级角色/B级女2", "B级女大头2", 3, 71),
    (rui_xue, "B级角色/B级女3", "B级女大头3", -8, 81),
    (mo_yu, "B级角色/B级女4", "B级女大头4", -9, 89),
    (yao_lin, "B级角色/B级女5", "B级女大头5", 14, 83),
    (qi_hua, "A级员工2", "A级女大头2", -1, 80),
    (yu_qing, "A级女3", "A级女大头3", -17, 77),
    (ya_xin, "A级女4", "A级女大头4", -12, 69),
    (qin_rui, "A级男1", "A级男大头1", -11, 65),
    (huan_yao, "A级男2", "A级男大头2", -19, 72),
    (zi_shuang, "A级男3", "A级男大头3", -1, 72),
    (he_qichuan, "男老板_S", "S级男大头1", -9, 71),
    (yun_qiyan, "男服务员1", "S级男大头2", -15, 71),
    (gu_xinghe, "A级员工1", "S级女大头1", 3, 90),
    (qing_helu, "n老板", "S级女大头3", 8, 82),
    (ji_chuqing, "S级女1", "S级女大头2", -1, 88),
    (gugu_otter, "咕咕獭", "咕咕獭大头", -6, 74),
    (jiu_ling, "九苓", "九苓大头", -15, 89),
    (tang_xi, "棠汐", "棠汐大头", -7, 85),
    (zhi_lan, "芷岚", "芷岚大头", 4, 89),
    (yan_zhou, "砚舟", "砚舟大头", -4, 84),
]


def pictures():
    """Every picture by its resource path."""
    drawn = {
        "Juese/主角": portrait(developer()),
        "Juese/主角大头": head_picture(developer(), -7, 64),
        "Juese/黑客": portrait(hacker()),
        "Juese/医生": portrait(doctor()),
        "Juese/代理商": portrait(agent()),
        "Juese/银行职员": portrait(bank_clerk()),
        "Juese/催债人": debt_collector(hit=False),
        "Juese/催债人挨打": debt_collector(hit=True),
        "Ditu/健身动画1": lifting(raised=False),
        "Ditu/健身动画2": lifting(raised=True),
        "Ditu/拳击1": boxing(punching=True),
        "Ditu/拳击2": boxing(punching=False),
    }
    for draw, portrait_name, head_name, centre, radius in STAFF:
        drawn[f"Juese/{portrait_name}"] = portrait(draw())
        drawn[f"Juese/角色大头/{head_name}"] = head_picture(draw(), centre, radius)
    for number, (colour, mascot) in enumerate(players(), start=1):
        drawn[f"Juese/玩家{number}"] = avatar(colour, mascot)
    return drawn | moods() | cards() | hiring_marks() | placeholders()


def main():
    for name, svg in pictures().items():
        path = ASSETS / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(svg, encoding="utf-8")


if __name__ == "__main__":
    main()
