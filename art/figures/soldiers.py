"""The town's troops, on the same body as its people."""

from figures import clothes, hair, headgear, weapons
from figures.body import body, face, features, linen, on_head, on_trunk, skull
from figures.gaits import hover
from figures.rig import ball, bead, both, limb, line, pair, part, patch, sharp_shape
from kit.palette import BARK, BLUE, BRASS, CREAM, DARK_WOOD, GOLD, RED, STEEL, WOOD, shade
from kit.svg import box, ellipse, fill, move, star

FAIR, TANNED = "#F8CFA6", "#DDA576"
NAVY = "#34508F"


def spearman(pose):
    return (body(pose, skin=FAIR) + face(pose, "stern") + clothes.tunic(pose, BLUE) + clothes.padded_vest(pose)
            + hair.moustache(pose, BARK) + headgear.leather_cap(pose) + weapons.wield(pose, weapons.spear(), 10))


def quiver(pose):
    arrows = both(patch("M1,-9V-19L5,-22V-9Z", CREAM))
    case = arrows + part(box(-4.5, -11, 9, 23, 3), WOOD, line("M-5,-6H5", GOLD), 2)
    return on_trunk(pose, pose.pick("", move(case, 0, -30, turn=-28), move(case, -15, -32, turn=-20)))


def archer(pose):
    return (body(pose, skin=FAIR) + face(pose, "calm", lashes=True) + clothes.tunic(pose, "#8FC4E8")
            + hair.short(pose, RED) + headgear.hood(pose, "#2F7A4F") + quiver(pose)
            + weapons.wield(pose, weapons.short_bow(), 16))


def knight(pose):
    figure = (body(pose, skin=FAIR, cloth=STEEL, shoes=shade(STEEL)) + face(pose, "calm") + clothes.tunic(pose, BLUE)
              + clothes.plate_armour(pose) + headgear.iron_helm(pose) + weapons.carry(pose, weapons.kite_shield())
              + weapons.wield(pose, weapons.sword("#E8EDF0", GOLD), 16))
    return move(figure, scale=1.08)


def musketeer(pose):
    sash = on_trunk(pose, pose.turn(limb("M-9,-41L10,-24", CREAM, 2.5) + bead(0, -32, 2.2, GOLD), ""))
    return (body(pose, skin=TANNED, cloth=CREAM, shoes=DARK_WOOD) + face(pose, "stern") + clothes.tunic(pose, NAVY)
            + sash + hair.short(pose, DARK_WOOD) + hair.moustache(pose, DARK_WOOD) + headgear.cavalier_hat(pose, RED)
            + weapons.wield(pose, weapons.musket(), 10))


def _balloon(pose):
    stars = "".join(fill(star(x, y, size, size * 0.45), GOLD)
                    for x, y, size in ((0, -108, 9), (-24, -112, 5), (24, -104, 5), (-15, -93, 4), (14, -124, 4)))
    gores = fill(ellipse(0, -104, 26, 33) + ellipse(0, -104, 11, 33), "#3A3590", fill_rule="evenodd", opacity=0.5)
    hem = line("M-30,-88Q0,-76 30,-88", GOLD, 4)
    envelope = "M-11,-74C-52,-92 -44,-134 0,-134C44,-134 52,-92 11,-74Z"
    return (part(envelope, "#6A62D0", gores + move(stars, pose.pick(0, 0, 5), flip=pose.back) + hem, 6)
            + patch(box(-12, -77, 24, 5, 2), BRASS))


def balloonist(pose):
    goggles = "" if pose.back else pair(pose, bead(6.5, -10, 4.6, GOLD) + fill(ellipse(6.5, -10, 2.4), "#BFE6F0"), 5)
    pilot = (linen(pose) + clothes.tunic(pose, BLUE) + skull(pose, FAIR) + features(pose, "calm")
             + headgear.leather_cap(pose) + on_head(pose, goggles))
    weave = line("M-20,-23H20M-20,-17H20M-9,-30V-8M0,-30V-8M9,-30V-8", WOOD, 1.5)
    basket = part(sharp_shape((18, -29), (14, -10)), "#DDB872", weave) + limb("M-18,-29H18", WOOD, 3)
    bombs = pose.pick(both(ball(20, -17, 5, 5, "#4A4A58")), both(ball(19, -17, 4, 6, CREAM)),
                      limb("M12,-31L27,-25", BRASS, 5) + ball(-19, -17, 4, 6, CREAM))
    craft = both(line("M17,-29L19,-52L11,-74")) + move(pilot, 0, -2, 0.78) + basket + bombs + _balloon(pose)
    return hover(pose, move(move(craft, 0, 100), 0, -100, turn=2.5 * pose.step), 20)
