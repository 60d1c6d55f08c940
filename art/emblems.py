"""The small pictures of the menus: logo, flags, campaign marks, and the night's veil. The bell is the icon's too."""

from pathlib import Path

from kit.palette import BARK, BLUE, BRASS, CREAM, DARK_RED, DARK_WOOD, GOLD, INK, LEAF, RED, STEEL, WOOD, highlight, shade
from kit.svg import (box, clip, ellipse, fill, flat, group, move, polygon, polyline, rod, save, save_sheet, shadow,
                     solid, star, stroke)

MOTTO = {"EN": "The Lullaby Bell", "FR": "La Berceuse de Clochemont"}
NAVY, SCARLET, WHITE = "#24408E", "#C8372D", "#FBF7EE"


def bell():
    """About 100 across, centred on the origin."""
    body = "M-44,30C-30,18 -32,0 -28,-16C-24,-42 24,-42 28,-16C32,0 30,18 44,30Q0,42 -44,30Z"
    bands = stroke("M-30,-10Q0,-2 30,-10", BRASS, 4) + stroke("M-36,19Q0,30 36,19", BRASS, 4)
    shine = stroke("M-17,-22Q-21,-6 -22,12", CREAM, 5, opacity=0.8)
    return (rod(ellipse(0, -40, 7), BRASS, 4) + solid(ellipse(5, 40, 9), BRASS, 2)
            + solid(body, GOLD, 7, bands + shine, width=4))


def lettering(words, x, y, size, font, paint, edge):
    text = f'<text x="{x}" y="{y}" font-size="{size}" {font} text-anchor="middle">{words}</text>'
    return group(text, stroke=INK, stroke_width=edge, fill=INK) + group(text, fill=paint)


def logo(language):
    gilt = (f'<linearGradient id="gilt" x2="0" y2="1"><stop offset=".25" stop-color="{CREAM}"/>'
            f'<stop offset=".55" stop-color="{GOLD}"/><stop offset=".9" stop-color="{BRASS}"/></linearGradient>')
    script = 'font-family="Kaushan Script"'
    tail = solid(polygon((0, 0), (56, 0), (56, 36), (0, 36), (16, 18)), DARK_RED, 2)
    ribbon = move(tail, 150, 148) + move(tail, 570, 148, flip=True) + solid(box(190, 140, 340, 38, 4), RED, 3)
    return (gilt + ribbon + lettering(MOTTO[language], 360, 168, 24, 'font-family="Lato" font-weight="900"', CREAM, 4)
            + move(bell(), 148, 74, 1.15, 14)
            + lettering("Tarvel", 402, 128, 140, script, BARK, 14) + lettering("Tarvel", 400, 122, 140, script, "url(#gilt)", 8))


def french_flag():
    return "".join(fill(box(64 * i, 0, 64, 128), colour) for i, colour in enumerate((NAVY, WHITE, SCARLET)))


def british_flag():
    saltire, cross = "M0,0L192,128M192,0L0,128", "M96,0V128M0,64H192"
    return (fill(box(0, 0, 192, 128), NAVY) + stroke(saltire, WHITE, 26) + stroke(saltire, SCARLET, 9)
            + stroke(cross, WHITE, 42) + stroke(cross, SCARLET, 25))


def flag_frame():
    frame = box(6, 6, 192, 128, 5)
    return rod(frame, BRASS, 8, 2) + move(stroke(frame, GOLD, 3), -1, -1)


def score(colour, rays):
    shine = fill(star(36, 38, 35, 16, 10, 18), highlight(colour), opacity=0.6) if rays else ""
    return shine + solid(star(36, 38, 31, 15), colour, 3)


def pennant(colour, mark):
    cloth = "M38,8Q52,4 68,12L60,22L68,33Q52,27 38,32Z"
    return (shadow(38, 68, 12, 3.5) + solid(cloth, colour, 2, mark, width=2.5)
            + rod(polyline((36, 8), (36, 67)), WOOD, 3, 2) + flat(ellipse(36, 6, 4), GOLD, 2))


def campaign_icons():
    socket = fill(star(36, 38, 29, 14), INK, opacity=0.45) + stroke(star(36, 38, 29, 14), shade(BRASS), 2.5)
    silver, gold = score(STEEL, False), score(GOLD, True)
    ticks = "M36,5v11M36,56v11M5,36h11M56,36h11"
    target = rod(ellipse(36, 36, 25) + ticks, CREAM, 4, 2)
    won = pennant(LEAF, fill(star(50, 19, 7, 3), CREAM))
    return [[socket, socket, silver, silver, silver], [silver, silver, gold, gold, gold], [pennant(RED, ""), won, target]]


def medallion(drawing):
    face = ellipse(24, 24, 18.5)
    return solid(ellipse(24, 24, 22.5), BRASS, 2, width=2) + flat(face, DARK_WOOD, 1.5) + clip(face, drawing)


def two_friends():
    def friend(x, y, tunic):
        return flat(ellipse(x, y + 17, 9, 11), tunic, 1.5) + flat(ellipse(x, y, 6), "#F2C49B", 1.5)
    return medallion(friend(30, 18, LEAF) + friend(19, 22, BLUE))


def chatter():
    bubble = "M12,18q0,-4 4,-4h16q4,0 4,4v9q0,4 -4,4h-8l-7,6v-6h-1q-4,0 -4,-4Z"
    return medallion(flat(bubble, CREAM, 1.5) + "".join(fill(ellipse(x, 22.5, 1.8), INK) for x in (18, 24, 30)))


def night():
    """Multiplied over the world and centred on the hero: a lantern's pool of light in a blue night.

    One pixel of this spans a 160th of the map's longer side, so on the maps of the game a window at zoom 1 sees only
    its middle 85 to 115 pixels across and 47 to 65 down. The lantern is therefore small: full light out to `lit`
    pixels from the hero, full night from `dark`, which lies within the window's top and bottom edges even on the
    largest of those maps. The lightest night of a wave (a whole town, laying this at 0.45) leaves the window's edges
    more than a third darker, and the darkest (0.9) a fifth as bright, enough to make out who is coming."""
    lit, dark = 8, 22
    lantern, moonlight = (0xFF, 0xF4, 0xDC), (0x14, 0x18, 0x44)

    def stop(radius):
        fade = (radius - lit) / (dark - lit)
        light = 1 - fade * fade * (3 - 2 * fade)
        colour = "".join(f"{round(m + (l - m) * light):02X}" for l, m in zip(lantern, moonlight))
        return f'<stop offset="{radius / dark:.4f}" stop-color="#{colour}"/>'
    stops = "".join(stop(lit + (dark - lit) * step / 14) for step in range(15))
    return (f'<radialGradient id="lantern" gradientUnits="userSpaceOnUse" cx="160" cy="160" r="{dark}">{stops}'
            '</radialGradient>' + fill(box(0, 0, 320, 320), "url(#lantern)"))


def render(content_dir):
    images, languages = Path(content_dir, "images"), Path(content_dir, "languages")
    for language in MOTTO:
        save(images / f"logo{language}.png", 720, 190, logo(language))
    save(images / "facebook.png", 48, 48, two_friends())
    save(images / "twitter.png", 48, 48, chatter())
    save(images / "night.png", 320, 320, night())
    save_sheet(images / "campaignIcons.png", 72, 72, campaign_icons())
    save(languages / "EN.png", 192, 128, british_flag())
    save(languages / "FR.png", 192, 128, french_flag())
    save(languages / "border.png", 204, 140, flag_frame())
