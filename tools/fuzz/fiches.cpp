// Any text as a mod's record file, merged over the shipped records. A game is then played with whatever survived, and
// each of the mod's records is put to use: an item is used, an entity is made, tapped and killed.

#include "Fuzzer.h"
#include "platform/files/Files.h"
#include "support/Folders.h"
#include "support/simulation/Partie.h"
#include "tarvel/commun/FusionDonnees.h"
#include "tarvel/commun/LiaisonDonnees.h"
#include "tarvel/commun/TablesDonnees.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"

namespace tarvel::fuzz {

namespace {

struct Base {
    Base()
    {
        for (const FileEntry& entree : application.walk("data")) {
            if (entree.extension() == "js") {
                fusion.ajouter(entree.path, *json::parse_object(application.read(entree.path)));
            }
        }
    }

    VirtualClock horloge;
    EventLoop boucle{horloge};
    Folder application{boucle, support::application_folder()};
    commun::FusionDonnees fusion{application};
};

void exercer(essais::Partie& partie, const fiches::Fiche& fiche)
{
    if (fiche.type == fiches::Type::item) {
        partie.heros().ajouter_objet(fiche.id);
        partie.protocole.messageJoueurUtiliserObjet.send({});
    } else if (jeuModele::Perso* cree = partie.persos().creer_perso(fiche, {.position = {480, 480}, .ia = true})) {
        const auto perso = share(*cree);
        partie.protocole.messageJoueurAllerPerso.send({.cibleId = perso->id});
        partie.avancer(1500);
        if (auto* vivant = perso->comme<jeuModele::Vivant>(); vivant && !vivant->detruit()) {
            vivant->editer_vie(-vivant->vie->score());
        }
    }
}

void jouer(const commun::TablesDonnees& tables, const Json& mod)
{
    essais::Partie partie;
    partie.config["persos"] = Json::array({Json{{"name", "Ada"}, {"race", tables.donneesRacesJouables.front()->id}}});
    partie.config["towns"][0]["characters"] = 2;
    partie.lancer();
    for (const auto& [id, fiche] : tables.donnees) {
        partie.protocole.messageDonnee.send({fiche});
    }
    partie.vue.nourrir(Json::object(), essais::prairie(32));
    partie.protocole.messageJeuDemarrer.send({partie.config, tables.nbDonnees()});
    partie.avancer();
    if (!partie.vue.recus(partie.protocole.messageJeuEchec).empty()) {
        return;
    }

    partie.protocole.messageJeuReprendre.send();
    partie.avancer();
    for (const auto& [id, valeur] : mod.items()) {
        if (const fiches::Fiche* fiche = tables.trouver(id)) {
            exercer(partie, *fiche);
        }
    }
    partie.avancer(500);
    partie.sauvegarder();
}

} // namespace

void essayer(ByteSpan entree)
{
    static const Base base;
    const Result<Json> mod = json::parse_object(Bytes(entree.begin(), entree.end()));
    if (!mod || !json::get(*mod, "records").is_object()) {
        return;
    }
    // An input is {"file": path, "records": contents}, so that the pictures that the records point to are found.
    commun::FusionDonnees fusion = base.fusion;
    fusion.ajouter(json::text(*mod, "file", "mods/mod.js"), json::get(*mod, "records"));
    std::vector<fiches::Fiche> fiches = fusion.terminer();
    commun::lier_donnees(fiches, base.application);
    const auto tables = commun::TablesDonnees::classer(std::move(fiches), "EN");
    if (tables.genre_manquant().empty()) {
        jouer(tables, json::get(*mod, "records"));
    }
}

} // namespace tarvel::fuzz
