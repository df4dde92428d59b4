"""The game's own advert and its window icon."""

from .home_icons import icon
from .pen import *
from .props import LAUGH, arm, developer, framed, ground, head
from .trade_icons import gamepad


def house_advert():
    rays = (turn(angle, 300, 290, path("M300 290L268 14Q300 8 332 14Z", LEMON))
            for angle in range(0, 360, 30))
    spots = ((60, 60), (150, 44), (452, 40), (548, 70), (40, 250), (562, 262), (196, 150),
             (410, 146))
    confetti = (turn(50 * i, x, y, rect(x - 9, y - 5, 18, 10, (PINK, BLUE, GREEN, WHITE)[i % 4], 2))
                for i, (x, y) in enumerate(spots))
    coins = (rect(462, 448 - 15 * i, 62, 15, GOLD, 6) for i in range(4))
    return framed(600, 600, "#FBD467", flat(*rays), thin(3, *confetti),
                  developer(300, 256, 1.6, head(LAUGH), arm((-64, 54), (-86, 18)),
                            arm((64, 54), (86, 18)), legs=()),
                  turn(-24, 140, 240, gamepad(138, 258, 2, WHITE, 5)),
                  turn(12, 446, 220, icon("trophy", 448, 212, 140, 5)),
                  icon("inspiration", 300, 80, 112, 5),
                  thin(4.5, star(104, 130, 32, ORANGE), heart(514, 122, 54, PINK, 4.5),
                       coin(520, 340, 28),
                       heart(78, 334, 44, RED, 4.5), sparkle(226, 70, 18, WHITE),
                       sparkle(376, 70, 18, WHITE)),
                  thin(5, ground(600, 600, 490, BROWN), rect(3, 462, 594, 30, TAN, 0),
                       rect(204, 368, 192, 92, SILVER, 12), rect(184, 452, 232, 13, STEEL, 6)),
                  heart(300, 412, 40, PINK, 4), icon("works", 112, 414, 110, 4.5), *coins,
                  thin(4.5, *(star(300 + 84 * i, 546, 32, GOLD) for i in range(-2, 3))))


def window_icon():
    return picture(256, 256, rect(8, 8, 240, 240, ORANGE, 52),
                   path("M38 104L128 40L218 104V222H38Z", PAPER),
                   path("M128 20L236 96L222 116L128 52L34 116L20 96Z", RED),
                   place(128, 144, 1.02, head(), outline=6), gamepad(128, 212, 1.5, WHITE, 6),
                   outline=8)


def pictures():
    yield "Advert/house", house_advert()
    yield "Icon/app", window_icon()
