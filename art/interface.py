"""The in-game interface: its atlas in both editions, the atlas description and the character sheet.

Everything is drawn at twice the size at which it is shown.
"""

import subprocess
import sys
from pathlib import Path

from overlay import furniture, icons
from overlay.pen import Document, place

ATLAS_WIDTH = 2048
GAP = 10

# The game cuts the product card out by its position, not by a name.
CARD_X, CARD_Y, CARD_WIDTH, CARD_HEIGHT = 128, 640, 128, 192

GREEN_WELL = ("#7fc05a", "#35702f")
RED_WELL = ("#d9684a", "#7d2c20")
BLUE_WELL = ("#5a97dc", "#2a4f8c")

ROUND_BUTTONS = {
    "attackButton": icons.sword, "reliveButton": icons.winged_heart, "CharacterButton": icons.hero,
    "InventoryButton": icons.backpack, "RessourcesButton": icons.stockpile, "HomeButton": icons.house,
    "BuildingButton": icons.tower, "WorkshopButton": icons.anvil, "LandRessourcesButton": icons.tree,
    "homeReturnButton": icons.home_return, "OptionsButton": icons.cog, "sendWave": icons.horn,
}
ORDER_BUTTONS = {
    "orderAggressive": (icons.crossed_swords, RED_WELL), "orderDefensive": (icons.shield, GREEN_WELL),
    "orderPatrol": (icons.patrol, BLUE_WELL), "orderHalt": (icons.halt, None),
}
BAR_BUTTONS = {
    "CharacterButton2": icons.scroll, "BestiaryButton": icons.bestiary, "autoModeOff": icons.auto_off,
    "autoModeOn": icons.auto_on, "demolishHome": icons.demolition,
}


def _bare(emblem, size, scale):
    return size, size, place(emblem, x=size / 2, y=size / 2, scale=scale)


def regions(shop):
    """Name -> (width, height, drawing)."""
    skip = "".join(place(icons.arrowhead(0), x=x, y=36, scale=0.65) for x in (42, 70))
    return {
        "inventoryMWindow": (950, 630, shop.inventory(female=False)),
        "inventoryFWindow": (950, 630, shop.inventory(female=True)),
        "ressourcesWindow": (552, 626, shop.window(552, 626)),
        "smallWindow": (480, 626, shop.window(480, 626)),
        **{name: (128, 128, shop.medallion(emblem())) for name, emblem in ROUND_BUTTONS.items()},
        **{name: (128, 128, shop.medallion(emblem(), well=well)) for name, (emblem, well) in ORDER_BUTTONS.items()},
        **{name: (128, 128, shop.tile(emblem())) for name, emblem in BAR_BUTTONS.items()},
        "attackButtonEmpty": (128, 128, shop.medallion()),
        "BarButton": (128, 128, shop.tile()),
        "gaugeBack": (128, 128, shop.gauge_back()),
        "gaugeColor": (128, 128, shop.gauge_liquid()),
        "gaugeFront": (128, 128, shop.gauge_ring()),
        "gaugeAuto": (128, 128, shop.gauge_auto()),
        "waves": (128, 128, shop.banner()),
        "equipFrame": (128, 128, shop.worn_frame()),
        "equipLeftFrame": (128, 128, shop.worn_frame("left")),
        "equipRightFrame": (128, 128, shop.worn_frame("right")),
        "moveArrows": (128, 128, furniture.move_arrows()),
        "leftButton": _bare(icons.arrowhead(180), 128, 1.7),
        "rightButton": _bare(icons.arrowhead(0), 128, 1.7),
        "helpArrow": _bare(icons.arrow(45), 128, 1.6),
        "tradeButton": (192, 96, shop.trade()),
        "barrack": _bare(icons.shield(), 96, 1.2),
        "wideButton": (450, 72, shop.row()),
        "passButton": (108, 72, shop.plaque(108, 72, shop.finish.well) + skip),
        "ageButton": (88, 60, shop.plaque(88, 60, shop.finish.well, rim=4)),
        "townfolkIcon": _bare(icons.villager(), 64, 0.74),
        "veskLegionsIcon": _bare(icons.monster(), 64, 0.76),
        "downButton": (64, 64, shop.medallion(icons.arrowhead(90), 64)),
        "validButton": (64, 64, shop.medallion(icons.tick(), 64, GREEN_WELL)),
        "nextButton": (64, 64, shop.medallion(icons.arrow(0), 64, BLUE_WELL)),
        "closeButton": (64, 64, shop.medallion(icons.cross(), 64, RED_WELL)),
        # On a wide screen the bottom fifth of this square lies below the edge.
        "continueButton": (64, 64, place(icons.arrowhead(90), x=32, y=19, scale=0.9)),
        "moveCursor": (64, 64, furniture.move_marker()),
        "workCursor": (64, 64, furniture.work_marker()),
        "attackCursor": (64, 64, furniture.attack_marker()),
        "bubble": (64, 64, furniture.balloon()),
        "helpButton": (48, 48, shop.medallion(icons.question_mark(), 48, BLUE_WELL)),
        "attackIcon": _bare(icons.sword(), 48, 0.66),
        "defenseIcon": _bare(icons.shield(), 48, 0.58),
        "speedIcon": _bare(icons.boot(), 48, 0.56),
    }


def pack(pictures):
    """Name -> (x, y), on shelves that leave the card's place free; and the height used."""
    places = {}
    x = y = shelf = 0
    for name, (width, height, _) in sorted(pictures.items(), key=lambda entry: -entry[1][1]):
        if x + width > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf + GAP, 0
        if y < CARD_Y + CARD_HEIGHT + GAP and y + height + GAP > CARD_Y:
            x = max(x, CARD_X + CARD_WIDTH + GAP)
        places[name] = (x, y)
        x, shelf = x + width + GAP, max(shelf, height)
    return places, y + shelf


def atlas(finish):
    """The picture and its description."""
    document = Document()
    shop = furniture.Workshop(document, finish)
    pictures = regions(shop)
    places, height = pack(pictures)
    parts = [place(shop.card(), x=CARD_X, y=CARD_Y)]
    parts += [place(pictures[name][2], x=x, y=y) for name, (x, y) in places.items()]
    entries = [f'  <SubTexture name="{name}" x="{x}" y="{y}" width="{pictures[name][0]}" height="{pictures[name][1]}"/>'
               for name, (x, y) in sorted(places.items())]
    return document.text(ATLAS_WIDTH, height, parts), "\n".join(["<TextureAtlas>", *entries, "</TextureAtlas>", ""])


def render(content_dir):
    folder = Path(content_dir) / "interface"
    folder.mkdir(parents=True, exist_ok=True)
    picture, description = atlas(furniture.BRASS)
    (folder / "interface.svg").write_text(picture)
    (folder / "interface.xml").write_text(description)
    (folder / "interfaceOndrak.svg").write_text(atlas(furniture.JEWELLED)[0])

    document = Document()
    sheet = furniture.Workshop(document, furniture.BRASS).character_sheet()
    subprocess.run(["rsvg-convert", "-o", folder / "characterSheet.png"],
                   input=document.text(964, 818, [sheet]).encode(), check=True)


if __name__ == "__main__":
    render(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content")
