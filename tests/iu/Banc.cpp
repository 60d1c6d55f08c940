/*
 * Sets up the game's overlay on a test stage, with a small set of records, and turns what it
 * raises into short texts that tests can compare. The constructor stores the options, starts the
 * stage and replaces its tables; creer() then adds the overlay, subscribes to its events and
 * starts its load, and demarrer() also checks that the load has ended. Tests act through taps or
 * messages, then read the fields on the stage or the collected orders. Settings in `config` have
 * to be changed before creer(), which hands them to the overlay.
 */
#include "Banc.h"

#include "tarvel/fiches/LireFiche.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreEvent.h"

#include <fmt/format.h>

namespace tarvel::jeuVue::iu {

namespace {

// The keys become the ids of the records. Several entries are there for an edge case: a picture
// file that is missing, an oven product that no record describes, an option of age 9 when the ages
// stop at 2, and factors such as 0.29 that leave noise in floating point.
constexpr const char* FICHES = R"({
  "e0": {"type": "age", "no": 0, "label": "I", "name": "dawn"},
  "e1": {"type": "age", "no": 1, "label": "II", "name": "noon"},
  "e2": {"type": "age", "no": 2, "label": "III", "name": "dusk"},
  "health": {"type": "primaryCharacteristic", "no": 0, "name": "health", "autoRecovery": 0.5,
             "description": "keeps you up\nand about", "autoRestoreOff": "by hand"},
  "mana": {"type": "primaryCharacteristic", "no": 1, "name": "mana"},
  "wits": {"type": "secondaryCharacteristic", "no": 0, "name": "wits"},
  "cooking": {"type": "skill", "name": "cooking", "defaultScore": "wits"},
  "wood": {"type": "ressource", "no": 0, "name": "wood", "maxQuantity": {"cooking": 0.29}},
  "stone": {"type": "ressource", "no": 1, "name": "stone", "maxQuantity": "infinity", "gain": {"health": 1}},
  "hut": {"type": "house", "no": 0, "name": "hut", "picture": {"file": "missing.png"},
          "build": {"buildable": true, "costRessource": {"stone": 3, "wood": 9}, "prebuild": {"id": "x", "time": 0.2}}},
  "villa": {"type": "house", "no": 1, "name": "villa", "build": {"buildable": true}},
  "tent": {"type": "house", "no": 2, "build": {"buildable": true}},
  "palace": {"type": "house", "no": 3, "build": {"buildable": true}},
  "fence": {"type": "wall", "width": 32, "height": 32, "build": {"locationStep": 32}},
  "fenceWE": {"type": "wall", "width": 32, "height": 32},
  "hedge": {"type": "wall", "width": 32, "height": 32, "build": {"locationStep": 15}},
  "oven": {"type": "workshop", "title": "Oven", "produce": [
    {"gainItem": {"pie": 3}, "costRessource": {"wood": 20}, "bonusSkill": "cooking", "bonusTimeSkill": "cooking"},
    {"gainItem": {"wood": 1}}, {"gainItem": {"unknown": 1}}, {"gainRessource": {"stone": 1}},
    {"costRessource": {"stone": 2}}, {"costRessource": {"stone": 1}, "age": 9}]},
  "sword": {"type": "item", "name": "sword", "category": "weapon", "equip": true, "oneHand": true, "range": 150,
            "bonus": {"attack": {"cooking": 0.29}, "speed": 0.5, "wits": -2}, "upgrade": [{"gainItem": {"pie": 1}}]},
  "pie": {"type": "item", "name": "pie", "category": "edible", "maxQuantity": {"cooking": 1}, "recycle": {"quantity": 5},
          "use": {"cooldown": {"id": "meal", "time": 45}}},
  "wolf": {"type": "monster", "name": "wolf", "pluralName": "wolves", "health": 100, "attack": 8, "attackTime": 1.5,
           "range": 96, "speed": 2, "death": {"build": {"name": "hut"}}},
  "bat": {"type": "monster", "name": "bat"}
})";

std::vector<fiches::Fiche> lire_fiches()
{
    std::vector<fiches::Fiche> lues;
    Json toutes = Json::parse(FICHES);
    for (auto& [id, valeur] : toutes.items()) {
        // The reader gets a single record without its key, so the id has to be put inside the
        // value first.
        valeur["id"] = id;
        Result<fiches::Fiche> lue = fiches::lire_fiche(valeur);
        EXPECT_TRUE(lue) << id << ": " << lue.error().message;
        // Ages are set here and not in the JSON. Villa belongs to the last age, 2, while palace at
        // 3 lies past it and past the `endingAge` of the default configuration.
        lue->age = id == "villa" ? 2 : id == "palace" ? 3 : 0;
        lue->chemin = "interface/";
        // Records that name no picture share an existing one, reached from interface/ by going up
        // a folder. Hut keeps its own missing file, which the build bar has to cope with.
        if (lue->picture.file.empty())
            lue->picture.file = "../data/characteristics/health.png";
        lues.push_back(*std::move(lue));
    }
    return lues;
}

} // namespace

Textes textes_dans(support::TestStage& ecran, const DisplayObject& zone)
{
    Textes textes;
    for (const TextField* champ : ecran.find_all<TextField>()) {
        // Fields outside `zone` and empty fields are skipped, so expected lists hold just the
        // texts that say something.
        if (zone.contains(champ) && !champ->text().empty())
            textes.push_back(champ->text());
    }
    return textes;
}

TextField* champ_de(support::TestStage& ecran, std::string_view texte)
{
    TextField* trouve = nullptr;
    for (TextField* champ : ecran.find_all<TextField>()) {
        // The loop does not stop at the first match: a later field is drawn above an earlier one,
        // so the last match wins. The whole text must be equal, spaces included.
        if (champ->text() == texte)
            trouve = champ;
    }
    return trouve;
}

void toucher_texte(support::TestStage& ecran, std::string_view texte)
{
    const TextField* champ = champ_de(ecran, texte);
    // A fatal assertion leaves this function alone. The failure is recorded and no tap is made,
    // but the calling test goes on.
    ASSERT_NE(champ, nullptr) << texte;
    ecran.tap(*champ);
}

Banc::Banc(std::string_view langue)
{
    // The options must be in storage before the stage starts, or the start could not find the
    // language. Doubled braces are literal ones for fmt, so "en" gives {"language": "en"}.
    ecran.storage.put("saves/options.sav", fmt::format(R"({{"language": "{}"}})", langue));
    commun::TablesDonnees& tables = ecran.start(theme).chargement;
    tables = commun::TablesDonnees::classer(lire_fiches(), "EN");
}

void Banc::creer()
{
    iu = ecran.stage.add<IU>(ecran.services(), config);
    // The handler copies a pointer to a static event type, not a reference to the loop variable,
    // so it stays valid after the loop. The recorded text is the name of that type.
    for (const auto* type :
         {&IUEvent::PAUSE, &IUEvent::REPRENDRE, &IUEvent::SAUVEGARDER, &IUEvent::QUITTER, &IUEvent::REVIVRE,
          &IUEvent::ATTAQUER_ENNEMI_PROCHE, &IUEvent::ORDRE_ARRET, &IUEvent::ORDRE_PATROUILLE, &IUEvent::RENTRER_MAISON,
          &IUEvent::DEMOLIR_MAISON, &IUEvent::MODE_AUTO_ON, &IUEvent::MODE_AUTO_OFF, &IUEvent::ENVOYER_VAGUE})
        iu->on(*type, _temoin, [this, type] { _demandes.emplace_back(type->name); });
    iu->on(BarreEvent::CREER_PERSO, _temoin,
           [this](const BarreEvent& ordre) { _demandes.push_back("build " + ordre.id); });
    iu->on(FenetreEvent::UTILISER_RESSOURCE, _temoin,
           [this](const FenetreEvent& ordre) { _demandes.push_back("eat " + ordre.id); });
    // The choice and its target are read from the overlay when the event arrives, so "make 3 at 4"
    // tells what the bar held at that moment.
    iu->on(BarreEvent::CREER_OBJET, _temoin, [this] {
        const IU::Fabrication barre = iu->fabrication();
        _demandes.push_back(
            fmt::format("{} {} at {}", barre.ameliorer ? "upgrade" : "make", barre.choix, barre.cibleId));
    });
    iu->on(ObjetEvent::UTILISER_OBJET, _temoin, [this](const ObjetEvent& ordre) {
        _demandes.push_back(fmt::format("action {} on {}{}", ordre.action, ordre.no, ordre.gauche ? " left" : ""));
    });
    // The load starts after all the subscriptions, so an event raised during it would be recorded
    // too.
    iu->init();
}

void Banc::demarrer()
{
    creer();
    ecran.step();
    ASSERT_TRUE(iu->charge());
}

void Banc::toucher(const DisplayObject& objet)
{
    ecran.tap(objet);
    // 600 ms outlasts a bar's slide, which ends about half a second after a hide.
    ecran.advance(600);
}

void Banc::ajouter_objet(std::string id, int quantite)
{
    // The item goes in through the message that reports a change of inventory, so the overlay
    // updates itself as it does for any other change.
    iu->actualiser_objet({.deltaQuantite = quantite, .donnees = messages::ObjetAjoute{std::move(id)}});
}

} // namespace tarvel::jeuVue::iu
