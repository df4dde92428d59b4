"""The developer, and the greenery and frames that the larger pictures share."""

from .pen import *

CORNER = 24

SMILE = line("M-8 29Q0 37 8 29")
LAUGH = path("M-10 27H10Q9 40 0 40Q-9 40-10 27Z", RED)
GASP = oval(0, 33, 5, 5.5, RED)
EFFORT = rect(-11, 28, 22, 9, WHITE, 4)

# Each leg is its knee and its ankle.
STANDING = (((-15, 132), (-15, 152)), ((15, 132), (15, 152)))
WALKING = (((-20, 132), (-36, 148)), ((26, 130), (29, 152)))


def head(mouth=SMILE, gaze=0, hat=""):
    """The developer's head, about 120 wide, centred on the origin."""
    return "".join([
        mirrored(0, circle(50, 10, 8.5, SKIN)),
        path("M-49-6C-49-62 49-62 49-6C49 30 28 46 0 46C-28 46-49 30-49-6Z", SKIN),
        path("M-50 3C-70-36-44-66 0-66C44-66 70-36 50 3Q28-22 4-25Q-14-12-30-23Q-44-14-50 3Z",
             HAIR),
        line("M-38-38Q-30-50-17-53", "#8F796D"),
        mirrored(0, flat(oval(31, 24, 7, 4.5, ROSE)), thin(3.4, circle(20, 8, 14.5, "none"))),
        *(flat(oval(x + gaze, 8, 5, 6, INK)) + dot(x + gaze + 1.5, 5.5, 1.7, WHITE)
          for x in (-20, 20)),
        line("M-5 6Q0 3 5 6", INK, 3.4), thin(3.4, mouth), hat])


def arm(elbow, hand):
    """A sleeve from the shoulder nearer to the elbow, and its hand."""
    shoulder = 27 if elbow[0] > 0 else -27
    seam = flat(oval(0.7 * shoulder, 62, 10.5, 13, MINT))  # Joins the sleeve to the shirt.
    return (tube(f"M{shoulder} 60L{elbow[0]} {elbow[1]}L{hand[0]} {hand[1]}", MINT, 15, 4.3)
            + seam + circle(*hand, 10, SKIN))


def leg(hip, knee, ankle):
    x, y = ankle
    return (tube(f"M{hip} 110L{knee[0]} {knee[1]}L{x} {y}", NAVY, 18, 4.3)
            + path(f"M{x - 15} {y + 14}q0-15 16-15t17 15Z", WHITE))


def developer(x, y, scale, face, *in_front, legs=STANDING):
    """The developer with his head centred on a point; arms and what he holds go in front."""
    body = path("M-33 112V66Q-33 42 0 42Q33 42 33 66V112Z", MINT)
    trousers = (leg(hip, *joints) for hip, joints in zip((-15, 15), legs))
    return place(x, y, scale, *trousers, body, face, *in_front, outline=max(3.6, 4 * scale))


def tree(x, y, scale=1, leaves=GREEN):
    """A round tree standing on a point."""
    return place(x, y, scale, rect(-5, -24, 10, 24, BROWN, 2),
                 path("M-14-18C-34-18-33-42-20-45C-20-68 20-68 20-45C33-42 34-18 14-18Z", leaves),
                 line("M-11-45Q-9-53-1-54", LIME if leaves == GREEN else WHITE, 3.5))


def pine(x, y, scale=1):
    return place(x, y, scale, rect(-4, -12, 8, 12, BROWN, 1),
                 path("M0-58L16-33H10L22-11H-22L-10-33H-16Z", "#3F9468"))


def bush(x, y, scale=1):
    return place(x, y, scale,
                 path("M-18 0C-28-8-18-21-10-16C-6-28 10-27 12-16C24-19 27-4 18 0Z", GREEN),
                 dot(-7, -8, 2.3, ROSE), dot(7, -12, 2.3, LEMON), outline=3)


def flower(x, y, colour):
    return flat(star(x, y, 7, colour, 6, 0.7), circle(x, y, 2.5, AMBER))


def cloud(x, y, scale=1):
    return place(x, y, scale, flat(rect(-42, -6, 84, 22, WHITE, 11), circle(-13, -7, 17, WHITE),
                                   circle(13, -3, 14, WHITE)))


def framed(width, height, backdrop, *parts):
    """A picture with round corners and an ink border. Its parts must keep out of the corners."""
    return picture(width, height, flat(rect(3, 3, width - 6, height - 6, backdrop, CORNER)), *parts,
                   thin(6, rect(3, 3, width - 6, height - 6, "none", CORNER)))


def ground(width, height, top, fill):
    """The floor of a framed picture, following its lower corners."""
    arc = f"a{CORNER} {CORNER} 0 0 1"
    return path(f"M3 {top}H{width - 3}V{height - 3 - CORNER}{arc} {-CORNER} {CORNER}"
                f"H{3 + CORNER}{arc} {-CORNER} {-CORNER}Z", fill)
