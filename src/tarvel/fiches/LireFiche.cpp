/*
 * Turns one JSON record into a `Fiche`, a single flat structure for all kinds of record, through a
 * series of readers that each fill their share of the fields. Apart from the race scores, the
 * readers run whatever the type, since a missing key just gives an empty value. They share one
 * cursor and one fault text, so a fault never stops the reading and the outcome is judged at the
 * end. The type must be known before the readers that interpret `gain` and `death` by it.
 */
#include "tarvel/fiches/LireFiche.h"

#include "tarvel/fiches/Lecteur.h"
#include "tarvel/fiches/LireGroupes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tarvel::fiches {

namespace {

/// A weighted draw lists each id `rate` times.
constexpr int RATE_MAX = 10'000;

void lire_enveloppe(const Lecteur& l, Fiche& fiche)
{
    fiche.id = l["id"].texte();
    fiche.chemin = l["chemin"].texte();
    fiche.category = l["category"].texte();
    fiche.no = l["no"].reel();
    fiche.age = l["age"].entier(0);
    fiche.name = l["name"].traduit();
    fiche.pluralName = l["pluralName"].traduit();
    fiche.description = l["description"].traduit();
    // `lire_creature`, `lire_stock`, `lire_objet`, the race scores and `verifier` all test this
    // field, so the envelope has to be read before them.
    fiche.type = type_depuis_nom(l["type"].texte());
}

void lire_images(const Lecteur& l, Fiche& fiche)
{
    fiche.width = l["width"].entier(0, TAILLE_MAX);
    fiche.height = l["height"].entier(0, TAILLE_MAX);
    fiche.visualWidth = l["visualWidth"].entier(0, TAILLE_MAX);
    fiche.visualHeight = l["visualHeight"].entier(0, TAILLE_MAX);
    fiche.frames = l["frames"].entier(0, IMAGES_MAX);
    fiche.steps = l["steps"].entier(0, IMAGES_MAX);
    fiche.rotate = l["rotate"].reel();
    fiche.color = l["color"].couleur();
    fiche.scale = l["scale"].reel(0, TAILLE_MAX);
    fiche.scaleX = l["scaleX"].reel(0, TAILLE_MAX);
    fiche.scaleY = l["scaleY"].reel(0, TAILLE_MAX);
    fiche.pictures = lire_layers(l["pictures"]);
    fiche.appearance = l["appearance"].table(lire_appearance);
    fiche.mount = l["mount"].option(lire_mount);
    fiche.picture = lire_picture(l["picture"]);
}

void lire_creature(const Lecteur& l, Fiche& fiche)
{
    fiche.health = l["health"].entier(0);
    fiche.defense = l["defense"].entier(0);
    fiche.speed = l["speed"].reel(0);
    fiche.flying = l["flying"].present();
    fiche.kamikaze = l["kamikaze"].present();
    fiche.otherSex = l["otherSex"].present();
    fiche.rate = l["rate"].entier(0, RATE_MAX);
    fiche.ai = l["ai"].texte();
    fiche.changeBestiary = l["changeBestiary"].texte();
    fiche.healingEffect = l["healingEffect"].texte();
    fiche.sex = l["sex"].texte();
    fiche.created.move = l["created"]["move"].option(lire_move);
    // An item's `death` is a use, read by `lire_objet`. Reading it here as well would apply the
    // wrong parser to the same key and could report a fault in a valid record.
    if (fiche.type != Type::item) {
        fiche.death = l["death"].option(lire_death);
    }
}

void lire_scores_de_race(const Lecteur& l, Fiche& fiche)
{
    // Takes every number at the top level of the record, including keys that other readers know:
    // `width` 40 and an unknown key at 12 both become scores. Members that are not numbers are
    // skipped without a fault, but a number beyond `LIMITE` is refused even under an unknown key.
    for (const auto& [cle, valeur] : l.membres()) {
        if (valeur.est_nombre()) {
            fiche.scores.emplace_back(cle, valeur.reel());
        }
    }
}

void lire_caracteristique(const Lecteur& l, Fiche& fiche)
{
    fiche.timeRegeneration = l["timeRegeneration"].reel(0);
    fiche.timeRecovery = l["timeRecovery"].reel(0);
    fiche.autoRecovery = l["autoRecovery"].reel(0);
    fiche.autoRestoreOn = l["autoRestoreOn"].traduit();
    fiche.autoRestoreOff = l["autoRestoreOff"].traduit();
    fiche.job = l["job"].traduit();
    fiche.jobM = l["jobM"].traduit();
    fiche.jobF = l["jobF"].traduit();
    fiche.skills = l["skills"].textes();
    // One key, two meanings: a text names a characteristic, a number is the score itself. An empty
    // text takes the first branch and leaves the id empty, which `verifier` refuses for a skill.
    if (const Lecteur base = l["defaultScore"]; base.est_texte()) {
        fiche.defaultScoreId = base.texte();
    } else {
        fiche.defaultScore = base.entier(0);
    }
}

void lire_stock(const Lecteur& l, Fiche& fiche)
{
    fiche.zero = l["zero"].paroles();
    fiche.lack = l["lack"].paroles();
    fiche.out = l["out"].paroles();
    fiche.full = l["full"].paroles();
    fiche.disableRawMaterial = l["disableRawMaterial"].present();
    // An empty text counts as absent and leaves `maxQuantity` unset. Any other text must be
    // "infinity"; a number other than 0 reaches `formule`, which reports that an object is needed.
    if (const Lecteur capacite = l["maxQuantity"]; capacite.est_texte() && capacite.present()) {
        capacite.exiger(capacite.texte() == "infinity", "must be \"infinity\" or an object");
        fiche.infinity = true;
        // Sets an empty formula, so that `maxQuantity` holds a value for an unlimited capacity
        // too; `infinity` tells it apart from a written empty object.
        fiche.maxQuantity.emplace();
    } else {
        fiche.maxQuantity = capacite.option(&Lecteur::formule);
    }
    if (fiche.type != Type::item) {
        // For other types `gain` is a table of whole amounts, each at least 1; for an item it is a
        // use, left to `lire_objet`.
        fiche.gain = l["gain"].quantites(1);
    }
}

void lire_objet(const Lecteur& l, Fiche& fiche)
{
    fiche.lost = l["lost"].traduit();
    fiche.equip = l["equip"].present();
    fiche.sell = l["sell"].present();
    fiche.use = l["use"].option(lire_use);
    fiche.unequip = l["unequip"].option(lire_use);
    fiche.recycle = l["recycle"].option(lire_use);
    fiche.upgrade = l["upgrade"].liste(lire_production);
    fiche.addItems = l["addItems"].liste(lire_equipment);
    fiche.bonusSpeed = l["bonusSpeed"].reel();
    fiche.xpAttack = l["xpAttack"].option(lire_experience);
    fiche.xpDefense = l["xpDefense"].option(lire_experience);
    fiche.xpPrimaryCharacteristic = l["xpPrimaryCharacteristic"].table(lire_experience);
    fiche.xpSecondaryCharacteristic = l["xpSecondaryCharacteristic"].table(lire_experience);
    fiche.xpSkill = l["xpSkill"].table(lire_experience);
    // The other half of the tests in `lire_creature` and `lire_stock`: the same two keys, parsed
    // as uses and kept in fields of their own. The conditions must stay opposite, or a key would
    // be read twice or not at all.
    if (fiche.type == Type::item) {
        fiche.gainUse = l["gain"].option(lire_use);
        fiche.deathUse = l["death"].option(lire_use);
    }
}

void lire_batiment(const Lecteur& l, Fiche& fiche)
{
    fiche.build = l["build"].option(lire_build);
    fiche.repair = l["repair"].option(lire_repair);
    fiche.produce = l["produce"].liste(lire_production);
    fiche.quantity = l["quantity"].entier(0);
    fiche.resurrect = l["resurrect"].entier(0);
    fiche.regeneration = l["regeneration"].entier(0);
    fiche.title = l["title"].traduit();
    fiche.buttonsType = l["buttonsType"].texte();
    fiche.effectResurrection = l["effectResurrection"].texte();
    fiche.resurrectTime = l["resurrectTime"].reel(0);
    fiche.healthResurrection = l["healthResurrection"].reel(0);
    fiche.rotateTower = l["rotateTower"].option(lire_rotate_tower);
    fiche.spawn = l["spawn"].option(lire_spawn);
    // Not the same as a non-empty `produce` list: a record that writes an empty list still sets
    // this flag.
    fiche.hasProduce = l["produce"].present();
    // A missing key reads as 0, which is raised to one line.
    fiche.lines = std::max(l["lines"].entier(0), 1);
}

void lire_monde(const Lecteur& l, Fiche& fiche)
{
    fiche.moveEffect = l["moveEffect"].texte();
    fiche.sound = l["sound"].texte();
    fiche.mask = l["mask"].texte();
    fiche.label = l["label"].texte();
    fiche.dungeon = l["dungeon"].texte();
    fiche.noOrientation = l["noOrientation"].present();
    fiche.buildable = l["buildable"].present();
    fiche.playableCharacters = l["playableCharacters"].present();
    fiche.files = l["files"].textes();
    // Holds the value to what a signed byte can carry, -128 to 127.
    fiche.translateY =
        l["translateY"].entier(std::numeric_limits<std::int8_t>::min(), std::numeric_limits<std::int8_t>::max());
    fiche.random = l["random"].liste(lire_decor);
    fiche.time = l["time"].reel(0);
    fiche.message = l["message"].traduit();
}

/// The keys without which an entity of the record's kind would be stuck for good.
void verifier(const Lecteur& l, const Fiche& fiche)
{
    // `lire_creature` accepts a speed of 0, which is also what a missing key gives, so the
    // stricter rule for these two types is applied once the type and the speed are both known.
    if (fiche.type == Type::ground || fiche.type == Type::missile) {
        l["speed"].exiger(fiche.speed > 0, "must be above 0");
    }
    if (fiche.type == Type::skill) {
        l["defaultScore"].exiger(!fiche.defaultScoreId.empty(), "must name a characteristic");
    }
}

} // namespace

platform::Result<Fiche> lire_fiche(const platform::Json& json)
{
    // Declared before the cursor, which keeps its address and passes it on to every child.
    std::string faute;
    const Lecteur l(json, faute);
    // A list or a number at the root is noted here first. The readers below still run, find
    // nothing, and cannot replace this fault.
    l.exiger(l.est_objet(), "must be an object");

    Fiche fiche;
    // Fills only the `Equipment` part of the record, using the record's own top-level keys; the
    // calls below fill the rest.
    static_cast<Equipment&>(fiche) = lire_equipment(l);
    lire_enveloppe(l, fiche);
    lire_images(l, fiche);
    lire_creature(l, fiche);
    lire_caracteristique(l, fiche);
    lire_stock(l, fiche);
    lire_objet(l, fiche);
    lire_batiment(l, fiche);
    lire_monde(l, fiche);
    if (fiche.type == Type::playable) {
        lire_scores_de_race(l, fiche);
    }
    verifier(l, fiche);

    // The one place where a fault becomes an error. The partly filled record is dropped, so a
    // caller never sees the empty values put in place of bad ones.
    if (!faute.empty()) {
        return platform::Error{faute};
    }
    return fiche;
}

} // namespace tarvel::fiches
