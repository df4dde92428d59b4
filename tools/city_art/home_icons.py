"""The icons of the home screen and of the dialogs' common controls, on a 64-unit square."""

from .pen import *


def medal(metal, ribbon, numeral):
    return [path("M12 4H26L38 26H24Z", ribbon), path("M52 4H38L26 26H40Z", ribbon),
            circle(32, 40, 20, metal), line(numeral, INK, 4)]


def game_box(x, y, colour):
    return (rect(x, y, 46, 15, colour) + line(f"M{x + 19} {y + 7.5}h19", WHITE, 3.5)
            + dot(x + 9, y + 7.5, 3, WHITE))


ICONS = {
    "stamina": [path("M38 4L11 37H28L24 60L53 25H35Z", GOLD), line("M29 22L22 31", LEMON, 3)],
    "inspiration": [
        rect(24, 44, 16, 15, SILVER, 5),
        path("M23 47C23 39 13 36 13 24A19 19 0 0 1 51 24C51 36 41 39 41 47Z", LEMON),
        line("M32 45V32M26 26L32 32L38 26", AMBER, 3), line("M20 22Q21 15 27 12", WHITE)],
    "tech": [
        path("M25 8V24L9 51Q6 58 14 58H50Q58 58 55 51L39 24V8Z", WHITE),
        path("M18.5 35L9 51Q6 58 14 58H50Q58 58 55 51L45.5 35Z", CYAN),
        rect(21, 5, 22, 7, SKY), dot(26, 49, 3.2, WHITE), dot(37, 44, 2.3, WHITE)],
    "fans": [heart(32, 32, 55, outline=3.5), line("M13 24Q13 17 19 16", WHITE)],
    "haters": [
        circle(32, 32, 26, LILAC), line("M17 21L28 27M47 21L36 27M22 47Q32 37 42 47"),
        dot(23, 32, 3.3), dot(41, 32, 3.3)],
    "money": [circle(32, 32, 27, GOLD), line("M12 27Q15 16 25 12", LEMON, 3), yuan(32, 33, 26)],
    "gift": [
        mirrored(32, path("M32 20C26 0 10 6 17 16Q21 20 32 20Z", GOLD)),
        rect(11, 28, 42, 30, PINK), rect(7, 20, 50, 12, PINK), rect(27, 20, 10, 38, GOLD, 0)],
    "trophy": [
        mirrored(32, tube("M18 14H8Q7 29 21 30", GOLD, 2.5, 2.8)), rect(27, 36, 10, 14, AMBER),
        path("M16 7H48V22Q48 40 32 40Q16 40 16 22Z", GOLD), rect(18, 49, 28, 10, BROWN),
        flat(star(32, 22, 9, WHITE))],
    "moon": [path("M29 6A26.5 26.5 0 1 0 57 40A21 21 0 0 1 29 6Z", LEMON),
             thin(2.5, sparkle(48, 18, 10, GOLD))],
    "backpack": [
        tube("M25 13Q25 6 32 6Q39 6 39 13", TAN, 2, 2.5), rect(5, 33, 54, 20, BRICK, 5),
        path("M12 29Q12 12 32 12Q52 12 52 29V52Q52 59 45 59H19Q12 59 12 52Z", ORANGE),
        rect(20, 37, 24, 15, LEMON, 4), line("M13 27Q32 34 51 27"), line("M27 43H37", INK, 3),
        thin(2.5, rect(28.5, 24, 7, 8, PAPER, 2))],
    "works": [game_box(8, 44, BLUE), game_box(12, 29, GREEN),
              turn(-7, 30, 20, rect(7, 7, 46, 21, PINK), line("M14 17.5H24M19 12.5V22.5", WHITE),
                   dot(37, 20, 3, WHITE), dot(44, 15, 3, WHITE))],
    "study": [
        rect(4, 17, 56, 38, BLUE, 4),
        mirrored(32, path("M32 16Q22 7 9 11V46Q22 43 32 52Z", WHITE),
                 line("M15 21Q21 20 26 24M15 31Q21 30 26 34", CYAN, 3))],
    "company": [
        rect(36, 25, 22, 33, STEEL, 2), rect(8, 6, 31, 52, SKY, 2),
        flat(*(rect(x, y, 7, 6, BLUE, 1) for x in (14, 26) for y in (13, 23, 33)),
             *(rect(45, y, 7, 6, WHITE, 1) for y in (32, 43))),
        rect(18, 46, 11, 12, GOLD, 1)],
    "map": [
        path("M5 17L23 11L41 17L59 11V51L41 57L23 51L5 57Z", LIME),
        path("M23 11L41 17V57L23 51Z", LEMON),
        path("M40 40C22 20 30 5 40 5C50 5 58 20 40 40Z", RED), dot(40, 17, 4.2, WHITE)],
    "shop": [
        rect(10, 26, 44, 32, PAPER, 2), thin(3, rect(36, 39, 12, 19, ORANGE, 1),
                                             rect(16, 39, 14, 11, CYAN, 1)),
        path("M12 7H52L59 25A9 8 0 0 1 41 25A9 8 0 0 1 23 25A9 8 0 0 1 5 25Z", PINK),
        path("M26 7H38L41 25A9 8 0 0 1 23 25Z", WHITE)],
    "pause": [flat(rect(16, 12, 11, 40, INK, 4), rect(37, 12, 11, 40, INK, 4))],
    "play": [thin(6, path("M21 14L50 32L21 50Z", INK))],
    "close": [line("M16 16L48 48M48 16L16 48", WHITE, 9)],
    "chevron": [line("M23 13L43 32L23 51", WOOD, 8)],
    "check": [line("M12 34L26 48L52 17", WHITE, 9)],
    "lock": [tube("M21 30V20A11 11 0 0 1 43 20V30", SILVER, 4.5), rect(11, 28, 42, 30, GOLD, 6),
             dot(32, 40, 4.5), line("M32 41V49", INK, 4)],
    "settings": [cog(32, 32, 28, STEEL), circle(32, 32, 9, PAPER)],
    "help": [circle(32, 32, 27, BLUE), line("M23 25C23 12 42 13 41 25C40 31 32 30 32 37", WHITE, 6),
             dot(32, 47, 3.8, WHITE)],
    "health": [rect(6, 6, 52, 52, GREEN, 15),
               flat(rect(26, 15, 12, 34, WHITE), rect(15, 26, 34, 12, WHITE))],
    "mood": [circle(32, 32, 27, GOLD),
             mirrored(32, dot(23, 26, 3.5), dot(15, 36, 4, ORANGE)), line("M22 38Q32 50 42 38")],
    "satiety": [
        path("M10 32Q7 21 17 19Q20 9 31 12Q42 8 46 19Q57 21 54 32Z", WHITE),
        rect(22, 50, 20, 8, BLUE, 2), path("M5 31H59Q57 53 32 53Q7 53 5 31Z", CYAN),
        line("M17 40Q32 46 47 40", WHITE, 3), line("M24 23l3-1M36 20l3 2", TAN, 2.5)],
    "medal_gold": medal(GOLD, RED, "M27 34L33 30V50M27 50H39"),
    "medal_silver": medal(SILVER, BLUE, "M25 35C26 27 40 28 38 37Q37 41 25 50H39"),
    "medal_bronze": medal("#DB9560", GREEN, "M26 32C36 25 43 38 31 39.5C45 40 37 56 25 48"),
    "save": [path("M8 12Q8 7 13 7H46L57 18V52Q57 57 52 57H13Q8 57 8 52Z", BLUE),
             rect(19, 7, 23, 16, SILVER, 1), rect(17, 33, 31, 24, WHITE, 2),
             line("M35 12V18"), line("M24 41H41M24 49H41", STEEL, 3)],
    "home": [path("M13 28L32 12L51 28V58H13Z", CARD), rect(25, 38, 14, 20, BLUE, 2),
             path("M32 5L60 29L54 36L32 17L10 36L4 29Z", RED)],
    "exit": [rect(9, 7, 31, 48, LEMON, 2), path("M9 7L26 14V60L9 55Z", BROWN), dot(21, 36, 2),
             path("M33 26H45V17L61 32L45 47V38H33Z", GREEN)],
    "volume": [path("M5 23H17L33 9V55L17 41H5Z", SKY), line("M17 23V41"),
               tube("M42 25Q47 32 42 39", ORANGE, 3.5, 2.3),
               tube("M50 15Q64 32 50 49", ORANGE, 3.5, 2.3)],
    "engine": [cog(29, 35, 26, CYAN), circle(29, 35, 8, PAPER),
               thin(3, path("M53 3L37 23H46L43 38L61 16H51Z", GOLD))],
    "theme": [
        path("M33 7C-4 7-4 57 30 57C42 57 32 44 43 43C66 46 66 7 33 7Z", CARD),
        thin(2.2, circle(17, 36, 5.2, RED), circle(21, 22, 5.2, GOLD), circle(35, 17, 5.2, GREEN),
             circle(48, 26, 5.2, BLUE)), dot(27, 47, 3.8)],
    "bonus": [path("M27 9L50 34H37V58H17V34H4Z", GREEN), line("M27 18L19 27", LIME, 3),
              thin(2.8, sparkle(50, 15, 12), sparkle(51, 48, 8))],
    "empty": [path("M11 30L19 16H45L53 30Z", WOOD), rect(11, 30, 42, 27, TAN, 2),
              mirrored(32, path("M11 30L19 16L11 11L3 24Z", CARD)),
              path("M11 30H53L58 41H6Z", CARD), line("M27 49H37", INK, 3)],
}

BONUS_PANEL_MARKS = {
    "弹出按钮": [circle(32, 32, 27, ORANGE), line("M21 20L32 30L43 20M21 35L32 45L43 35", WHITE, 6)],
    "收起按钮": [circle(32, 32, 27, BLUE), line("M21 44L32 33L43 44M21 21H43", WHITE, 6)],
}


def icon(name, x, y, size, outline=3.5):
    """One of these icons as a part of a larger picture, centred on a point."""
    return place(x - size / 2, y - size / 2, size / 64, *ICONS[name], outline=outline)


def pictures():
    for folder, table in (("Icon", ICONS), ("Sucai6", BONUS_PANEL_MARKS)):
        for name, parts in table.items():
            yield f"{folder}/{name}", picture(64, 64, *parts, outline=3.5)
