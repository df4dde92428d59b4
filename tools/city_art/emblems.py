"""The two engines and the three grades of factory order."""

from .pen import *
from .trade_icons import crown, gamepad, globe


def single_player_engine():
    return [cog(80, 72, 66, STEEL, 10), circle(80, 72, 38, SKY),
            flat(path("M52 90L71 58L85 78L94 68L109 90Q80 122 52 90Z", GREEN),
                 circle(97, 53, 7, GOLD)),
            circle(80, 72, 38, "none"), gamepad(80, 122, 1.7, WHITE, 4)]


def online_engine():
    screens = (rect(x - 18, y - 13, 36, 27, WHITE, 5) + flat(rect(x - 12, y - 7, 24, 15, colour, 2))
               for x, y, colour in ((80, 19, ORANGE), (24, 132, PINK), (136, 132, GREEN)))
    return [cog(80, 88, 62, LILAC, 10), tube("M80 88V24M80 88L26 130M80 88L134 130", LEMON, 5),
            globe(80, 88, 35), *screens]


def letter(d):
    return tube(d, WHITE, 7, 3.5)


def grade_b():
    return [circle(60, 60, 44, BLUE), line("M60 25A35 35 0 0 0 60 95A35 35 0 0 0 60 25", CYAN, 3),
            letter("M48 59H62C80 59 80 81 62 81H48V39H60C77 39 77 59 60 59")]


def grade_a():
    shield = "M60 10Q78 22 98 22C101 64 88 90 60 106C32 90 19 64 22 22Q42 22 60 10Z"
    return [mirrored(60, path("M42 80L6 84L15 95L10 107L52 101Z", PINK)), path(shield, SILVER),
            place(12, 11, 0.8, path(shield, PURPLE), outline=2.5),
            letter("M46 73L60 35L74 73M51 63H69"), thin(3, star(60, 102, 14, GOLD))]


def grade_s():
    wing = path("M38 54Q16 48 4 32Q1 50 12 58L4 58Q7 73 20 76L13 79Q22 92 42 88Z", LEMON)
    return [mirrored(60, path("M42 90L30 115L44 111L52 117L60 96Z", RED), thin(3.5, wing)),
            star(60, 68, 41, GOLD, 14, 0.86), thin(3, circle(60, 68, 29, RED)), crown(60, 20, 1.15),
            letter("M70 56C64 46 49 50 50 59C51 69 70 65 70 77C70 87 54 89 49 79"),
            thin(2.2, sparkle(20, 16, 9, WHITE), sparkle(101, 15, 9, WHITE))]


def pictures():
    for number, engine in enumerate((single_player_engine, online_engine), 1):
        yield f"SuCai5/引擎{number}", picture(160, 160, *engine())
    for name, grade in (("B", grade_b), ("A", grade_a), ("S", grade_s)):
        yield f"Sucai6/{name}级", picture(120, 120, *grade())
