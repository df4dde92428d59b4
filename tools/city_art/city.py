"""The city map, and the seven buildings that the game stands on its plots."""

from .home_icons import icon
from .pen import *
from .props import bush, flower, framed, pine, tree
from .trade_icons import BUSINESS

GRASS = "#B9DF96"
ROAD = "#9A9AA6"

# Top-left corners of the buildings round the square; the bank stands on the square itself.
PLOTS = ((30, 30), (430, 30), (30, 350), (430, 350), (70, 640), (390, 640))


def windows(xs, ys, width, height, fill=CYAN):
    return thin(3, *(rect(x, y, width, height, fill, 2) for x in xs for y in ys))


def double_door(x, y, width, height, fill=CYAN):
    return thin(3.5, rect(x, y, width, height, fill, 2), line(f"M{x + width / 2:g} {y}v{height}"))


def gym():
    return [path("M14 84C22 18 158 18 166 84Z", BLUE),
            line("M46 80Q50 56 62 44M134 80Q130 56 118 44", CYAN), rect(14, 84, 152, 68, PAPER),
            flat(rect(16, 136, 148, 14, ORANGE, 0)), rect(7, 78, 166, 13, WHITE, 6),
            windows((24, 124), (102,), 32, 24), double_door(69, 106, 42, 46),
            circle(90, 44, 35, GOLD), place(61, 15, 0.9, *BUSINESS["gym"], outline=3.2)]


def hospital():
    return [rect(8, 68, 164, 84, SKY), rect(4, 62, 172, 10, BLUE), rect(48, 30, 84, 122, WHITE),
            rect(44, 26, 92, 10, BLUE), windows((19, 143), (84, 116), 18, 20, WHITE),
            windows((58, 82, 106), (72,), 16, 20), double_door(69, 116, 42, 36),
            rect(60, 106, 60, 10, GREEN), icon("health", 90, 33, 64)]


def bank():
    columns = (rect(x, 70, 15, 64, WHITE, 0) for x in (24, 50, 115, 141))
    return [rect(22, 64, 136, 72, TAN, 0), path("M74 134V100A16 16 0 0 1 106 100V134Z", NAVY),
            line("M90 86V134", INK, 3), *columns, path("M10 58L90 7L170 58Z", PAPER),
            rect(10, 57, 160, 14, GOLD), thin(3, coin(90, 37, 15)),
            rect(14, 131, 152, 11, SILVER, 2), rect(5, 142, 170, 11, STEEL, 2)]


def building_site():
    return [rect(28, 22, 18, 128, GOLD, 1),
            line("M28 42L46 58L28 74L46 90L28 106L46 122L28 138", INK, 2.5),
            line("M10 22L37 6L130 22M140 32V50", INK, 3), rect(6, 21, 164, 12, GOLD, 2),
            rect(24, 30, 28, 20, ORANGE), flat(rect(37, 35, 11, 9, SKY, 2)),
            line("M122 62L140 48L158 62", INK, 2.5), rect(114, 61, 52, 10, RED, 1),
            path("M62 152V72H100V88H124V102H168V152Z", BRICK),
            line("M64 88H100M64 104H122M64 120H166M64 136H166M82 74V88M94 88V104M146 104V120", CARD,
                 2),
            windows((74,), (98,), 20, 22, SKY), windows((112,), (116,), 22, 36, WOOD),
            line("M14 138V153M68 138V153"), rect(6, 126, 70, 15, WHITE, 2),
            flat(*(path(f"M{x} 139l7-11h9l-7 11Z", RED) for x in (11, 32, 53))),
            thin(3, path("M149 151L159 123L169 151Z", ORANGE), line("M144 152H174", INK, 4))]


def park():
    return [oval(90, 128, 85, 26, "#8CCB78"), tree(42, 122, 1.35), tree(148, 116, 1.05, ROSE),
            rect(72, 72, 7, 50, RED, 0), rect(117, 72, 7, 50, RED, 0), line("M79 106H117", RED),
            rect(64, 119, 68, 9, SILVER, 2),
            path("M54 62Q84 62 98 30Q112 62 142 62Q138 77 124 77H72Q58 77 54 62Z", BLUE),
            thin(3, circle(98, 27, 5, GOLD), oval(112, 141, 27, 7, CYAN)),
            line("M30 138V146M62 138V146"),
            thin(3, rect(25, 122, 42, 9, TAN, 2), rect(22, 132, 48, 7, TAN, 2)),
            flower(154, 130, WHITE), icon("inspiration", 140, 25, 44, 3)]


def food_stall():
    stripes = (path(f"M{34 + 22.4 * i:g} 14h22.4L{43.6 + 31.2 * i:g} 48a15.6 12 0 0 1-31.2 0Z",
                    WHITE if i % 2 else RED) for i in range(5))
    steamers = (rect(42, y, 36, 10, TAN) for y in (92, 82))
    return [rect(27, 50, 7, 54, BROWN, 0), rect(146, 50, 7, 54, BROWN, 0), *stripes,
            thin(3, *steamers, path("M44 82Q60 68 76 82Z", CARD)), icon("satiety", 113, 85, 44, 3),
            rect(26, 108, 128, 34, ORANGE), line("M48 120H132", LEMON),
            rect(18, 101, 144, 10, CARD),
            *(circle(x, 141, 13, SLATE) + dot(x, 141, 4.5, SILVER) for x in (52, 128)),
            mirrored(90, line("M14 54V90", INK, 2.5), thin(3, oval(14, 74, 10, 11, RED)),
                     line("M14 68V80", GOLD, 2.5))]


def charity():
    return [rect(126, 22, 16, 36, BRICK, 2), path("M28 70L90 22L152 70V152H28Z", PAPER),
            path("M90 8L172 70L162 83L90 30L18 83L8 70Z", PINK), heart(90, 72, 46, RED, 3.5),
            path("M73 152V122A17 17 0 0 1 107 122V152Z", BROWN), dot(99, 131, 2.5, GOLD),
            windows((39, 119), (96,), 22, 24), bush(30, 153), icon("gift", 152, 135, 44, 3)]


def cottage(x, y, roof):
    return place(x, y, 1, rect(-20, -26, 40, 26, PAPER, 1), path("M-26-24L-16-42H16L26-24Z", roof),
                 flat(rect(-13, -17, 9, 15, BROWN, 1), rect(3, -18, 10, 9, CYAN, 1)), outline=3)


def car(x, y, heading, colour):
    return turn(heading, x, y, thin(3, rect(x - 19, y - 10, 38, 20, colour, 7)),
                thin(2, rect(x - 11, y - 6, 21, 12, SKY, 3), rect(x - 6, y - 6, 10, 12, colour, 0)))


def river():
    course = "M-20 600C80 570 160 612 320 594S540 574 660 604"
    ripples = "".join(f"M{x} {y}q6-5 12 0t12 0"
                      for x, y in ((36, 592), (216, 602), (392, 588), (580, 596)))
    boat = thin(3, path("M478 586H526L517 599H487Z", BRICK), path("M501 584V556L521 580Z", WHITE))
    ducks = (thin(2.2, oval(x, 598, 8, 5.5, LEMON), circle(x + 6, 591, 4.5, LEMON))
             for x in (118, 142))
    return "".join([tube(course, CYAN, 46, 3.5), line(ripples, WHITE, 3), boat, *ducks])


def roads():
    streets = "M320-10V890M-10 290H650"
    dashes = ("".join(f"M320 {y}v16" for y in (*range(18, 130, 36), *range(462, 870, 36)))
              + "".join(f"M{x} 290h16" for x in (*range(16, 160, 36), *range(500, 630, 36))))
    crossing = flat(*(rect(299 + 11.5 * i, 144, 7, 20, WHITE, 1) for i in range(4)))
    return "".join([tube(streets, CARD, 68, 3), line(streets, ROAD, 54), line(dashes, WHITE, 3.5),
                    *(turn(angle, 320, 290, crossing) for angle in (0, 90, 180, 270)),
                    thin(3, circle(320, 290, 118, CARD)),
                    line("M320 186A104 104 0 0 0 320 394A104 104 0 0 0 320 186", TAN, 3),
                    mirrored(320, thin(3, rect(281, 556, 12, 78, BRICK, 4),
                                       *(circle(287, y, 7, PAPER) for y in (558, 595, 632))))])


def city_map():
    plots = (flat(rect(x - 6, y + 6, 192, 168, "#CDEAAE", 26))
             + thin(3, rect(x - 6, y + 124, 192, 56, CARD, 20)) for x, y in PLOTS)
    trees = ((250, 150, 0.8), (390, 76, 0.8), (246, 470, 0.85), (34, 716, 0.8), (606, 806, 0.8))
    pines = ((392, 156), (394, 548), (606, 712), (34, 800))
    flowers = ((22, 238), (618, 238), (228, 100), (410, 96), (264, 558), (404, 410), (228, 408),
               (60, 856), (258, 856), (586, 850), (374, 858), (22, 342), (616, 342), (268, 690))
    return framed(640, 880, GRASS, *plots, river(), roads(),
                  cottage(250, 68, RED), cottage(392, 470, BLUE), cottage(248, 536, ORANGE),
                  *(tree(*spot) for spot in trees), *(pine(x, y, 0.9) for x, y in pines),
                  *(flower(x, y, (WHITE, ROSE, LEMON)[i % 3]) for i, (x, y) in enumerate(flowers)),
                  car(92, 304, 0, RED), car(556, 276, 180, GOLD), car(306, 72, 90, BLUE),
                  car(334, 500, 270, WHITE), car(306, 756, 90, PINK))


BUILDINGS = {"体育馆": gym, "医院": hospital, "银行": bank, "打工": building_site, "公园": park,
             "小吃摊": food_stall, "慈善": charity}


def pictures():
    yield "Ditu/城市", city_map()
    for name, building in BUILDINGS.items():
        yield f"Ditu/{name}", picture(180, 160, *building())
