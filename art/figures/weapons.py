"""What is held. A weapon is drawn upright with its grip on the origin and its edge to the right."""

from figures.body import fist, on_trunk, shield_hand, silhouette, weapon_hand
from figures.rig import TINTED, WHITE, ball, bead, behind, dot, flip, limb, line, part, patch, sharp_shape, squeeze
from kit.palette import BARK, BLUE, BRASS, CREAM, EARTH, GOLD, RED, SLATE, STEEL, STONE, WOOD, shade
from kit.svg import box, ellipse, fill, flat, glow, move, star


def wield(pose, weapon, lean=6):
    """A weapon in a person's hand, with the fingers showing over it. A short one can `lean` clear of the face."""
    hand = weapon_hand(pose)
    held = move(flip(weapon) if pose.front else weapon, *hand,
                turn=pose.pick(-lean / 2, lean / 2, lean - 3 * pose.step))
    return behind(on_trunk(pose, held), fist(pose, hand) if pose.front else silhouette(pose))


def carry(pose, shield):
    x, y = shield_hand(pose)
    if pose.back:
        inside = squeeze(shield, 0.8) + behind(fill(box(-14, -18, 28, 36), BARK), _outside(shield))
        return behind(on_trunk(pose, move(inside, x, y - 2)), silhouette(pose))
    return on_trunk(pose, move(shield, pose.turn(x - 2, x * 0.6), y - 2))


def _outside(shield):
    return behind(fill(box(-16, -20, 32, 40), WHITE), squeeze(shield, 0.62, 0.82))


def club():
    knots = dot(2, -24, 1.6, BARK) + line("M-2,-18V-12", BARK, 1.5)
    return part("M-2,7L-3,-8Q-8,-26 -4,-31Q1,-35 6,-30Q8,-24 3,-8L2,7Z", "#A9743F", knots, 2)


def spear(head=STONE):
    return (limb("M0,20V-40", WOOD, 2.4) + part(sharp_shape((0, -57), (5, -44), (0, -37)), head, depth=2)
            + patch(box(-3, -39, 6, 4, 1), RED))


def sword(steel=TINTED, hilt="#A89880", marks=""):
    blade = part(sharp_shape((0, -43), (4, -36), (3.6, -6)), steel, fill(box(0, -44, 5, 40), shade(steel)) + marks, 1)
    return limb("M0,-4V5", BARK, 2) + bead(0, 7, 2.4, hilt) + blade + limb("M-6.5,-6H6.5", hilt, 2.2)


def hammer():
    bands = line("M-4,-38V-22M4,-38V-22", SLATE)
    return limb("M0,9V-26", WOOD, 2.8) + part(box(-8.5, -37, 17, 14, 2.5), STEEL, bands, 2)


def halberd():
    axe = part("M0,-42L8,-48Q12,-38 8,-28L0,-34L-7,-38Z", STEEL, depth=1.5)
    tip = patch(sharp_shape((0, -57), (2.8, -47), (0, -42)), STEEL)
    return limb("M0,20V-44", BARK, 2.4) + move(tip + axe, -0.5) + bead(0, -28, 2.4, RED)


def bow(wood="#B9803F"):
    return (line("M-6,-24V20", CREAM, 1.6) + limb("M-6,-25Q-5,-20 -1,-16Q7,-2 -1,12Q-5,16 -6,21", wood, 2.6)
            + line("M1.5,-11L2.5,-8M2,5L1,8", RED, 2.6))


def boomerang():
    stripes = line("M1,-12l9,3M-2,-17l7,-6", RED, 2.5) + line("M0,-7l8,3", CREAM, 2)
    return part("M-3,3Q-1,-6 3,-13Q-2,-19 -7,-22Q-8,-28 -2,-26Q7,-21 10,-13Q8,-4 3,5Z", "#DDA85C", stripes, 1.5)


def crossbow():
    return (line("M-9,-17L0,-9L9,-17", CREAM, 1.6) + limb("M0,7V-25", WOOD, 3.6)
            + limb("M-8.5,-17Q0,-27 8.5,-17", STEEL, 2) + patch(sharp_shape((0, -33), (3, -26)), STEEL))


def staff():
    claw = limb("M-6,-44Q-6,-35 0,-34Q6,-35 6,-44", "#9A8F88", 1.6)
    return (glow(0, -45, 12, WHITE, 0.9) + limb("M0,20V-34", "#8A7868", 2.6) + claw + ball(0, -45, 6, 6, TINTED)
            + fill(star(-1, -46, 4, 1.2, 4), WHITE))


def _stock():
    return part("M-2,-20H3V2L5,14H-4L-2,2Z", WOOD, depth=1.5)


def blunderbuss():
    barrel = part("M-2.5,-6V-24Q-3,-31 -7.5,-35H7.5Q3,-31 2.5,-24V-6Z", GOLD, line("M-4,-18H4", BARK), 1.5)
    return _stock() + barrel + patch(ellipse(0, -35, 7.5, 2.6), BARK)


def musket():
    return (limb("M0,-4V-52", STEEL, 2) + _stock() + line("M-2,-17H3M-2,-36H2", GOLD, 2.4)
            + limb("M-3,-6l-3,-3", SLATE, 1))


def launcher():
    stripes = line("M-8,-6L8,-13M-8,-18L8,-25M-8,6L8,-1", CREAM, 4)
    return (patch(sharp_shape((0, -48), (6, -35)), BLUE) + part(box(-5.5, -33, 11, 43, 2), RED, stripes, 2)
            + patch(box(-7, -36, 14, 5, 2), GOLD) + patch(box(-6.5, 7, 13, 4, 2), GOLD))


def wicker_shield():
    weave = line(ellipse(0, 0, 7, 8) + "M-11,0H11M0,-12V12M-8,-9L8,9M8,-9L-8,9", WOOD, 1.4)
    return ball(0, 0, 11, 12, "#DDB872", weave) + bead(0, 0, 3, EARTH)


def kite_shield(field=BLUE, charge=line("M0,-9V10M-6.5,-3H6.5", GOLD, 3)):
    return part("M-10.5,-12Q0,-15 10.5,-12V0Q9,11 0,16Q-9,11 -10.5,0Z", field, charge, 2.5)


def brass_shield():
    sun = flat(star(0, 0, 9.5, 5.5, 8), GOLD, 1.1)
    return ball(0, 0, 12.5, 13.5, BRASS, sun) + bead(0, 0, 3.2, RED)
