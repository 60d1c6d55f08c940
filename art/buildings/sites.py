"""Building sites, stage by stage."""

from kit.palette import BARK, CREAM, EARTH, INK, RED, STONE
from kit.svg import box, ellipse, fill, flat, move, rod, solid, stroke

from buildings.defences import stake
from buildings.materials import beam, crate, ledge, logs, masonry, planks
from icons import goods


def plot(half):
    pegs = "".join(beam(f"M{x},{y}v-11", 2.5) for x in (-half, half) for y in (-44, 0))
    return fill(box(-half - 6, -50, 2 * half + 12, 56, 14), EARTH, opacity=0.9) + stroke(box(-half, -52, 2 * half, 44), CREAM, 1.6) + pegs


def ladder(x, height):
    return rod(f"M{x},3l6,{-height}M{x + 12},3l6,{-height}" + "".join(f"M{x + 6 * y / height:.1f},{3 - y}h12" for y in range(9, height, 11)), EARTH, 2, 1.4)


def site_small(stage):
    drawing = plot(48)
    if stage >= 1:
        drawing += planks(box(-40, -40, 80, 32), "#B98A52") + masonry(box(-42, -10, 84, 10), STONE, 14, 10)
    if stage >= 2:
        drawing += beam("M-37,-10V-66H37V-10M0,-10V-66M-37,-44L-16,-66M37,-44L16,-66", 4)
    if stage >= 3:
        drawing += logs(box(-40, -48, 80, 38)) + beam("M-46,-62L0,-106L46,-62M0,-66V-106M-24,-84H24", 4) + ladder(-34, 74)
    return drawing + move(goods.wood(), 40, -9, 0.6 - 0.07 * stage)


def site_large(stage):
    height = (0, 14, 44, 74)[stage]
    drawing = plot(62)
    if stage >= 2:
        load = stroke("M-6,-132V-112", INK, 1.8) + solid(box(-17, -112, 22, 15, 1), STONE, 2, width=2.2)
        drawing += beam("M46,-20V-142M62,-126L-10,-134M46,-104L18,-130", 4.5) + load + flat(ellipse(-6, -132, 5), RED, 2)
    if stage >= 1:
        drawing += planks(box(-52, -42, 104, 34), BARK) + masonry(f"M-56,0V{-height - 11}h27v11h45v{min(height - 8, 11)}H56V0Z")
    if stage >= 3:
        drawing += beam("M-64,2V-94M-20,2V-94M-64,-6L-20,-48", 3) + ledge(29, -48, EARTH, 6, -42) + ladder(4, 70)
    return drawing + move(goods.stone(), 52, -8, 0.7) + crate(-60, 4, 18)


def site_wall(stage):
    earth = fill(ellipse(0, -5, 30, 12), EARTH, opacity=0.9) + "".join(fill(ellipse(x, -7, 6, 3), BARK) for x in (-17, 0, 17))
    return earth + (stake(-17, -6, 60) + move(stake(0, 0, 50), 0, -6, 1, 12) if stage else "") + move(goods.wood(), 12, -5, 0.45)


# Width, height, frames.
SIZES = {site_small: (128, 128, 4), site_large: (160, 160, 4), site_wall: (64, 80, 2)}
