/*
 * Parses the groups nested in a record, each function taking a cursor on one group and returning
 * the group by value. The smaller parsers are handed to `option`, `liste` and `table`, which
 * settle whether a group may be missing, repeated or keyed. Shared groups are parsed once and
 * assigned to the base part of larger ones: attack into equipment, experience into work and use,
 * work into production, build and repair. Faults travel through the cursor, so a returned group
 * may hold empty values where the content was wrong.
 */
#include "tarvel/fiches/LireGroupes.h"

#include <algorithm>

namespace tarvel::fiches {

namespace {

/// Each of these becomes an entity or an inventory entry of its own.
constexpr int LOT_MAX = 1000;

/// Work divides what is held by each cost, so none may be 0.
Quantites lire_cout(const Lecteur& l)
{
    // The minimum binds only the entries written: a cost left out gives an empty table, while an
    // entry of 0 or 0.5 is a fault.
    return l.quantites(1);
}

Penality lire_penality(const Lecteur& l)
{
    return {l["id"].texte(), l["time"].entier(0)};
}

Special lire_special(const Lecteur& l)
{
    Special special;
    special.selfGuided = l["selfGuided"].reel();
    special.angle = l["angle"].reel();
    special.fixedAngle = l["fixedAngle"].reel();
    special.pierce = l["pierce"].present();
    special.endingAnim = l["endingAnim"].texte();
    special.penality = l["penality"].option(lire_penality);
    // Three outcomes: an absent or `false` value leaves `back` unset, an object gives its
    // quantities, and any other present value, such as `true`, gives a set but empty table.
    special.back = l["back"].option(
        [](const Lecteur& objets) { return objets.est_objet() ? objets.quantites(0, LOT_MAX) : Quantites{}; });
    return special;
}

ScaledEffect lire_scaled_effect(const Lecteur& l)
{
    // A missing scale means full size, and so does a written 0, since `present` counts it as
    // absent.
    return {l["name"].texte(), l["scale"].present() ? l["scale"].reel() : 1};
}

Creation lire_creation(const Lecteur& l)
{
    return {l["id"].texte(), l["power"].formule()};
}

Kill lire_kill(const Lecteur& l)
{
    return {l["create"].liste(lire_creation), l["effect"].option(lire_scaled_effect)};
}

/// The keys of one attack, without its `attacks`.
Attack lire_attack(const Lecteur& l)
{
    Attack attack;
    attack.attackTime = l["attackTime"].reel(0);
    attack.attackDelay = l["attackDelay"].reel(0);
    attack.attackDX = l["attackDX"].entier();
    attack.attackDY = l["attackDY"].entier();
    attack.range = l["range"].entier(0);
    attack.missile = l["missile"].texte();
    attack.attackEffect = l["attackEffect"].texte();
    attack.effect = l["effect"].texte();
    attack.effectLine = l["effectLine"].texte();
    attack.special = l["special"].option(lire_special);
    attack.kill = l["kill"].option(lire_kill);
    // An object under `attack` lists what the attack costs; otherwise the key is a plain number,
    // which may be negative and is 0 when missing.
    if (const Lecteur valeur = l["attack"]; valeur.est_objet()) {
        attack.attackCost = {lire_cout(valeur["costItem"]), lire_cout(valeur["costPrimaryCharacteristic"])};
    } else {
        attack.attack = valeur.entier();
    }
    return attack;
}

Attack lire_missile_de_salve(const Lecteur& l)
{
    Attack missile = lire_attack(l);
    // In a volley the special keys stand directly in the entry, so they are read from `l` itself.
    // This replaces whatever `lire_attack` found under `special`, and leaves `special` set even
    // when none of its keys is written.
    missile.special = lire_special(l);
    return missile;
}

Work lire_work(const Lecteur& l)
{
    Work work;
    // Experience keys sit beside the work's own keys, not in a group of their own, hence the same
    // cursor.
    static_cast<Experience&>(work) = lire_experience(l);
    work.bonusSkill = l["bonusSkill"].texte();
    work.sound = l["sound"].texte();
    work.costRessource = lire_cout(l["costRessource"]);
    work.costPrimaryCharacteristic = lire_cout(l["costPrimaryCharacteristic"]);
    return work;
}

Prebuild lire_prebuild(const Lecteur& l)
{
    return {l["id"].texte(), l["time"].reel(0), l["anim"].texte()};
}

Cooldown lire_cooldown(const Lecteur& l)
{
    return {l["id"].texte(), l["time"].entier(0), l["off"].paroles()};
}

Death::Remains lire_remains(const Lecteur& l)
{
    return {l["name"].texte(), l["quantity"].reel(0)};
}

} // namespace

Equipment lire_equipment(const Lecteur& l)
{
    Equipment equipment;
    // `lire_attack` does not read `attacks`, so the nesting stops at one level: an entry of the
    // list below cannot hold a list itself.
    static_cast<Attack&>(equipment) = lire_attack(l);
    equipment.bonus = l["bonus"].table(&Lecteur::montant);
    equipment.bonusRegeneration = l["bonusRegeneration"].quantites();
    equipment.bonusSkill = l["bonusSkill"].texte();
    equipment.oneHand = l["oneHand"].present();
    // Tests for the key, not its amount: a bonus `attack` of 0 still makes the entries of
    // `attacks` volley missiles.
    const bool arme = contient(equipment.bonus, "attack");
    equipment.attacks = l["attacks"].liste(arme ? lire_missile_de_salve : lire_attack);
    return equipment;
}

RotateTower lire_rotate_tower(const Lecteur& l)
{
    RotateTower gun;
    gun.speed = l["speed"].reel();
    gun.startingRotation = l["startingRotation"].reel();
    gun.x = l["x"].reel();
    gun.y = l["y"].reel();
    gun.length = l["length"].reel();
    gun.pivotX = l["pivotX"].reel();
    gun.pivotY = l["pivotY"].reel();
    gun.effect = l["effect"].texte();
    gun.file = l["file"].texte();
    gun.width = l["width"].entier(0, TAILLE_MAX);
    gun.height = l["height"].entier(0, TAILLE_MAX);
    // A missing or zero count becomes 1, so the gun has at least one step.
    gun.steps = std::max(l["steps"].entier(0, IMAGES_MAX), 1);
    return gun;
}

Spawn lire_spawn(const Lecteur& l)
{
    Spawn spawn;
    spawn.interval = l["interval"].entier(0);
    spawn.baseNumber = l["baseNumber"].reel(0, LOT_MAX);
    spawn.coefPopulation = l["coefPopulation"].reel(0, LOT_MAX);
    // A separate check, because `entier` lets a missing interval pass as 0. It also catches 0.5,
    // which is cut to 0.
    l["interval"].exiger(spawn.interval >= 1, "must be at least 1");
    // Only the text "all" is accepted in place of a list. Another non-empty text falls through to
    // `liste`, which reports that a list is needed; a missing key gives no monsters and no fault.
    spawn.all = l["monsters"].est_texte() && l["monsters"].texte() == "all";
    if (!spawn.all) {
        spawn.monsters = l["monsters"].liste(&Lecteur::texte);
    }
    return spawn;
}

Move lire_move(const Lecteur& l)
{
    return {l["x"].entier(), l["y"].entier(), l["randomX"].entier(), l["randomY"].entier()};
}

Death lire_death(const Lecteur& l)
{
    return {l["build"].option(lire_remains), l["effect"].option(lire_scaled_effect)};
}

Experience lire_experience(const Lecteur& l)
{
    return {l["xpSecondaryCharacteristic"].formule(), l["xpSkill"].formule()};
}

Production lire_production(const Lecteur& l)
{
    Production entry;
    static_cast<Work&>(entry) = lire_work(l);
    entry.time = l["time"].reel(0);
    entry.bonusTimeSkill = l["bonusTimeSkill"].texte();
    entry.anim = l["anim"].texte();
    entry.workshop = l["workshop"].texte();
    entry.gainRessource = l["gainRessource"].quantites(0);
    entry.gainItem = l["gainItem"].quantites(0, LOT_MAX);
    entry.createCharacter = l["createCharacter"].quantites(0, LOT_MAX);
    entry.quantity = l["quantity"].entier();
    entry.repeat = l["repeat"].present();
    // The loader numbers the epochs of `produce` only: an upgrade's keeps its id, which no rule reads.
    entry.age = l["age"].est_texte() ? 0 : l["age"].entier(0);
    // Assigned only when the key is written, so a missing one keeps the default of `Production`.
    // `ecrit` is used because `present` would take a written 0 for a missing number.
    if (l["no"].ecrit()) {
        entry.no = l["no"].entier(0);
    }
    return entry;
}

Build lire_build(const Lecteur& l)
{
    Build build;
    static_cast<Work&>(build) = lire_work(l);
    build.buildable = l["buildable"].present();
    build.chooseLocation = l["chooseLocation"].present();
    build.locationStep = l["locationStep"].entier(0, TAILLE_MAX);
    build.prebuild = l["prebuild"].option(lire_prebuild);
    return build;
}

Repair lire_repair(const Lecteur& l)
{
    Repair repair;
    static_cast<Work&>(repair) = lire_work(l);
    repair.health = l["health"].entier(0);
    repair.time = l["time"].reel(0);
    return repair;
}

Use lire_use(const Lecteur& l)
{
    Use use;
    static_cast<Experience&>(use) = lire_experience(l);
    use.cooldown = l["cooldown"].option(lire_cooldown);
    // Unlike `lire_cout`, this accepts a cost of 0.
    use.costPrimaryCharacteristic = l["costPrimaryCharacteristic"].quantites(0);
    use.create = l["create"].liste(lire_creation);
    use.tooMany = l["tooMany"].traduit();
    use.gainPrimaryCharacteristic = l["gainPrimaryCharacteristic"].table(&Lecteur::formule);
    use.gainTemporaryItem = l["gainTemporaryItem"].table(&Lecteur::formule);
    use.gainRessource = l["gainRessource"].table(&Lecteur::montant);
    use.effect = l["effect"].texte();
    // A fraction from 0 to 1; a percentage such as 50 is refused.
    use.resurrect = l["resurrect"].reel(0, 1);
    use.quantity = l["quantity"].entier();
    use.equip = l["equip"].present();
    return use;
}

Picture lire_picture(const Lecteur& l)
{
    Picture picture;
    picture.file = l["file"].texte();
    picture.file25 = l["file25"].texte();
    picture.file50 = l["file50"].texte();
    picture.file100 = l["file100"].texte();
    picture.file150 = l["file150"].texte();
    picture.file200 = l["file200"].texte();
    return picture;
}

std::vector<Layer> lire_layers(const Lecteur& groupes)
{
    std::vector<Layer> layers;
    int position = 0;
    for (const Lecteur& groupe : groupes.elements()) {
        for (const auto& [id, l] : groupe.membres()) {
            // The reference holds only until the next `emplace_back`, which may move the layers,
            // so each layer is filled completely within its own turn.
            Layer& layer = layers.emplace_back();
            layer.id = id;
            layer.groupe = position;
            layer.name = l["name"].traduit();
            layer.folder = l["folder"].texte();
            layer.linkShape = l["linkShape"].texte();
            layer.linkColor = l["linkColor"].texte();
            layer.colors = l["colors"].liste(&Lecteur::couleur);
            layer.fichiers = l["fichiers"].textes();
            layer.nb = l["nb"].entier(0);
            // Layers are visible by default: a missing or null key gives true, and only a written
            // empty value such as `false` or 0 hides the layer.
            layer.visible = !l["visible"].ecrit() || l["visible"].present();
            // An empty folder passes; "hair/" passes and "hair" does not.
            l["folder"].exiger(layer.folder.empty() || layer.folder.ends_with('/'), "must end with \"/\"");
        }
        // Advances for an empty group too, so that `groupe` remains an index into `pictures`:
        // groups of two, zero and one layers give 0, 0 and 2.
        ++position;
    }
    return layers;
}

Appearance lire_appearance(const Lecteur& l)
{
    return {l["D"].texte(), l["M"].texte(), l["F"].texte(), l["color"].couleur(), l["no"].entier(0)};
}

Mount lire_mount(const Lecteur& l)
{
    Mount mount;
    // Lets a bare `true` stand for a mount with default values. Without this return, the first key
    // read below would report that an object is needed.
    if (!l.est_objet()) {
        return mount;
    }
    mount.file = l["file"].texte();
    mount.width = l["width"].entier(0, TAILLE_MAX);
    mount.height = l["height"].entier(0, TAILLE_MAX);
    mount.x = l["x"].entier();
    mount.y = l["y"].entier();
    mount.stepY = l["stepY"].entier();
    const std::vector<Lecteur> plans = l["plans"].elements();
    // Stops at the shorter of the two: entries past the fourth are ignored, and orientations left
    // out stay false.
    for (std::size_t i = 0; i < std::min(plans.size(), mount.plans.size()); ++i) {
        mount.plans[i] = plans[i].present();
    }
    return mount;
}

Decor lire_decor(const Lecteur& l)
{
    // The rate keeps its fraction, so 0.5 stays 0.5; a negative one is refused.
    return {l["file"].texte(), l["rate"].reel(0)};
}

} // namespace tarvel::fiches
