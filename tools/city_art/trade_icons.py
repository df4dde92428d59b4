"""The icons of making, selling and living from games, on a 64-unit square."""

from .pen import *


def bust(x, y, scale, shirt, hair, *extras):
    """A small person whose face is centred on a point."""
    return place(x, y, scale, path("M-20 35Q-20 12 0 12Q20 12 20 35Z", shirt),
                 circle(0, 0, 14, SKIN),
                 path("M-14 0C-18-22 18-22 14 0Q7-3 3-8Q-4-2-14 0Z", hair),
                 dot(-5, 4, 1.9), dot(5, 4, 1.9), *extras, outline=3)


def thumb(cuff):
    return (path("M20 30Q29 22 30 7Q43 6 39 25H52Q59 26 57 34L53 50Q51 56 45 56H20Z", SKIN)
            + line("M48 36H56M47 46H53", INK, 2.5) + rect(6, 27, 14, 31, cuff))


def cartridge(shell, label, *emblem):
    return [rect(15, 48, 34, 11, AMBER, 1), line("M22 53V58M29 53V58M35 53V58M42 53V58", INK, 2),
            path("M6 12Q6 7 11 7H53Q58 7 58 12V41H54V51H10V41H6Z", shell),
            thin(2.5, rect(14, 14, 36, 28, label)), *emblem]


def crown(x, y, scale):
    return place(x, y, scale, path("M-16 11L-20-9L-9-1L0-14L9-1L20-9L16 11Z", GOLD),
                 dot(0, 4, 3, RED), outline=3)


def globe(x, y, radius):
    land = flat(path("M-17-19Q-6-27 2-22Q4-14-4-11Q-3-3-10-1Q-4 6-9 17Q-18 10-18 1Q-27-6-17-19Z",
                     LIME),
                path("M18-17Q30-2 22 12Q16 22 10 19Q12 9 6 5Q4-5 13-6Q10-14 18-17Z", LIME))
    return place(x, y, radius / 26, dot(0, 0, 26, BLUE), land, circle(0, 0, 26, "none"))


def gamepad(x, y, scale, colour, outline=3.5):
    body = ("M-16-16H16Q25-16 27-4L29 10Q29 19 21 18Q17 17 12 9H-12Q-17 17-21 18Q-29 19-29 10"
            "L-27-4Q-25-16-16-16Z")
    return place(x, y, scale, path(body, colour), line("M-20-4H-9M-14.5-9.5V1.5", INK, 3.5),
                 dot(11, -1, 3.2, RED), dot(18, -7, 3.2, BLUE), outline=outline)


def note(x, y, scale, colour):
    """Two beamed quavers."""
    return place(x, y, scale, path("M-12 17V-18L24-26V11H18V-12L-6-7V17Z", colour),
                 oval(-16, 18, 10, 8, colour), oval(14, 12, 10, 8, colour), outline=3)


def sword():
    return (path("M32-2L39 7V42H25V7Z", SILVER) + line("M32 11V36", STEEL, 2.5)
            + rect(28, 46, 8, 13, BROWN, 1) + rect(18, 41, 28, 7, GOLD) + circle(32, 61, 4.5, GOLD))


def shield(fill):
    return path("M32 5Q43 12 55 12C57 38 48 52 32 60C16 52 7 38 9 12Q21 12 32 5Z", fill)


def sheet(fill=WHITE):
    return path("M11 9Q11 5 15 5H40L53 18V55Q53 59 49 59H15Q11 59 11 55Z",
                fill) + line("M40 5V18H53")


def rack(y):
    return (rect(8, y, 48, 17, STEEL, 4) + dot(17, y + 8.5, 3.3, GREEN)
            + dot(25, y + 8.5, 2.5, LEMON) + line(f"M35 {y + 8.5}H48", INK, 3))


def brush():
    return (path("M28 34L30 2Q32-2 34 2L36 34Z", RED) + rect(27, 33, 10, 9, SILVER, 1)
            + path("M27 42C17 54 30 58 30 68C42 60 45 50 37 42Z", CYAN))


COMMON = {
    "dollar": [circle(32, 32, 27, LIME),
               line("M41 24C37 16 23 18 23 25C23 34 41 29 41 39C41 47 26 48 22 40M32 13V51", INK,
                    4)],
    "bug": [mirrored(32, tube("M16 30L7 24M14 40H5M17 49L9 56M27 12L22 5", TAN, 1.5, 1.8)),
            circle(32, 20, 11, SLATE), oval(32, 40, 19, 19, RED), line("M32 22V58"),
            mirrored(32, dot(23, 34, 3.5), dot(24, 47, 3), dot(28, 16, 2, WHITE))],
    "dice": [turn(12, 32, 32, rect(9, 9, 46, 46, WHITE, 10), dot(32, 32, 4.8, RED),
                  *(dot(x, y, 4.2) for x in (21, 43) for y in (21, 43)))],
    "star": [star(32, 34, 29, GOLD), line("M31 19L28 26", LEMON, 3)],
    "heat": [path("M31 4C34 18 53 24 53 40C53 66 11 66 11 40Q11 30 18 22Q20 28 23 29Q22 14 31 4Z",
                  RED),
             flat(path("M33 29C35 38 43 40 43 47C43 60 22 60 22 47Q22 38 33 29Z", GOLD))],
    "thumb_up": [thumb(GREEN)],
    "thumb_down": [turn(180, 32, 32, thumb(RED))],
    "chat": [path("M16 9H48Q59 9 59 20V35Q59 46 48 46H30L15 58L17 46Q5 46 5 35V20Q5 9 16 9Z",
                  WHITE),
             *(dot(x, 28, 4, BLUE) for x in (19, 32, 45))],
    "clock": [circle(32, 32, 27, ORANGE), thin(2.5, circle(32, 32, 20, WHITE)),
              line("M32 19V32L42 38", INK, 4)],
    "calendar": [rect(7, 11, 50, 47, WHITE, 6), path("M7 25V17Q7 11 13 11H51Q57 11 57 17V25Z", RED),
                 tube("M20 7V15M44 7V15", SILVER, 2.5, 2.3),
                 flat(*(rect(x, y, 8, 7, STEEL, 2) for x in (15, 28, 41) for y in (32, 44)),
                      rect(27, 43, 10, 9, ORANGE, 2))],
    "plus": [tube("M32 13V51M13 32H51", GREEN, 11, 3.5)],
    "minus": [tube("M13 32H51", RED, 11, 3.5)],
    "refresh": [turn(half, 32, 32,
                     path("M6 27C10 4 38-1 49 14L56 8L57 29H35L41 22C34 12 20 15 17 27Z",
                                        CYAN)) for half in (0, 180)],
    "warning": [path("M27 9Q32 2 37 9L59 49Q61 57 53 57H11Q3 57 5 49Z", GOLD),
                line("M32 21V36", INK, 6), dot(32, 47, 3.6)],
}

GAMES = {
    "licence": [rect(5, 8, 54, 40, WHITE), line("M14 18H50M14 27H30M14 36H25", TAN, 3.5),
                thin(3, path("M37 44L34 60L43 56L52 60L49 44Z", RED), circle(43, 38, 10, GOLD)),
                flat(star(43, 38, 6, RED))],
    "publisher": [tube("M23 18V11H41V18", TAN, 2.5, 2.7), rect(5, 18, 54, 38, BROWN, 6),
                  path("M5 24Q5 18 11 18H53Q59 18 59 24V33Q32 44 5 33Z", TAN),
                  thin(3, rect(27, 33, 10, 12, GOLD, 2))],
    "price_tag": [turn(45, 32, 32, path("M32 1L48 16V53Q48 57 44 57H20Q16 57 16 53V16Z", ORANGE),
                       thin(2.5, circle(32, 14, 3.8, PAPER))), yuan(28, 37, 20, WHITE)],
    "chart": [rect(7, 38, 14, 20, CYAN, 2), rect(25, 24, 14, 34, GOLD, 2),
              rect(43, 7, 14, 51, GREEN, 2)],
    "update": [path("M16 44C0 44 1 24 15 23C16 3 45 2 48 22C64 22 64 44 48 44Z", SKY),
               path("M32 22L48 40H38V59H26V40H16Z", GREEN)],
    "ip": [place(7, 14, 0.78, *cartridge(BLUE, PAPER, heart(32, 30, 20, RED, 2))),
           crown(32, 16, 0.9)],
    "new_game": [gamepad(31, 40, 0.93, WHITE),
                 thin(2.8, sparkle(47, 14, 12, GOLD), sparkle(22, 12, 7))],
    "copy": [rect(7, 5, 35, 42, CYAN, 5), rect(21, 17, 36, 42, WHITE, 5),
             line("M30 29H48M30 38H48M30 47H41", STEEL)],
    "single_player": [bust(32, 20, 1, ORANGE, HAIR), gamepad(32, 49, 0.66, WHITE, 3)],
    "online": [globe(32, 32, 24), tube("M12 47Q22 22 51 16", WHITE, 2, 1.8),
               thin(3, circle(12, 47, 7, ORANGE), circle(51, 16, 7, GOLD))],
    "pc": [rect(40, 12, 20, 45, STEEL), rect(19, 42, 10, 12, SLATE, 0),
           rect(12, 52, 24, 5, SILVER, 2),
           rect(4, 14, 42, 31, SILVER, 4), flat(rect(9, 19, 32, 21, BLUE, 2)),
           dot(52, 49, 2.6, GREEN),
           line("M15 28L20 23", SKY, 3), line("M51 21H55M51 27H55", INK, 2.5)],
    "console": [rect(6, 8, 52, 19, LILAC, 4), line("M14 17H34"), dot(49, 17, 3.2, LEMON),
                line("M32 27V37"), gamepad(32, 46, 0.78, WHITE)],
    "handheld": [rect(3, 15, 58, 35, ORANGE, 13), thin(2.5, rect(20, 22, 24, 21, SKY, 2)),
                 flat(path("M22 42L30 31L35 37L38 34L43 42Z", GREEN)),
                 line("M8 32H16M12 28V36", INK, 3), dot(50, 36, 2.7, WHITE),
                 dot(54, 29, 2.7, WHITE)],
    "genre_rpg": [shield(BLUE), place(10.5, 9, 0.67, sword(), outline=2.6)],
    "genre_action": [
        star(32, 32, 30, ORANGE, 10, 0.76),
        thin(2.8, rect(23, 42, 19, 12, RED, 2), rect(17, 22, 31, 23, SKIN, 8),
             *(rect(17 + 7.75 * i, 16, 7.75, 16, SKIN, 3.8) for i in range(4)),
             rect(15, 30, 20, 8, SKIN, 4))],
    "genre_shooter": [circle(32, 32, 23, RED), thin(2.5, circle(32, 32, 15.5, WHITE)),
                      tube("M32 5V19M32 45V59M5 32H19M45 32H59", WHITE, 2.5, 2.2),
                      dot(32, 32, 4.5, RED)],
    "genre_strategy": [
        path("M18 49Q18 37 30 29Q24 28 17 35L9 28L22 12L24 4L31 9C50 10 52 32 48 49Z", PAPER),
        rect(13, 48, 40, 11, TAN, 4), dot(26, 19, 2.5), line("M38 17Q44 25 42 39", TAN, 3)],
    "genre_sim": [path("M4 43L32 31L60 43V48L32 60L4 48Z", BROWN),
                  path("M4 43L32 31L60 43L32 54Z", LIME),
                  thin(3, rect(14, 24, 22, 20, PAPER, 1), path("M9 26L25 9L41 26Z", RED),
                       line("M48 42V30"), circle(48, 24, 9, GREEN)),
                  flat(rect(21, 33, 8, 10, BLUE, 1))],
    "genre_moba": [rect(6, 6, 52, 52, GREEN, 8), line("M21 21L43 43", CYAN, 6),
                   line("M15 49V15H49V49ZM15 49L49 15", LEMON, 4),
                   thin(3, circle(17, 47, 9, BLUE), circle(47, 17, 9, RED))],
    "genre_racing": [
        path("M12 9H57V41H12Z", WHITE),
        flat(*(rect(12 + 11.25 * x, 9 + 10.67 * y, 11.25, 10.67, SCREEN, 0)
               for x in range(4) for y in range(3) if (x + y) % 2)),
        line("M12 9H57V41H12"), tube("M10 7V57", RED, 3.5, 2.8)],
    "genre_casual": [
        path("M7 19H20C12 1 40 1 32 19H45V32C64 24 64 52 45 44V58H32C39 40 13 40 20 58H7Z",
                          PINK),
        line("M13 35V25H18", WHITE, 3)],
    "skill_code": [rect(4, 9, 56, 46, SCREEN, 6),
                   path("M4 19V15Q4 9 10 9H54Q60 9 60 15V19Z", SILVER),
                   line("M21 29L13 37L21 45M43 29L51 37L43 45", CYAN, 4),
                   line("M35 27L29 47", GOLD, 4)],
    "skill_design": [rect(7, 7, 42, 51, BLUE, 4), line("M15 16H27V26H15ZM21 26V46H30", WHITE, 3),
                     turn(35, 45, 34, thin(3, path("M40 10H50V46L45 57L40 46Z", GOLD),
                                           rect(40, 8, 10, 8, PINK, 2), line("M40 46H50")))],
    "skill_art": [tube("M10 55Q30 50 52 55", PINK, 5, 2.5),
                  turn(42, 34, 28, place(4, -3, 0.95, brush()))],
    "skill_speech": [path("M38 5H54Q60 5 60 11V24Q60 30 54 30"
                          "H47L39 37V30Q32 30 32 24V11Q32 5 38 5Z",
                          LEMON), line("M40 14H52M40 21H48", INK, 3),
                     bust(21, 31, 0.8, BLUE, HAIR)],
    "story": [rect(13, 12, 38, 40, PAPER, 0), rect(7, 6, 50, 10, TAN, 5),
              rect(7, 48, 50, 10, TAN, 5),
              line("M21 24H43M21 32H43M21 40H34", WOOD, 3)],
    "music": [note(33, 32, 1, LILAC)],
    "gameplay": [rect(40, 35, 12, 9, GOLD), tube("M25 42V22", SILVER, 4), circle(25, 17, 11, RED),
                 rect(6, 41, 52, 17, BLUE, 6), dot(21, 13, 2.8, WHITE),
                 line("M15 49.5H27", SKY, 3)],
    "module_graphics": [path("M32 5L56 18L32 31L8 18Z", LEMON), path("M8 18L32 31V59L8 46Z", PINK),
                        path("M56 18L32 31V59L56 46Z", CYAN)],
    "module_physics": [*(turn(angle, 32, 32,
                              tube("M5 32A27 11 0 0 1 59 32A27 11 0 0 1 5 32Z", colour, width, 0))
                         for colour, width in ((INK, 6.5), (CYAN, 2.8)) for angle in (0, 60, 120)),
                       thin(2.5, circle(32, 32, 6, RED))],
    "module_network": [tube("M32 34V13M32 34L13 49M32 34L51 49", SILVER, 3, 2.5),
                       circle(32, 35, 9, ORANGE), circle(32, 12, 8, CYAN), circle(12, 50, 8, CYAN),
                       circle(52, 50, 8, CYAN)],
}

BUSINESS = {
    "staff": [rect(9, 11, 46, 48, WHITE, 6), rect(25, 4, 14, 11, BLUE, 2),
              bust(32, 30, 0.64, NAVY, HAIR, flat(path("M0 16L4 22L0 33L-4 22Z", RED)))],
    "strategy": [tube("M21 44L15 58M43 44L49 58", TAN, 2.5, 2.5), rect(5, 7, 54, 39, WHITE, 4),
                 line("M13 15L21 23M21 15L13 23", RED),
                 line("M23 36Q44 38 47 17M41 21L47 15L52 22", BLUE),
                 dot(17, 35, 4.5, GREEN)],
    "relations": [
        thin(3, path("M12 22L27 18L48 24L54 37L38 52Q33 55 28 52L9 37Z", SKIN),
             path("M53 22L36 16L22 27Q24 35 34 27L48 41L55 35Z", TAN)),
        line("M33 41L40 49M26 44L33 52", INK, 2.5),
        path("M8 15L18 19L11 41L2 37Z", BLUE), path("M56 15L46 19L53 41L62 37Z", ORANGE)],
    "marketing": [path("M14 39L19 57H29L25 39Z", SILVER), path("M21 23L44 9V53L21 40Z", WHITE),
                  rect(5, 22, 18, 19, RED, 5), rect(42, 7, 7, 48, RED),
                  line("M55 20L60 16M56 31H61M55 42L60 46", ORANGE, 4)],
    "server": [rack(6), rack(23.5), rack(41)],
    "firewall": [
                 path("M14 34Q8 22 17 13Q19 19 23 19Q23 9 33 3Q34 14 42 19L47 12Q57 24 50 34Z",
                      GOLD),
                 rect(5, 30, 54, 28, BRICK),
                 line("M5 39.5H59M5 48.5H59M23 30V39M41 30V39M14 40V48M32 40V48M50 40V48M23 49V58"
                      "M41 49V58", INK, 2.5)],
    "hacker": [path("M6 58Q7 44 14 40C8 20 22 5 32 4C42 5 56 20 50 40Q57 44 58 58Z", PURPLE),
               path("M19 32Q21 18 32 15Q43 18 45 32Q42 42 32 42Q22 42 19 32Z", SCREEN),
               line("M24 28L29 30M40 28L35 30", LIME), rect(15, 43, 34, 16, STEEL, 2),
               dot(32, 51, 3, RED)],
    "shares": [path("M29 35V11A24 24 0 1 0 53 35Z", BLUE),
               path("M29 35L12 52A24 24 0 0 0 53 35Z", LIME),
               path("M36 28V4A24 24 0 0 1 60 28Z", GOLD)],
    "factory": [thin(2.5, oval(25, 9, 9, 5, WHITE)), rect(8, 15, 11, 24, BRICK, 1),
                path("M5 58V35H22L39 23V34L58 22V58Z", STEEL),
                thin(2.5, *(rect(x, 42, 9, 9, LEMON, 1) for x in (12, 27, 42)))],
    "bank": [*(rect(x, 24, 9, 28, WHITE, 0) for x in (11, 27.5, 44)),
             path("M5 25L32 6L59 25Z", GOLD),
             rect(5, 50, 54, 8, STEEL, 2), dot(32, 18, 3)],
    "bill": [path("M12 5H52V59L45 54L39 59L32 54L25 59L19 54L12 59Z", WHITE), yuan(32, 21, 18, RED),
             line("M21 38H43M21 45H36", STEEL)],
    "loan": [coin(37, 19, 15), path("M14 42Q24 35 32 41H41L54 36Q62 37 58 43L42 55H14Z", SKIN),
             line("M41 41Q45 48 31 48", INK, 2.5), rect(4, 38, 11, 21, BLUE, 2)],
    "charity": [heart(32, 21, 36, RED),
                mirrored(32, thin(3, path("M29 59V48Q27 43 17 38Q13 39 14 41"
                                          "L11 27Q5 23 4 30V44L16 59Z",
                                          SKIN)))],
    "hospital": [rect(5, 25, 54, 33, SKY), rect(16, 6, 32, 52, WHITE),
                 line("M32 14V30M24 22H40", GREEN, 6),
                 thin(3, rect(25, 41, 14, 17, CYAN, 1)),
                 line("M10.5 34V37M10.5 46V49M53.5 34V37M53.5 46V49", BLUE, 4)],
    "gym": [turn(-30, 32, 32, rect(16, 28, 32, 8, SILVER, 0),
                 mirrored(32, rect(4, 22, 9, 20, CYAN), rect(12, 15, 11, 34, BLUE, 4)))],
    "boxing": [path("M21 45C9 38 4 26 12 22L17 23C14-2 58-2 55 26Q54 38 47 45Z", RED),
               line("M17 23Q24 26 24 33"), rect(20, 44, 28, 15, WHITE), line("M29 51.5H39", INK, 3),
               line("M37 12Q46 13 47 22", ROSE)],
    "job": [path("M9 44C7 8 57 8 55 44Z", GOLD), rect(26, 12, 12, 24, LEMON),
            rect(4, 42, 56, 10, AMBER, 5)],
    "outing": [rect(28, 5, 8, 54, BROWN, 2), path("M12 11H49L59 19L49 27H12Z", LIME),
               path("M52 32H15L5 40L15 48H52Z", ORANGE), line("M21 19H42M22 40H43", WHITE, 3)],
    "food": [rect(9, 45, 46, 12, TAN, 6), rect(6, 36, 52, 10, BROWN, 5),
             thin(2.8, path("M9 34H55L42 37L33 45L24 37Z", GOLD), rect(5, 29, 54, 7, GREEN, 3.5)),
             path("M8 29C8 0 56 0 56 29Z", TAN), line("M22 19l2-1M32 15h2M41 19l2 1", WHITE, 2.8)],
    "news": [path("M14 22H5V49Q5 56 12 56H20Z", SILVER),
             path("M14 9H59V49Q59 56 52 56H10Q14 55 14 49Z", WHITE), line("M22 18H51", INK, 5),
             flat(rect(20, 26, 15, 14, CYAN, 2)), line("M41 29H52M41 37H52M22 47H52", STEEL)],
    "account": [circle(32, 32, 27, CYAN),
                path("M14 52C16 34 48 34 50 52A27 27 0 0 1 14 52Z", WHITE),
                circle(32, 25, 10, WHITE)],
    "group": [bust(17, 19, 0.68, PINK, BRICK), bust(47, 19, 0.68, BLUE, SLATE),
              bust(32, 32, 0.78, MINT, HAIR)],
    "channel_media": [rect(12, 4, 34, 56, SILVER, 7), thin(2.5, rect(17, 11, 24, 38, BLUE, 2)),
                      flat(path("M24 22L36 30L24 38Z", WHITE)), dot(29, 54, 2), heart(49, 18, 23)],
    "channel_streamer": [bust(32, 28, 0.9, PURPLE, ORANGE),
                         tube("M15 28C10-2 54-2 49 28", CYAN, 2.5, 2.5),
                         thin(3, rect(10, 21, 9, 17, CYAN, 4), rect(45, 21, 9, 17, CYAN, 4)),
                         line("M50 38Q48 45 39 44", INK, 3), thin(2, circle(37, 44, 3.5, RED))],
    "channel_star": [star(32, 34, 30, PINK, inner=0.62),
                     mirrored(32, thin(2.5, path("M16 27H30Q30 37 23 37Q16 37 16 27Z", SCREEN))),
                     line("M29 28H35M27 43Q33 47 38 42", INK, 3), flat(sparkle(54, 10, 8, GOLD))],
    "channel_award": [path("M26 48L30 28H34L38 48Z", AMBER), star(32, 21, 18, GOLD),
                      rect(18, 47, 28, 12, PURPLE, 2),
                      mirrored(32, thin(2.2, turn(-45, 13, 43, oval(13, 43, 3.8, 7, LIME)),
                                        turn(-12, 8, 30, oval(8, 30, 3.8, 7, LIME))))],
    "item_gear": [turn(45, 32, 32, sword())],
    "item_pet": [mirrored(32, path("M9 30L9 7L28 17Z", ORANGE)), oval(32, 36, 26, 21, ORANGE),
                 flat(oval(32, 45, 12, 9, PAPER)), mirrored(32, dot(21, 34, 3.3)),
                 dot(32, 40, 2.6, RED),
                 line("M26 46Q30 49 32 44Q34 49 38 46M32 17V24M25 18V22M39 18V22", INK, 2.4)],
    "item_skin": [path("M22 8Q32 19 42 8L60 20L53 32L47 29V57H17V29L11 32L4 20Z", LILAC),
                  thin(2.3, star(32, 36, 10, LEMON))],
}

FACTORY = {
    "cartridge_standard": cartridge(STEEL, SKY, flat(path("M15 41L27 24L35 34L40 29L49 41Z", GREEN),
                                                     circle(42, 21, 3.5, ORANGE))),
    "cartridge_gold": cartridge(GOLD, PAPER, thin(2.3, star(32, 29, 11, ORANGE)),
                                thin(2.2, sparkle(54, 10, 8, WHITE))),
    "cartridge_collector": [rect(8, 5, 48, 36, PURPLE, 5),
                            place(12, 8, 0.625, *cartridge(LEMON, RED), outline=2.6),
                            thin(2, path("M27 21H37L40 25L32 33L24 25Z", SKY)),
                            rect(4, 39, 56, 20, LILAC, 4), crown(32, 49, 0.5)],
    "lithography": [path("M7 58V6H50V20H20V50H58V58Z", SILVER),
                    flat(path("M36 28H42L51 44H27Z", LILAC)),
                    thin(3, path("M31 20H47L43 29H35Z", BLUE), oval(39, 45, 14, 4.5, CYAN)),
                    dot(14, 14, 2.6, RED), line("M25 13H42M13.5 30V44", SLATE, 3)],
    "rom_chip": [tube("".join(f"M{n} 7V57M7 {n}H57" for n in (22, 32, 42)), GOLD, 3, 2),
                 rect(13, 13, 38, 38, SLATE, 5), thin(2.5, rect(24, 24, 16, 16, CYAN, 2)),
                 dot(19, 19, 2, WHITE)],
    "programmer": [tube("M48 28C48 8 58 22 57 7", SILVER, 2.5, 2.3), rect(5, 27, 54, 31, BLUE, 6),
                   thin(2.8, rect(12, 34, 28, 17, LIME, 2)), line("M17 42H35", INK, 3),
                   dot(49, 37, 3.2, RED), dot(49, 48, 3.2, LEMON),
                   line("M17 16V22M23 16V22M29 16V22M35 16V22", AMBER, 3),
                   thin(3, rect(12, 7, 28, 10, SLATE, 2))],
    "cartridge_shell": [path("M15 10Q15 6 19 6H55Q59 6 59 10V36H55V44H15Z", STEEL),
                        path("M5 23Q5 19 9 19H46Q50 19 50 23V49H46V58H9V49H5Z", SILVER),
                        thin(2.5, rect(13, 26, 29, 17, SLATE)), dot(15, 51, 2), dot(40, 51, 2)],
    "plastic": [path(f"M4 {y}l28-13l28 13v6l-28 13l-28-13Z", colour)
                for y, colour in ((41, BLUE), (30, WHITE), (19, CYAN))]
               + [line("M23 18L33 13M30 22L41 17", WHITE, 3)],
    "socket": [tube("M51 50H55V13", SILVER, 2.5, 2.3), thin(2.8, circle(55, 10, 5, RED)),
               rect(9, 6, 38, 52, MINT, 4), line("M28 12V52", GREEN, 4),
               line("".join(f"M16 {y}H21M35 {y}H40" for y in range(14, 51, 9)))],
    "capacitor": [tube("M15 42V58M27 42V58M49 6V58", SILVER, 2, 2), rect(7, 8, 28, 36, BLUE, 6),
                  line("M27 18V39", SKY, 4), line("M8 16H34", INK, 2.5),
                  rect(42, 17, 14, 30, CARD, 6),
                  line("M46 25H52", RED, 3.5), line("M46 32H52", PURPLE, 3.5),
                  line("M46 39H52", AMBER, 3.5)],
    "album": [circle(40, 32, 21, SLATE), line("M48 19Q56 26 55 34", SILVER, 2.5),
              thin(2.5, circle(41, 32, 7, GOLD)), rect(4, 10, 37, 44, PINK),
              thin(2.5, note(23, 32, 0.48, WHITE))],
    "badge": [mirrored(32, path("M20 36L12 56L21 54L26 61L32 42Z", BLUE)),
              star(32, 26, 23, RED, 12, 0.84),
              thin(2.5, circle(32, 26, 13, GOLD)), flat(star(32, 26.5, 9, WHITE))],
    "order": [rect(9, 9, 46, 51, TAN, 5), thin(2.5, rect(15, 16, 34, 38, WHITE, 1)),
              rect(23, 4, 18, 12, STEEL), line("M20 28l3 3l5-7M20 42l3 3l5-7", GREEN, 3),
              line("M34 29H43M34 43H43", SLATE, 3)],
    "traffic": [bust(14, 42, 0.5, BLUE, HAIR), bust(32, 42, 0.5, PINK, BRICK),
                bust(50, 42, 0.5, GOLD, SLATE),
                tube("M8 26L22 16L32 23L50 11", GREEN, 4.5, 2.5),
                thin(2.8, path("M43 5L59 5L53 20Z", GREEN))],
}


def pictures():
    for table in (COMMON, GAMES, BUSINESS, FACTORY):
        for name, parts in table.items():
            yield f"Icon/{name}", picture(64, 64, *parts, outline=3.5)
