/*
 * Rebuilds a saved population in passes whose order matters. The towns get their place and age,
 * the entities are made in record order, links saved as ranks are resolved, the townspeople get
 * the rest of their fields, and the monsters are counted against the cap. The `Restaures` list
 * ties the passes together: its index is the record's rank, and a null keeps the place of an
 * entity that could not be made.
 */
#include "tarvel/jeuModele/sauvegarde/Restauration.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Configuration.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/registre/Creations.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/sauvegarde/Bagages.h"
#include "tarvel/jeuModele/sauvegarde/Restaurateur.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <span>
#include <variant>
#include <vector>

namespace tarvel::jeuModele {

using fiches::Type;

namespace {

/// The entity of each record, null where none was made.
using Restaures = std::vector<Perso*>;

Restaures creer_entites(Monde& monde, const Configuration& config, const std::vector<releves::Entite>& entites)
{
    // The first record must be the hero's: `front()` needs a list that is not empty, and
    // `std::get` throws if the record is not a `Villageois`. The hero is made from the
    // configuration's first hero and does not go through `restaurer`.
    const releves::Entite& heros = entites.front();
    const int equipe = std::get<releves::Villageois>(heros.corps).vie.equipe;
    Restaures restaures{&monde.persos().creer_joueur(config.heros().front(), heros.position, equipe)};
    for (const releves::Entite& entite : std::span(entites).subspan(1)) {
        const Fiche* fiche = monde.donnees().trouver(entite.race);
        // A null is pushed rather than nothing, so that ranks still match. If the second of three
        // records has lost its sheet, the list is hero, null, third, and a saved rank of 2 still
        // finds the third.
        restaures.push_back(fiche ? restaurer(monde, entite, *fiche) : nullptr);
    }
    return restaures;
}

/// Holds the monsters against the cap, but for the towns' first inhabitants, which a new world leaves out too. Those of
/// the other towns bear their town's number. Those of the hero's town, when it is a horde, are its side's oldest.
void compter_actifs(Monde& monde, const Configuration::Ville& villeDuHeros)
{
    Persos& persos = monde.persos();
    const auto& peuples = monde.donnees().peuples;
    // A people without playable characters is a horde. The test for an empty list comes first, as
    // there would be nothing to index.
    const bool horde = !peuples.empty() && !peuples[villeDuHeros.peuple]->playableCharacters;
    // With `habitants` set to 5 for a horde, this starts at 4: the first four matching monsters of
    // the hero's side are passed over and the fifth is counted. It therefore depends on the order
    // of `combattants`.
    int habitants = horde ? villeDuHeros.habitants - 1 : 0;
    for (const Vivant& perso : persos.combattants) {
        if (perso.ville != 0 || !est_monstre(perso)) {
            continue;
        }
        if (habitants > 0 && perso.equipe == persos.joueur->equipe) {
            --habitants;
        } else {
            persos.effectifs().compter_actif(perso);
        }
    }
}

void relier(Perso& perso, const releves::Corps& corps, const Restaures& restaures)
{
    // Any rank outside the list gives null, negative ones included, so a missing owner needs no
    // case of its own. `std::ssize` is signed, which keeps the comparison with an `int` sound.
    const auto designe = [&](int rang) {
        return rang >= 0 && rang < std::ssize(restaures) ? restaures[rang] : nullptr;
    };
    Perso* habitant = nullptr;
    if (const auto* maison = std::get_if<releves::Logis>(&corps)) {
        habitant = designe(maison->proprietaire);
    } else if (const auto* releve = std::get_if<releves::Chantier>(&corps)) {
        Fondations& chantier = *perso.comme<Fondations>();
        if (Perso* createur = designe(releve->createur)) {
            chantier.createur = share(*createur);
            // The creator also becomes the owner only when the site is to be a house; for other
            // buildings it is just remembered as creator.
            habitant = chantier.creation->type == Type::house ? createur : nullptr;
        }
    }
    if (auto* artisan = habitant ? habitant->comme<Artisan>() : nullptr) {
        attribuer_maison(*artisan, *perso.comme<Vivant>());
    }
}

void montrer_tresors(const Persos& persos, bool visibles)
{
    for (Tresor& tresor : persos.tresors) {
        tresor.visible = visibles;
    }
}

void finir_villageois(Artisan& artisan, const releves::Villageois& releve)
{
    artisan.ville = releve.vie.ville;
    artisan.definir_orientation(releve.marche.orientation);
    // The player's own character keeps the looks that it was created with.
    if (!artisan.joueur) {
        artisan.charger_apparence(releve.apparence);
    }
    rendre_bagages(artisan, releve);
}

} // namespace

void charger_persos(Monde& monde, const Configuration& config, const releves::Population& population)
{
    Persos& persos = monde.persos();
    for (std::size_t no = 0; no < persos.villes.size(); ++no) {
        // Towns are matched by index, so the save must hold at least as many as the world does.
        const releves::Bourg& releve = population.villes[no];
        Ville& ville = *persos.villes[no];
        ville.x = releve.x;
        ville.y = releve.y;
        // A save without a tick count starts the town's count again at 0.
        ville.restaurer(releve.epoque, releve.ticksEcoules.value_or(0));
    }

    const Restaures restaures = creer_entites(monde, config, population.entites);
    persos.actualiser_epoques();
    // This waits for the complete list, because a record may name an entity of a higher rank than
    // its own.
    for (std::size_t rang = 0; rang < restaures.size(); ++rang) {
        if (restaures[rang]) {
            relier(*restaures[rang], population.entites[rang].corps, restaures);
        }
    }
    // Dressing or dying counts as a step, at which a townsperson would pick up the loot at its feet.
    montrer_tresors(persos, false);
    for (std::size_t rang = 0; rang < restaures.size(); ++rang) {
        // Rank 0 is included: the hero's record is a `Villageois` too, and gets its bags here.
        const auto* releve = std::get_if<releves::Villageois>(&population.entites[rang].corps);
        if (releve && restaures[rang]) {
            finir_villageois(*restaures[rang]->comme<Artisan>(), *releve);
        }
    }
    // Counting reads each fighter's `ville` and the hero's side, so it comes after the passes that
    // set them.
    compter_actifs(monde, config.villes.front());
    montrer_tresors(persos, true);
    persos.effectifs().init(config.nbMonstresMax, population.monstresEnAttente);
}

} // namespace tarvel::jeuModele
