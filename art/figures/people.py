"""The layer sheets that people are put together from."""

from functools import partial

from figures import body, clothes, hair, headgear, weapons

RACES = ("valefolk", "burrowkin", "sylvan")
MOODS = ("calm", "cheerful", "stern")

CHOICES = {
    **{f"body_{race}": [partial(body.body, race=race)] for race in RACES},
    "face_m": [partial(body.face, mood=mood) for mood in MOODS],
    "face_f": [partial(body.face, mood=mood, lashes=True) for mood in MOODS],
    "clothes": [clothes.tunic, clothes.vest, clothes.robe, clothes.apron_dress],
    # Saved looks name these files by their place in the list: add at the end, never reorder.
    "hair_m": [hair.short, hair.tousled, hair.topknot, hair.none, hair.curly, hair.ponytail, hair.crest],
    "beard": [hair.none, hair.moustache, hair.short_beard, hair.braided_beard],
    "hair_f": [hair.bob, hair.long, hair.braids, hair.bun, hair.high_ponytail, hair.curls, hair.pigtails],
    # What shows of each of hair_f behind the head and neck, in the same order.
    "hair_back": [partial(hair.behind_neck, length=15), partial(hair.behind_neck, length=24), hair.none, hair.none,
                  hair.high_ponytail_behind, hair.curls_behind, hair.none],
}

_LEANS = {weapons.club: 14, weapons.spiked_club: 14, weapons.spear: 10, weapons.iron_sword: 16,
          weapons.duelling_sword: 12, weapons.sun_blade: 16, weapons.hammer: 9, weapons.halberd: 2,
          weapons.short_bow: 16, weapons.triple_bow: 12, weapons.boomerang: 14, weapons.crossbow: 7,
          weapons.frost_staff: 10, weapons.storm_staff: 10, weapons.star_staff: 10, weapons.blunderbuss: 11,
          weapons.launcher: 10}
_SHIELDS = (weapons.wicker_shield, weapons.kite_shield, weapons.brass_shield)
_GARMENTS = (clothes.padded_vest, clothes.chain_mail, clothes.plate_armour, clothes.star_mail, clothes.wool_cape,
             clothes.royal_cape, headgear.straw_hat, headgear.iron_helm, headgear.plumed_helm, headgear.star_crown)

WORN = {
    **{weapon.__name__: partial(weapons.wield, weapon=weapon(), lean=lean) for weapon, lean in _LEANS.items()},
    **{shield.__name__: partial(weapons.carry, shield=shield()) for shield in _SHIELDS},
    **{garment.__name__: garment for garment in _GARMENTS},
}
