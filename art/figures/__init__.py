"""Walking sheets: people in layers, their gear and mounts, soldiers, animals and monsters."""

from figures import beasts, grumbles, hollow, horses, ondrak, people, sky, soldiers, summons
from figures.rig import save_figure

PERSON = (64, 96)

CREATURES = {
    beasts.sheep: (72, 64), beasts.boar: (80, 64), beasts.wolf: (88, 64), horses.wild_pony: (112, 96),
    soldiers.spearman: PERSON, soldiers.archer: PERSON, soldiers.knight: (72, 104), soldiers.musketeer: (64, 104),
    soldiers.balloonist: (88, 144),
    summons.fairy: (48, 64), summons.spark: (48, 48), summons.golem: (128, 144),
    grumbles.grumble: (80, 96), grumbles.grumble_chief: (96, 128), grumbles.pebble_imp: (56, 72), grumbles.bog_witch: (72, 104),
    grumbles.puffball: (56, 56), grumbles.mossback: (144, 160), grumbles.thunderbelly: (160, 176),
    hollow.skeleton: PERSON, hollow.bone_archer: PERSON, hollow.ghost: (72, 96), hollow.hollow_knight: (80, 112),
    hollow.bone_colossus: (176, 208), hollow.count: (96, 128),
    sky.bat: (72, 56), sky.gargoyle: (104, 96), sky.night_wyrm: (224, 192),
}
MOUNTS = {horses.hobby_horse: (80, 96), horses.pony: (112, 96), horses.war_ram: (112, 96), sky.great_owl: (144, 112)}
ONDRAK = {ondrak.ember_newt: (72, 72), ondrak.cinder_moth: (72, 64), ondrak.ondrak_drake: (176, 144)}


def sheets():
    """Each sheet as (path in the content, cell width, cell height, figure)."""
    for folder, choices in people.CHOICES.items():
        for number, figure in enumerate(choices, 1):
            yield f"data/people/{folder}/{number}.png", *PERSON, figure
    for name, figure in people.WORN.items():
        yield f"data/items/worn/{name}.png", *PERSON, figure
    for folder, cells in (("data/creatures", CREATURES), ("data/items/mounts", MOUNTS), ("ondrak", ONDRAK)):
        for figure, cell in cells.items():
            yield f"{folder}/{figure.__name__}.png", *cell, figure


def render(content_dir):
    for path, width, height, figure in sheets():
        save_figure(content_dir / path, width, height, figure)
