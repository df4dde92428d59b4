"""The palette and the flat, ink-outlined shapes. Every function returns SVG text."""

import math

INK = "#3D2411"
WHITE = "#FFFFFF"
PAPER = "#FFF6E2"
CARD = "#F6E3BE"
WOOD = "#8C6C55"
TAN = "#E3AE6E"
BROWN = "#B97C45"
GOLD = "#F7C843"
AMBER = "#DE9F26"
LEMON = "#FFE98A"
ORANGE = "#F2913D"
BRICK = "#D9714A"
RED = "#E8503A"
PINK = "#F2707D"
ROSE = "#F9B4B8"
PURPLE = "#7E5BC8"
LILAC = "#B59BE0"
NAVY = "#41577F"
BLUE = "#4398BE"
CYAN = "#7FD0EA"
SKY = "#BFE6F7"
GREEN = "#4FA862"
MINT = "#7CC6A2"
LIME = "#A9DB8C"
SILVER = "#DDE4EE"
STEEL = "#AEBBD0"
SLATE = "#6F7C94"
SCREEN = "#22323F"
SKIN = "#FFDCBA"
HAIR = "#5B3A29"


def _element(tag, **attributes):
    def text(value):
        return value if isinstance(value, str) else f"{round(value, 2):g}"

    pairs = (f'{key.replace("_", "-")}="{text(value)}"'
             for key, value in attributes.items() if value is not None)
    return f'<{tag} {" ".join(pairs)}/>\n'


def path(d, fill):
    return _element("path", d=d, fill=fill)


def rect(x, y, width, height, fill, radius=3):
    return _element("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill)


def circle(x, y, radius, fill):
    return _element("circle", cx=x, cy=y, r=radius, fill=fill)


def oval(x, y, rx, ry, fill):
    return _element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill)


def dot(x, y, radius, fill=INK):
    """A disc without an outline."""
    return _element("circle", cx=x, cy=y, r=radius, fill=fill, stroke="none")


def line(d, colour=None, width=None):
    """A stroke; by default like the outlines around it."""
    return _element("path", d=d, fill="none", stroke=colour, stroke_width=width)


def tube(d, colour, width, edge=3.2):
    """A coloured stroke with an outline: a handle, a cable, an arm."""
    return line(d, INK, width + 2 * edge) + line(d, colour, width)


def _group(attributes, parts):
    return f'<g {attributes}>\n{"".join(parts)}</g>\n'


def flat(*parts):
    """Shapes without outlines."""
    return _group('stroke="none"', parts)


def thin(width, *parts):
    """Shapes with outlines of another width."""
    return _group(f'stroke-width="{width:g}"', parts)


def faint(opacity, *parts):
    return _group(f'stroke="none" opacity="{opacity:g}"', parts)


def turn(degrees, x, y, *parts):
    return _group(f'transform="rotate({degrees:g} {x:g} {y:g})"', parts)


def mirrored(axis, *parts):
    """The shapes and their mirror image about a vertical line."""
    return "".join(parts) + _group(f'transform="translate({2 * axis:g} 0) scale(-1 1)"', parts)


def place(x, y, scale, *parts, outline=3.5):
    """Moves and scales shapes; their outlines come out `outline` wide whatever the scale."""
    return _group(f'transform="translate({x:g} {y:g}) scale({scale:g})" '
                  f'stroke-width="{outline / scale:.2f}"', parts)


def _ring(x, y, corners, fill):
    """A polygon from (turns clockwise from the top, radius) pairs."""
    points = (f"{x + r * math.sin(t * math.tau):.1f} {y - r * math.cos(t * math.tau):.1f}"
              for t, r in corners)
    return path("M" + "L".join(points) + "Z", fill)


def star(x, y, radius, fill, points=5, inner=0.5):
    return _ring(x, y, [(i / points / 2, radius * (inner if i % 2 else 1))
                        for i in range(points * 2)], fill)


def cog(x, y, radius, fill, teeth=8):
    tooth = ((-0.29, 0.74), (-0.18, 1), (0.18, 1), (0.29, 0.74))
    return _ring(x, y, [((i + step) / teeth, radius * reach)
                        for i in range(teeth) for step, reach in tooth], fill)


def sparkle(x, y, radius, fill=LEMON):
    return star(x, y, radius, fill, points=4, inner=0.42)


def heart(x, y, size, fill=PINK, outline=3):
    shape = path("M0 24C-34 2-28-22-13-22Q-4-22 0-13Q4-22 13-22C28-22 34 2 0 24Z", fill)
    return place(x, y, size / 52, shape, outline=outline)


def yuan(x, y, size, colour=INK):
    """The ¥ sign, `size` high."""
    sign = line("M-7-11L0-1L7-11M0-1V11M-7 0H7M-7 5.5H7", colour, 3.2)
    return place(x, y, size / 22, sign)


def coin(x, y, radius):
    return circle(x, y, radius, GOLD) + yuan(x, y, radius)


def picture(width, height, *parts, outline=4):
    """A whole SVG file."""
    body = _group(f'stroke="{INK}" stroke-width="{outline:g}" stroke-linecap="round" '
                  'stroke-linejoin="round"', parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')
