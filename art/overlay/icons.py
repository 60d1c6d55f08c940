"""The emblems of the interface. Each is centred on the origin and fits in a circle of radius 44."""

from .pen import (BLUE, BLUE_DARK, CREAM, GOLD, GOLD_DARK, GREEN, GREEN_DARK, GREEN_LIGHT, INK, PARCHMENT, PURPLE,
                  PURPLE_DARK, PURPLE_LIGHT, RED, RED_DARK, RED_LIGHT, SKIN, SKIN_SHADE, SKY, STEEL, STONE, STONE_DARK,
                  STONE_LIGHT, WOOD, WOOD_DARK, WOOD_LIGHT, circle, cord, ellipse, line, path, place, polar, polygon,
                  rect, shaded)


def sword(turn=45):
    return place(
        rect(-4, 20, 8, 17, WOOD, 2), line("M-3 26h6M-3 31h6", WOOD_DARK),
        shaded("M0-45L8-33V18H-8V-33Z", STEEL, "M0-45L8-33V18H0Z", STONE),
        path("M-18 14Q0 19 18 14V21Q0 26-18 21Z", GOLD), circle(0, 39, 5, GOLD), turn=turn)


def crossed_swords():
    return place(sword(42), mirror=True) + sword(42)


def shield():
    return (shaded("M0-36Q14-28 30-28Q33 20 0 38Q-33 20-30-28Q-14-28 0-36Z", BLUE,
                   "M0-36Q14-28 30-28Q33 20 0 38Z", BLUE_DARK)
            + path("M-4-24H4V-8H20V0H4V24H-4V0H-20V-8H-4Z", GOLD, 2) + line("M-23-21Q-16-21-10-24", SKY, 3))


def boot():
    return (shaded("M-14-32H12V4Q34 10 34 26H-16Q-19 10-14-2Z", WOOD, "M3-32H12V4Q34 10 34 26H22Q20 14 3 9Z", WOOD_DARK)
            + rect(-18, -36, 34, 11, WOOD_LIGHT, 3) + rect(-18, 24, 54, 8, WOOD_DARK, 3)
            + path("M-4 2Q-24 8-30-4Q-38-8-38-16Q-42-22-40-30Q-26-18-10-16Q0-10-4 2Z", CREAM)
            + line("M-29-5L-16-3M-36-15L-18-10", GOLD_DARK))


def hammer(turn=40):
    return place(
        shaded("M-4-20H4L5 40H-5Z", WOOD_LIGHT, "M1-20H4L5 40H1Z", WOOD),
        shaded("M-20-34H20V-12H-20Z", STONE, "M-20-19H20V-12H-20Z", STONE_DARK),
        rect(-24, -36, 8, 26, STONE_LIGHT, 2), rect(16, -36, 8, 26, STONE, 2), line("M-11-29H8", STEEL, 3), turn=turn)


def anvil():
    body = "M-40-6H34V4Q16 6 14 16Q14 23 26 26V34H-22V26Q-10 23-10 16Q-12 10-20 9Q-34 7-40-6Z"
    sparks = line("M-22-14L-29-22M-12-17L-13-28", GOLD, 4)
    return (shaded(body, STONE, "M34-6V4Q16 6 14 16Q14 23 26 26V34H6Q0 12 12-6Z", STONE_DARK)
            + line("M-30-1H6", STEEL, 3) + sparks + place(hammer(-100), x=16, y=-24, scale=0.6))


def house():
    tiles = "".join(line(f"M{x} {y}q5 7 10 0", RED_DARK) for y, xs in ((-21, range(-20, 20, 10)),
                                                                       (-11, range(-25, 25, 10))) for x in xs)
    return (rect(13, -38, 10, 14, STONE) + shaded("M-27-2H27V32H-27Z", PARCHMENT, "M19-2H27V32H19Z", WOOD_LIGHT)
            + rect(-27, 26, 54, 7, STONE) + path("M-8 33V15Q0 4 8 15V33Z", WOOD) + circle(4, 22, 1.5, GOLD, 0)
            + rect(-22, 8, 9, 10, GOLD, 1, 2) + rect(13, 8, 9, 10, GOLD, 1, 2)
            + shaded("M-26-28H26L37 1Q0 5-37 1Z", RED, "M19-28H26L37 1L27 2Z", RED_DARK) + tiles
            + rect(-28, -32, 56, 6, RED_LIGHT, 3))


def home_return():
    return place(house(), x=5, y=-6, scale=0.85) + shaded(
        "M-36 2Q-34 16-16 16V7L4 23L-16 39V30Q-42 28-36 2Z", GREEN_LIGHT, "M4 23L-16 39V30Q-34 29-37 15Q-28 25 4 23Z", GREEN)


def demolition():
    rubble = path("M-38 36L-33 27L-24 29L-21 36Z", STONE) + path("M22 37L27 28L36 31L38 37Z", STONE_LIGHT)
    crack = path("M4-24L-6-8L4-2L-5 14L12-4L3-10L14-24Z", INK, 2)
    return place(house(), crack, x=-5, y=7, scale=0.9) + rubble + place(hammer(-65), x=20, y=-25, scale=0.65)


def tower():
    courses = line("M-17 0H17M-18 11H18M-19 22H-9M9 22H19M-8-10V0M9-10V0M-10 0V11M10 0V11M-12 11V22M12 11V22", STONE_DARK)
    return (line("M0-22V-42", INK, 3) + path("M1-43Q12-43 20-37Q10-33 1-32Z", BLUE, 2.5)
            + shaded("M-16-12H16L21 36Q0 41-21 36Z", STONE_LIGHT, "M8-12H16L21 36L10 38Z", STONE) + courses
            + shaded("M-23-28H-13V-21H-5V-27H5V-21H13V-28H23V-11Q0-6-23-11Z", STONE_LIGHT, "M13-28H23V-11L13-9Z", STONE)
            + rect(-2, -2, 4, 10, INK, 2, 1) + path("M-7 38V26Q0 16 7 26V38Z", WOOD))


def tree():
    crown = ((-19, -2, 15), (19, -2, 15), (-13, -19, 15), (13, -19, 15), (0, -26, 14), (0, 1, 16))
    return (shaded("M-6 8H6Q5 28 12 37H-12Q-5 28-6 8Z", WOOD, "M1 8H6Q5 28 12 37H3Z", WOOD_DARK)
            + "".join(circle(x, y, r, INK, 6) for x, y, r in crown)
            + "".join(circle(x, y, r, GREEN_DARK, 0) + circle(x - 2, y - 3, r - 4, GREEN, 0)
                      + ellipse(x - 5, y - 7, 5, 3, GREEN_LIGHT, 0) for x, y, r in crown)
            + "".join(circle(x, y, 3.5, RED, 1.5) for x, y in ((-17, 3), (14, -12), (6, 7))))


def _bust(tunic, shade):
    return (shaded("M-28 34Q-28 10 0 10Q28 10 28 34Q0 44-28 34Z", tunic, "M12 11Q28 16 28 34L14 38Z", shade)
            + path("M-8 11L0 24L8 11Z", CREAM, 2)
            + shaded("M-19-8A19 20 0 1 0 19-8A19 20 0 1 0-19-8Z", SKIN, "M19-8A19 20 0 0 1-4 11Q14 6 14-8Z", SKIN_SHADE)
            + ellipse(-7, -5, 2.2, 3, INK, 0) + ellipse(7, -5, 2.2, 3, INK, 0) + line("M-4 4Q0 7 4 4", RED_DARK))


def hero():
    return (_bust(RED, RED_DARK) + path("M-21-4Q-27-36 0-35Q27-36 21-4Q16-10 13-19Q0-11-15-16Q-17-10-21-4Z", WOOD)
            + line("M-13-26Q-7-31 1-30", WOOD_LIGHT, 3))


def villager():
    return (_bust(GREEN, GREEN_DARK) + ellipse(0, -21, 34, 8, GOLD) + path("M-16-23Q-16-41 0-41Q16-41 16-23Z", GOLD)
            + path("M-16-28H16V-22Q0-19-16-22Z", RED, 2))


def monster():
    side = (path("M14-20Q30-22 30-40Q44-18 25-6Z", PARCHMENT), path("M5-3L20-10Q19 3 5-3Z", GOLD, 2),
            path("M7 23L12 9L17 21Z", CREAM, 2))
    return (side[0] + place(side[0], mirror=True)
            + shaded("M-29 4A29 29 0 1 0 29 4A29 29 0 1 0-29 4Z", PURPLE, "M29 4A29 29 0 0 1-14 29Q24 28 22-14Z", PURPLE_DARK)
            + ellipse(-10, -16, 7, 3, PURPLE_LIGHT, 0) + line("M-18 20Q0 27 18 20M-3 7v1M3 7v1", INK, 3)
            + "".join(side[1:]) + place(*side[1:], mirror=True))


def backpack():
    return (cord("M-10-26Q0-44 10-26", WOOD_DARK, 3) + rect(-36, 2, 14, 24, WOOD, 5) + rect(22, 2, 14, 24, WOOD_DARK, 5)
            + shaded("M-25-18H25Q32 34 18 35H-18Q-32 34-25-18Z", WOOD_LIGHT, "M15-18H25Q32 34 18 35H8Q20 20 15-18Z", "#a67f4c")
            + shaded("M-27-20Q-27-29-17-29H17Q27-29 27-20V-4Q0 16-27-4Z", RED, "M17-29Q27-29 27-20V-4L17 2Z", RED_DARK)
            + line("M-20-21H-4", RED_LIGHT, 3) + rect(-4, -4, 8, 26, WOOD_DARK, 2, 2) + rect(-7, 3, 14, 11, GOLD, 2, 2.5))


def stockpile():
    def log(x, y):
        return (path(f"M{x} {y - 11}l18-8q13 4 8 19L{x + 5} {y + 10}Z", WOOD) + circle(x, y, 11, PARCHMENT)
                + circle(x, y, 5, "none", 0, stroke=WOOD_LIGHT, stroke_width=2.5))

    rock = shaded("M4 32L8 12L22 5L34 14L38 28L26 34Z", STONE_LIGHT, "M22 5L34 14L38 28L26 34L23 18Z", STONE_DARK)
    ingot = shaded("M-20 38L-16 26H10L15 38Z", GOLD, "M4 26H10L15 38H7Z", GOLD_DARK)
    return log(-4, 7) + log(-27, 7) + log(-15, -14) + rock + ingot


def _cog(fill, shade):
    teeth = [polar(radius, tooth * 45 + offset) for tooth in range(8)
             for radius, offset in ((27, -15), (37, -9), (37, 9), (27, 15))]
    return path(polygon(teeth), fill) + circle(0, 0, 19, shade, 0)


def cog():
    return _cog(STONE_LIGHT, STONE) + circle(0, 0, 11, "#3d2f28") + line("M-20-10A22 22 0 0 1-8-21", STEEL, 3)


def cycle(fill):
    """Two arrows chasing each other: something that runs by itself."""
    arrow = path("M-35-6A36 36 0 0 1 22-28L29-35L33-7L5-11L13-19A24 24 0 0 0-23-4Z", fill)
    return arrow + place(arrow, turn=180)


def auto_off():
    return cycle(STONE) + rect(-10, -9, 7, 18, STONE_LIGHT, 1, 2.5) + rect(3, -9, 7, 18, STONE_LIGHT, 1, 2.5)


def auto_on():
    return cycle(GREEN_LIGHT) + path("M-7-11L12 0L-7 11Z", GOLD, 2.5)


def winged_heart():
    wing = (path("M12-8Q22-26 43-24Q42-14 37-10Q38-2 31 1Q30 10 14 10Z", CREAM)
            + line("M24-8L36-11M22 1L30 1", WOOD_LIGHT))
    heart = "M0-6Q8-20 19-12Q32 4 0 32Q-32 4-19-12Q-8-20 0-6Z"
    return (wing + place(wing, mirror=True) + shaded(heart, RED, "M19-12Q32 4 0 32Q20 6 19-12Z", RED_DARK)
            + line("M-16-3Q-15-9-10-9", CREAM, 3) + ellipse(0, -30, 15, 5, "none", 0, stroke=GOLD, stroke_width=4))


def patrol():
    def flag(x, y, colour):
        return place(ellipse(0, 0, 7, 3, STONE, 2), cord("M0-1V-34", WOOD_LIGHT, 2),
                     path("M3-35L22-27L3-19Z", colour), x=x, y=y)

    arrows = path("M-34 24L-20 12V19H20V12L34 24L20 36V29H-20V36Z", GOLD)
    return flag(-25, 6, BLUE) + flag(9, 0, RED) + arrows


def halt():
    fingers = "".join(rect(x, top, 11, 40, SKIN, 5.5) for x, top in ((-17, -33), (-6, -39), (5, -35), (16, -26)))
    palm = "M-17-6V8L-26-3Q-36-6-34 4L-16 29H19Q27 22 27 8V-6"
    return (fingers + path(palm, SKIN) + path("M25-6V8Q25 21 18 27H8Q21 16 20-6Z", SKIN_SHADE, 0)
            + line("M-8 8Q2 10 4 19", SKIN_SHADE, 2.5) + rect(-18, 28, 39, 10, RED, 3))


def horn():
    return (line("M-26 8Q0 50 20 6", INK, 7) + line("M-26 8Q0 50 20 6", RED, 3)
            + shaded("M-38-4Q-6 10 6-26L32-6Q6 32-38 4Z", PARCHMENT, "M26-11L32-6Q6 32-38 4Q2 20 26-11Z", WOOD_LIGHT)
            + cord("M-14 0L-12 12M-38-5L-39 5", GOLD, 3) + place(ellipse(0, 0, 19, 8, GOLD), ellipse(0, 0, 12, 3, INK, 0),
                                                                 x=19, y=-16, turn=38)
            + line("M20-33L22-40M29-27L34-33M35-19L41-21", CREAM, 3))


def scroll():
    return (shaded("M-27-32H27V32H-27Z", CREAM, "M19-32H27V32H19Z", PARCHMENT)
            + rect(-33, -40, 66, 11, WOOD_LIGHT, 5.5) + rect(-33, 29, 66, 11, WOOD_LIGHT, 5.5)
            + place(hero(), x=-10, y=-10, scale=0.38) + line("M6-18H19M6-9H19M-19 12H19M-19 20H4", WOOD, 3)
            + circle(19, 25, 8, RED, 2.5))


def bestiary():
    return (rect(-27, 20, 58, 18, CREAM, 4) + line("M-20 33H28", WOOD_LIGHT) + path("M10 32V45L15 41L20 45V32Z", RED, 2)
            + shaded("M-31-33Q-31-39-25-39H31V27H-23Q-31 27-31 34Z", GREEN, "M-31-33Q-31-39-21-39V27Q-31 27-31 34Z", GREEN_DARK)
            + path("M31-39H19L31-27ZM31 27H19L31 15Z", GOLD, 2) + place(monster(), x=5, y=-4, scale=0.55))


def arrowhead(turn):
    """Points right before the turn."""
    return place(shaded("M-16-30L28 0L-16 30Q-6 0-16-30Z", GOLD, "M28 0L-16 30Q-12 15-11 0Z", GOLD_DARK), turn=turn)


def arrow(turn, fill=GOLD, shade=GOLD_DARK):
    """Points right before the turn."""
    return place(shaded("M-38-11H4V-27L40 0L4 27V11H-38Z", fill, "M-38 3H36L4 27V11H-38Z", shade), turn=turn)


def tick():
    return cord("M-22 2L-7 18L22-17", CREAM, 12)


def cross():
    return cord("M-17-17L17 17M17-17L-17 17", CREAM, 12)


def question_mark():
    return line("M-15-14Q-14-29 1-28Q17-26 15-12Q13-5 5-2Q0 1 0 8", CREAM, 12) + circle(0, 27, 7.5, CREAM, 0)
