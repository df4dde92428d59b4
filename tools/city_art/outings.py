"""The developer on his four outings and at his four side jobs."""

from .home_icons import icon
from .pen import *
from .props import (EFFORT, GASP, LAUGH, WALKING, arm, bush, cloud, developer, flower, framed,
                    ground, head, pine, tree)
from .trade_icons import COMMON, gamepad, note

WIDTH, HEIGHT = 560, 320
FLOORBOARDS = "#C99762"


def scene(backdrop, *parts):
    return framed(WIDTH, HEIGHT, backdrop, *parts)


def floor(top, fill):
    return ground(WIDTH, HEIGHT, top, fill)


def wallpaper(colour):
    return flat(*(rect(x, 3, 24, 250, colour, 0) for x in range(36, 520, 52)))


def skyline(base, colour):
    heights = (70, 112, 84, 136, 96, 66, 122, 90, 108)
    blocks = (rect(3 + 62 * i, base - h, 58, h, colour, 2) for i, h in enumerate(heights))
    lights = (rect(14 + 62 * i + dx, base - h + dy, 12, 10, SKY, 1)
              for i, h in enumerate(heights) for dx in (0, 24) for dy in range(12, h - 16, 24))
    return flat(*blocks, *lights)


def landscape(x, y, width, height):
    """A little painting of mountains under the sun."""
    def at(u, v):
        return f"{x + u * width:g} {y + v * height:g}"

    return flat(rect(x, y, width, height, SKY, 0),
                circle(x + 0.78 * width, y + 0.26 * height, 0.13 * height, GOLD),
                path(f"M{at(0.35, 1)}L{at(0.7, 0.5)}L{at(1, 0.85)}L{at(1, 1)}Z", MINT),
                path(f"M{at(0, 1)}L{at(0, 0.8)}L{at(0.3, 0.3)}L{at(0.7, 1)}Z", GREEN))


def mug(x, y):
    return (tube(f"M{x + 24} {y + 8}q14 6 0 14", WHITE, 3, 3) + rect(x, y, 26, 30, WHITE, 5)
            + line(f"M{x + 9} {y - 8}q-5-6 0-11M{x + 19} {y - 8}q-5-6 0-11", WHITE, 3))


def potted_plant(x, y):
    return place(x, y, 1, path("M0-36Q-34-56-24-96Q0-76 0-36Z", GREEN),
                 path("M0-36Q0-74 26-88Q32-52 0-36Z", GREEN), path("M-20-38H20L15 0H-15Z", BRICK),
                 outline=4)


def playing_games():
    game = [flat(rect(322, 76, 196, 116, NAVY, 4), circle(490, 168, 18, LILAC),
                 *(sparkle(x, y, 5, WHITE)
                   for x, y in ((340, 94), (420, 176), (500, 92), (388, 100)))),
            thin(2.5, path("M356 132L336 139L356 146Z", ORANGE),
                 path("M352 120L380 139L352 158Z", RED),
                 path("M356 129Q386 126 402 139Q386 152 356 149Z", WHITE),
                 circle(380, 139, 4, CYAN),
                 path("M458 116A13 13 0 0 1 484 116Z", CYAN), oval(471, 120, 24, 7, LIME)),
            line("M412 136l10-2M432 131l10-2", LEMON)]
    return scene("#F3DDB4", wallpaper("#EDD0A0"), floor(246, FLOORBOARDS),
                 oval(270, 288, 210, 21, "#E98D7E"),
                 rect(46, 136, 208, 104, BLUE, 26), rect(44, 214, 212, 56, "#63B0D0", 12),
                 rect(26, 188, 38, 86, BLUE, 16), rect(236, 188, 38, 86, BLUE, 16),
                 rect(406, 198, 28, 18, SLATE, 0), rect(312, 66, 216, 136, SCREEN, 10), *game,
                 rect(318, 214, 204, 54, TAN, 5), rect(338, 230, 80, 24, LILAC, 5),
                 line("M350 242H382"),
                 dot(404, 242, 4, LEMON), line("M438 216V266M468 240H492"),
                 developer(150, 120, 0.92, head(LAUGH, 4), arm((-44, 88), (-28, 96)),
                           arm((44, 88), (28, 96)),
                           gamepad(0, 90, 1.05, WHITE), mirrored(0, circle(31, 94, 9, SKIN))),
                 thin(3, sparkle(240, 70, 15), sparkle(60, 84, 11), sparkle(270, 106, 8)))


def walking():
    return scene(SKY, circle(486, 58, 28, LEMON), cloud(150, 52), cloud(388, 78, 0.8),
                 flat(path("M3 210V160Q110 96 250 180Q420 110 557 168V210Z", "#9CD3AE")),
                 floor(200, LIME), path("M3 246Q280 222 557 246V290Q280 300 3 290Z", CARD),
                 pine(150, 216, 1.4), tree(70, 228, 2.1), tree(498, 226, 1.7, ROSE),
                 bush(190, 224, 1.1),
                 line("M374 196V230M436 196V230", INK, 6), rect(364, 182, 82, 18, TAN),
                 rect(358, 204, 94, 11, TAN),
                 *(flower(x, 305, colour)
                   for x, colour in ((70, WHITE), (150, ROSE), (400, LEMON), (480, WHITE))),
                 line("M226 40q8-8 14 2q6-10 14-2M300 28q6-6 11 2q5-8 11-2", INK, 3),
                 developer(276, 128, 0.9, head(gaze=3), arm((-46, 80), (-54, 100)),
                           arm((44, 84), (64, 74)),
                           legs=WALKING), note(362, 132, 0.5, ORANGE))


def gallery():
    lamps = (faint(0.35, path(f"M{x - 10} 26H{x + 10}L{x + 74} 200H{x - 74}Z", WHITE))
             + path(f"M{x - 14} 28L{x - 7} 4H{x + 7}L{x + 14} 28Z", GOLD) for x in (92, 360))
    posts = (rect(x - 4, 232, 8, 52, GOLD, 0) + circle(x, 228, 8, GOLD)
             + rect(x - 15, 281, 30, 9, GOLD, 4) for x in (290, 440))
    return scene("#D9A5A0", *lamps, floor(240, CARD), rect(3, 226, 554, 14, WHITE, 0),
                 rect(266, 52, 188, 134, GOLD, 4), landscape(280, 66, 160, 106),
                 rect(280, 66, 160, 106, "none", 0),
                 thin(2.5, rect(342, 196, 36, 13, WHITE, 2)), rect(42, 62, 96, 116, BROWN, 4),
                 rect(53, 73, 74, 94, PAPER, 0),
                 thin(3, circle(80, 102, 18, RED), path("M74 156L100 106L120 156Z", BLUE),
                      rect(61, 134, 22, 22, GOLD, 0)),
                 rect(482, 182, 50, 84, WHITE, 2), rect(476, 174, 62, 12, SILVER),
                 path("M496 174C470 146 494 132 499 122L494 106H520"
                      "L515 122C520 132 544 146 518 174Z", WHITE),
                 line("M492 150q7-9 15 0t15 0M501 122H513", BLUE),
                 tube("M290 238Q365 286 440 238", RED, 6), *posts,
                 developer(196, 144, 0.88, head(GASP, 5), arm((-44, 84), (-38, 106)),
                           arm((46, 78), (62, 58))),
                 icon("inspiration", 196, 50, 52))


def arcade_cabinet(x, colour, *screen):
    return place(x, 50, 1, rect(6, 20, 108, 204, colour, 4), rect(0, 0, 120, 34, LEMON, 8),
                 flat(*(star(sx, 18, 10, colour) for sx in (30, 60, 90))),
                 rect(16, 44, 88, 76, SCREEN, 8),
                 *screen, path("M6 130H114L124 158H-4Z", SILVER), line("M32 146V128", INK, 5),
                 thin(3, circle(32, 124, 8, RED), oval(70, 145, 8, 5, GOLD),
                      oval(94, 145, 8, 5, GREEN),
                      rect(44, 176, 32, 32, SLATE)), line("M60 185V198", GOLD), outline=4)


def arcade():
    bulbs = (dot(x, 22, 6, (PINK, LEMON, CYAN)[i % 3]) for i, x in enumerate(range(40, 530, 32)))
    tiles = (path(f"M{x} {y}h40l-8 22h-40Z", LILAC) for y, first in ((256, 30), (280, 62))
             for x in range(first, 510, 80))
    racing = flat(path("M52 50H68L98 116H22Z", SLATE), rect(47, 96, 26, 14, RED, 4),
                  rect(52, 89, 16, 10, SKY))
    bricks = flat(*(rect(24 + 19 * i, 54 + 11 * j, 16, 8, colour, 1)
                    for j, colour in enumerate((PINK, GOLD, LIME)) for i in range(4 - j)),
                  circle(72, 95, 4, WHITE), rect(50, 108, 30, 5, CYAN, 2))
    return scene("#463578", *bulbs, floor(250, PURPLE), faint(0.5, *tiles),
                 arcade_cabinet(36, BLUE, racing, line("M60 56V62M60 72V80", WHITE, 3)),
                 arcade_cabinet(388, PINK, bricks),
                 developer(282, 138, 0.92, head(LAUGH, 4), arm((-62, 52), (-78, 18)),
                           arm((66, 66), (112, 46)),
                           legs=WALKING),
                 thin(3, coin(196, 92, 15), coin(346, 56, 13), sparkle(234, 56, 12),
                      sparkle(186, 226, 10, CYAN)))


def bricks(x, y, rows):
    """A stack of bricks centred on x; the counts of its rows go upwards from y."""
    return "".join(rect(x - 19 * count + 38 * i, y - 19 * (row + 1), 38, 19, BRICK, 2)
                   for row, count in enumerate(rows) for i in range(count))


def carrying_bricks():
    hard_hat = (path("M-56-26C-58-88 58-88 56-26Z", GOLD) + rect(-10, -76, 20, 40, LEMON, 5)
                + rect(-66, -32, 132, 13, AMBER, 6))
    sweat = (thin(2.5, path(f"M{x} {y}q-13 18 0 18t0-18Z", WHITE))
             for x, y in ((176, 104), (308, 112)))
    return scene(SKY, skyline(244, "#A3CBE2"), cloud(120, 52), rect(478, 40, 24, 204, GOLD, 0),
                 line("M478 60L502 84L478 108L502 132L478 156L502 180", INK, 3), line("M380 46V92"),
                 rect(330, 30, 206, 17, GOLD), line("M350 108L380 90L410 108", INK, 3),
                 rect(336, 107, 88, 14, SLATE, 1),
                 floor(240, TAN), bricks(440, 276, (5, 4, 5, 4, 3, 2)),
                 path("M24 270Q74 176 134 270Z", CARD),
                 tube("M92 236L112 176M104 172L121 178", BROWN, 5),
                 path("M130 296L146 250L162 296Z", ORANGE), line("M141 276H151", WHITE, 6),
                 rect(123, 294, 46, 8, ORANGE),
                 developer(244, 132, 0.95, head(EFFORT, 0, hard_hat), arm((-52, 82), (-50, 112)),
                           arm((52, 82), (50, 112)),
                           bricks(0, 118, (3, 2, 1)), mirrored(0, circle(50, 118, 10, SKIN)),
                           legs=WALKING), *sweat)


def delivering():
    helmet = (path("M-58-8C-72-92 72-92 58-8Q50-30 0-30Q-50-30-58-8Z", ORANGE)
              + line("M0-66V-36", WHITE, 11))
    wheels = (circle(x, 270, 28, SCREEN) + circle(x, 270, 13, SILVER) for x in (200, 372))
    return scene(SKY, skyline(226, "#A3CBE2"), cloud(90, 46, 0.9), cloud(410, 42, 0.8),
                 floor(226, "#9A9AA6"),
                 rect(3, 218, 554, 16, CARD, 0),
                 line("M30 286H90M250 302H320M450 286H520", WHITE, 6),
                 rect(494, 120, 8, 100, SLATE, 0), rect(481, 52, 34, 84, SCREEN, 10),
                 dot(498, 70, 9, WOOD), dot(498, 94, 9, WOOD), dot(498, 118, 9, LIME), *wheels,
                 line("M40 150H100M60 178H112M34 202H92", WHITE, 6), line("M140 206H210", INK, 7),
                 rect(128, 128, 84, 74, ORANGE, 8), line("M128 144H212"),
                 icon("satiety", 170, 173, 48, 3),
                 path("M156 264Q152 214 204 214H274V252H322Q342 236 338 174H360"
                      "Q374 204 372 230Q404 232 410 262Q366 242 344 272H244Q200 252 156 264Z", RED),
                 rect(204, 203, 80, 16, SCREEN, 8),
                 tube("M350 176L344 156H330", SILVER, 6), oval(366, 180, 8, 11, LEMON),
                 developer(262, 104, 0.84, head(LAUGH, 4, helmet), arm((54, 72), (82, 62)),
                           arm((-14, 88), (34, 84)),
                           legs=(((34, 124), (38, 160)), ((52, 120), (56, 158)))))


def coding():
    rows = ((0, 60, GREEN), (18, 90, CYAN), (36, 52, GOLD), (36, 96, LILAC), (18, 44, PINK),
            (0, 24, GREEN))
    code = (line(f"M{316 + indent} {88 + 18 * i}h{length}", colour, 7)
            for i, (indent, length, colour) in enumerate(rows))
    return scene("#5C6C9C", rect(30, 34, 104, 116, "#2C3560", 4), icon("moon", 62, 66, 40, 2.5),
                 flat(*(sparkle(x, y, 5, WHITE) for x, y in ((108, 60), (58, 120), (112, 126)))),
                 line("M84 34V150M30 94H134"), rect(22, 148, 120, 10, PAPER), floor(276, WOOD),
                 rect(146, 130, 118, 110, BLUE, 28),
                 line("M160 266V298M250 266V298", INK, 7), rect(146, 246, 118, 22, BLUE, 10),
                 developer(205, 128, 1, head(gaze=5)),
                 rect(56, 250, 16, 54, BROWN, 2), rect(400, 250, 104, 54, TAN),
                 line("M436 276H468"),
                 rect(378, 200, 30, 28, SLATE, 0), rect(354, 225, 78, 10, SLATE),
                 rect(290, 58, 206, 148, SLATE, 10),
                 flat(rect(301, 69, 184, 126, SCREEN, 4)), *code,
                 place(440, 150, 0.6, *COMMON["bug"], outline=2.5),
                 rect(36, 234, 488, 18, TAN, 5), rect(148, 221, 114, 14, SILVER),
                 place(205, 128, 1, arm((-50, 80), (-24, 88)), arm((50, 78), (26, 84)), outline=4),
                 mug(76, 204),
                 line("M200 26L188 36L200 46M236 26L248 36L236 46M222 24L214 48", LEMON))


def painting():
    beret = path("M-50-40C-78-72 30-102 56-52Q10-62-50-40Z", RED) + line("M-6-79L-9-90", INK, 6)
    pots = (rect(x, 74, 24, 28, colour, 4) + rect(x - 1, 68, 26, 8, SILVER, 2)
            for x, colour in ((36, RED), (68, GOLD), (100, BLUE)))
    splashes = (oval(x, y, r, r / 3, colour) for x, y, r, colour
                in ((300, 296, 18, PINK), (130, 298, 14, CYAN), (500, 290, 16, LEMON)))
    return scene("#DDEBD0", wallpaper("#D0E3C0"), floor(250, FLOORBOARDS), flat(*splashes), *pots,
                 rect(26, 102, 108, 9, BROWN),
                 potted_plant(62, 276),
                 tube("M406 32L350 294M406 32L462 294M364 236H448", BROWN, 8, 3.5),
                 rect(320, 56, 172, 138, WHITE), landscape(332, 68, 148, 114),
                 rect(310, 192, 192, 12, TAN),
                 developer(214, 138, 0.92, head(gaze=5, hat=beret), arm((-50, 86), (-66, 84)),
                           icon("theme", -76, 76, 72),
                           tube("M84 56L122 22", RED, 5),
                           path("M117 20Q124 4 140 4Q138 22 125 28Z", GREEN),
                           arm((58, 74), (90, 50))))


SCENES = {"玩游戏": playing_games, "散步": walking, "美术馆": gallery, "电玩城": arcade,
          "搬砖": carrying_bricks, "送外卖": delivering, "敲代码": coding, "画画": painting}


def pictures():
    for name, draw in SCENES.items():
        yield f"JinbiLinggan/{name}", draw()
