"""What is held. A weapon is drawn upright with its grip on the origin and its edge to the right."""

from figures.body import fist, on_trunk, shield_hand, silhouette, weapon_hand
from figures.rig import WHITE, ball, bead, behind, dot, flip, limb, line, part, patch, sharp_shape, squeeze, tusk
from kit.palette import BARK, BLUE, BRASS, CREAM, EARTH, GOLD, LEAF, PINE, PLASTER, PURPLE, RED, SLATE, STEEL, STONE, WOOD, shade
from kit.svg import box, ellipse, fill, flat, glow, move, star

ICE = "#9FE0F0"
VIOLET = "#8C7BE8"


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


def spiked_club():
    spikes = "".join(move(tusk(0, 0, 1.1, 90 * side), (4.5 - y / 8) * side, y) for side in (-1, 1) for y in (-25, -17, -9))
    studs = dot(2, -22, 1.6, PLASTER) + dot(-2, -14, 1.6, PLASTER)
    wood = "M-2.5,7L-3.5,-6Q-9,-24 -5,-30Q1,-35 7,-29Q9,-22 3.5,-6L2.5,7Z"
    return spikes + move(tusk(0, 0, 1.1), 0.5, -32) + part(wood, BARK, studs, 2) + patch(box(-3.5, -2, 7, 5, 1), RED)


def spear(head=STONE):
    return (limb("M0,20V-40", WOOD, 2.4) + part(sharp_shape((0, -57), (5, -44), (0, -37)), head, depth=2)
            + patch(box(-3, -39, 6, 4, 1), RED))


def sword(steel=STEEL, hilt=BRASS, marks=""):
    blade = part(sharp_shape((0, -43), (4, -36), (3.6, -6)), steel, fill(box(0, -44, 5, 40), shade(steel)) + marks, 1)
    return limb("M0,-4V5", BARK, 2) + bead(0, 7, 2.4, hilt) + blade + limb("M-6.5,-6H6.5", hilt, 2.2)


def iron_sword():
    return sword(marks=line("M0,-34V-9", shade(STEEL), 1.4))


def duelling_sword():
    """A rapier: a long needle of a blade over a cup guard and a knuckle bow."""
    blade = patch(sharp_shape((0, -52), (1.6, -47), (1.6, -6)), STEEL)
    guard = (limb("M4.5,-5Q9,2 2,7", GOLD, 1.6) + limb("M-9,-7H9", GOLD, 1.6)
             + part("M-5.5,-7Q-5,0 0,1Q5,0 5.5,-7Z", GOLD, depth=1))
    return limb("M0,0V6", BARK, 2) + bead(0, 8, 2.2, GOLD) + blade + guard


def sun_blade():
    """A broad blade that shines, with a sun on its hilt."""
    edge = sharp_shape((0, -46), (6.5, -38), (5.5, -8), (3, -6))
    blade = part(edge, "#FFE9A0", line("M0,-38V-10", "#E0B040", 1.6), 1.5)
    sun = flat(star(0, -3, 6.5, 3.8, 10), "#F08A2E", 1.2) + bead(0, -3, 2.6, GOLD)
    return (glow(0, -27, 13, GOLD, 0.8) + limb("M0,0V6", BARK, 2.2) + bead(0, 8, 2.4, GOLD) + blade
            + limb("M-9,-6H9", GOLD, 2.6) + sun)


def hammer():
    bands = line("M-4,-38V-22M4,-38V-22", SLATE)
    return limb("M0,9V-26", WOOD, 2.8) + part(box(-8.5, -37, 17, 14, 2.5), STEEL, bands, 2)


def halberd():
    axe = part("M0,-42L8,-48Q12,-38 8,-28L0,-34L-7,-38Z", STEEL, depth=1.5)
    tip = patch(sharp_shape((0, -57), (2.8, -47), (0, -42)), STEEL)
    return limb("M0,20V-44", BARK, 2.4) + move(tip + axe, -0.5) + bead(0, -28, 2.4, RED)


def short_bow(wood="#B9803F"):
    return (line("M-6,-24V20", CREAM, 1.6) + limb("M-6,-25Q-5,-20 -1,-16Q7,-2 -1,12Q-5,16 -6,21", wood, 2.6)
            + line("M1.5,-11L2.5,-8M2,5L1,8", RED, 2.6))


def _arrow(length, turn, feather=LEAF):
    vanes = patch("M0,0l4,-3.5h4l-3,3.5l3,3.5h-4Z", feather)
    head = patch(f"M{length + 6},0L{length - 1},-3.6V3.6Z", STEEL)
    return move(limb(f"M0,0H{length}", EARTH, 1.4) + vanes + head, -6, -3, turn=turn)


def triple_bow():
    """A recurved bow with three arrows fanned on its string."""
    limbs = "M1,-31Q-6,-31 -6,-26Q-6,-21 -2,-17Q10,-3 -2,11Q-6,15 -6,20Q-6,25 1,25"
    arrows = "".join(_arrow(15, turn) for turn in (-24, 24, 0))
    return (line("M-6,-26V20", CREAM, 1.6) + limb(limbs, "#3F7F5C", 3) + arrows
            + bead(1, -31, 2, GOLD) + bead(1, 25, 2, GOLD))


def boomerang():
    stripes = line("M1,-12l9,3M-2,-17l7,-6", RED, 2.5) + line("M0,-7l8,3", CREAM, 2)
    return part("M-3,3Q-1,-6 3,-13Q-2,-19 -7,-22Q-8,-28 -2,-26Q7,-21 10,-13Q8,-4 3,5Z", "#DDA85C", stripes, 1.5)


def crossbow():
    return (line("M-9,-17L0,-9L9,-17", CREAM, 1.6) + limb("M0,7V-25", WOOD, 3.6)
            + limb("M-8.5,-17Q0,-27 8.5,-17", STEEL, 2) + patch(sharp_shape((0, -33), (3, -26)), STEEL))


def frost_staff():
    """An ice crystal with two splinters beside it."""
    shards = "".join(move(patch(sharp_shape((0, -9), (2.5, -3), (0, 0)), ICE), 4 * side, -37, turn=28 * side)
                     for side in (-1, 1))
    crystal = part(sharp_shape((0, -58), (6, -46), (0, -34)), ICE, line("M-1,-52L-2.5,-44", WHITE, 1.4), 1.5)
    return (glow(0, -46, 12, ICE, 0.9) + limb("M0,20V-36", "#6F8FB5", 2.6) + shards + crystal
            + patch(box(-3.5, -37, 7, 5, 1.5), STEEL))


def storm_staff():
    """A brass fork holding a bolt of lightning."""
    bolt = flat("M3,-60L-5,-46H0L-2.5,-36L6,-50H1Z", "#FFE95C", 1.4)
    fork = limb("M-7,-52Q-8,-37 0,-35Q8,-37 7,-52", BRASS, 2.2)
    return glow(0, -48, 12, GOLD, 0.9) + limb("M0,20V-35", PURPLE, 2.6) + fork + bolt + bead(0, -33, 2.4, BRASS)


def star_staff():
    """A golden star with a violet stone, on a white shaft."""
    head = part(star(0, -47, 11, 5), GOLD, bead(0, -47, 2.8, VIOLET), 1.5)
    sparkles = fill(star(-11, -58, 3.5, 0.9, 4) + star(10, -36, 2.6, 0.7, 4), WHITE)
    return (glow(0, -47, 13, VIOLET, 0.9) + limb("M0,20V-38", PLASTER, 2.6) + patch(box(-3, -38, 6, 4, 1.5), VIOLET)
            + head + sparkles + bead(0, 21, 2.2, GOLD))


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
