// The player's files, as the members "options", "game" and "hero" of one object. They are read by their stores, and a
// game is started from them as the menus would.

#include "Fuzzer.h"
#include "Jouer.h"
#include "tarvel/ecrans/partie/Configurations.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <algorithm>

namespace tarvel::fuzz {

void essayer(ByteSpan entree)
{
    using namespace sauvegardes;
    const ecrans::ChoixPartie choix{.heros = "Ada", .limiteVillageois = 4, .surface = 32 * 32};
    const support::TempFolder racine;
    VirtualClock horloge;
    EventLoop boucle(horloge);
    StorageFolder stockage(boucle, racine.path());
    Sauvegardes fichiers(stockage);

    // A text that is no JSON at all goes into every file as it stands.
    const Result<Json> tout = json::parse(texte(entree));
    const auto ecrire = [&](const std::string& fichier, std::string_view cle) {
        racine.put(fichier, tout ? json::dump(json::get(*tout, cle)) : std::string(texte(entree)));
    };
    ecrire(SauvegardeOptions::FICHIER, "options");
    ecrire(fichiers.partie.fichier(), "game");
    ecrire(SauvegardePerso::fichier(choix.heros), "hero");

    fichiers.options.charger(true, "EN");
    fichiers.partie.charger(false, static_cast<int>(contenu().tables().donneesEpoques.size()));
    fichiers.persos.persoCourant();
    const Result<Json> heros = fichiers.persos.charger(choix.heros);
    if (!heros) {
        return;
    }

    Json& reglages = fichiers.partie.data;
    const int nbVilles = std::clamp(json::integer(reglages, "nbTowns"), 1, 4);
    Json config = nbVilles == 1 ? ecrans::configurer_partie_personnalisee(reglages, choix)
                                : ecrans::configurer_versus(reglages, choix, nbVilles);
    config["persos"][0] = *heros;
    jouer({std::move(config)});
}

} // namespace tarvel::fuzz
