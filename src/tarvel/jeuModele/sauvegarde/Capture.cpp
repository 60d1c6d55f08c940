#include "tarvel/jeuModele/sauvegarde/Capture.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/BatimentMobile.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Guerisseur.h"
#include "tarvel/jeuModele/perso/Intermediaire.h"
#include "tarvel/jeuModele/perso/Maison.h"
#include "tarvel/jeuModele/perso/Mur.h"
#include "tarvel/jeuModele/perso/ProjectileAutoguide.h"
#include "tarvel/jeuModele/perso/RessourceMobile.h"
#include "tarvel/jeuModele/perso/RessourceTerrain.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/ObjetTemporaire.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <algorithm>

namespace tarvel::jeuModele {

namespace {

releves::Vie vie_de(const Vivant& perso)
{
    return {perso.equipe, perso.ville, perso.vie->score()};
}

releves::Marche marche_de(const Mobile& perso)
{
    return {perso.orientation, perso.ia};
}

releves::Stock stock_de(const Producteur& perso)
{
    return {perso.quantite(), perso.quantiteMax};
}

releves::Poste poste_de(const Serviteur& perso)
{
    return {{perso.ordre}, perso.origineX, perso.origineY, perso.origineOrientation, perso.revenirPositionOrigine};
}

releves::Possession relever(const Objet& objet)
{
    if (const auto* temporaire = dynamic_cast<const ObjetTemporaire*>(&objet)) {
        return {releves::Possession::TEMPORAIRE, objet.id, temporaire->tempsRestant(), temporaire->equipe,
                temporaire->gauche};
    }
    if (const auto* equipement = dynamic_cast<const ObjetEquipe*>(&objet)) {
        return {releves::Possession::EQUIPEMENT, objet.id, objet.quantite(), equipement->equipe, equipement->gauche};
    }
    return {releves::Possession::SIMPLE, objet.id, objet.quantite()};
}

/// One overload for each class that has a record code of its own.
class Releveur {
public:
    explicit Releveur(const Persos& persos)
    {
        for (const Perso& perso : persos.persos) {
            _ids.push_back(perso.id);
        }
    }

    /// The first class that the entity is, or derives from, decides: the derived ones come first.
    releves::Corps corps_de(const Perso& perso) const
    {
        return premier<Artisan, RessourceTerrain, RessourceMobile, Animal, Fondations, BatimentCaserne, Atelier,
                       BatimentDonjon, BatimentOffensif, BatimentMobile, BatimentResurrection, Maison, Mur,
                       Intermediaire, Guerisseur, Soldat, Combattant, Tresor, ProjectileAutoguide, Projectile>(perso);
    }

private:
    template <class T, class... Autres>
    releves::Corps premier(const Perso& perso) const
    {
        if constexpr (sizeof...(Autres) > 0) {
            if (!perso.est<T>()) {
                return premier<Autres...>(perso);
            }
        }
        return de(*perso.comme<T>());
    }

    int rang_de(int id) const
    {
        const auto place = std::ranges::lower_bound(_ids, id);
        return place != _ids.end() && *place == id ? static_cast<int>(place - _ids.begin()) : releves::PERSONNE;
    }

    static releves::Villageois de(const Artisan& perso)
    {
        releves::Villageois releve{vie_de(perso), marche_de(perso), perso.apparenceBase};
        for (const CaracteristiquePrimaire& jauge : perso.caracteristiquesPrimaires) {
            if (jauge.score() < jauge.scoreMax()) {
                releve.jauges.push_back({jauge.id, jauge.coef()});
            }
        }
        for (const Ressource& ressource : perso.ressources) {
            if (ressource.quantite() > 0) {
                releve.reserves.push_back({ressource.id, ressource.quantite()});
            }
        }
        for (const auto& objet : perso.objets) {
            releve.objets.push_back(relever(*objet));
        }
        return releve;
    }

    releves::Chantier de(const Fondations& perso) const
    {
        return {.vie = vie_de(perso),
                .creation = perso.creation->id,
                .duree = perso.travailDuree / Minuteur::SECONDE,
                .bonus = perso.bonusCreation,
                .anim = perso.anim,
                .createur = perso.createur ? rang_de(perso.createur->id) : releves::PERSONNE,
                .avancement = perso.tempsConstruction};
    }

    static releves::Baraquement de(const BatimentCaserne& perso)
    {
        releves::Baraquement releve{vie_de(perso), stock_de(perso)};
        for (const Fiche* recrue : perso.garnison) {
            releve.garnison.push_back(recrue->id);
        }
        return releve;
    }

    static releves::Missile de(const Projectile& perso)
    {
        return {.equipe = perso.equipe,
                .rotation = perso.rotation,
                .pas = {perso.dx, perso.dy},
                .distanceVisee = perso.l,
                .pasRestants = perso.pas_restants(),
                .attaque = perso.attaque,
                .transperce = perso.transperce,
                .animFin = perso.animFin ? perso.animFin->id : std::string()};
    }

    static releves::MissileGuide de(const ProjectileAutoguide& perso)
    {
        return {de(static_cast<const Projectile&>(perso)), perso.vitesseRotationBase};
    }

    static releves::Transition de(const Intermediaire& perso)
    {
        return {perso.creation->id, perso.secondes_restantes(), perso.bonusCreation, perso.equipe, perso.anim};
    }

    static releves::Golem de(const BatimentMobile& perso)
    {
        return {vie_de(perso), marche_de(perso), {perso.ordre}, perso.revenirPositionOrigine};
    }

    static releves::Soigneur de(const Guerisseur& perso)
    {
        return {vie_de(perso), marche_de(perso), poste_de(perso), perso.scoreGuerison};
    }

    static releves::Sentinelle de(const Soldat& perso) { return {vie_de(perso), marche_de(perso), poste_de(perso)}; }
    static releves::Monstre de(const Combattant& perso) { return {vie_de(perso), marche_de(perso)}; }
    static releves::Bete de(const Animal& perso) { return {vie_de(perso), marche_de(perso), perso.bonusCreation}; }
    static releves::Troupeau de(const RessourceMobile& perso)
    {
        return {vie_de(perso), marche_de(perso), stock_de(perso)};
    }
    static releves::Gisement de(const RessourceTerrain& perso) { return {stock_de(perso)}; }
    static releves::Manufacture de(const Atelier& perso) { return {vie_de(perso), stock_de(perso)}; }
    static releves::Donjon de(const BatimentDonjon& perso) { return {vie_de(perso), perso.nbMonstresParVagues}; }
    static releves::Tour de(const BatimentOffensif& perso) { return {vie_de(perso)}; }
    static releves::Sanctuaire de(const BatimentResurrection& perso) { return {vie_de(perso), perso.resurrection}; }
    releves::Logis de(const Maison& perso) const { return {vie_de(perso), rang_de(perso.proprietaire)}; }
    static releves::Rempart de(const Mur& perso) { return {vie_de(perso)}; }
    static releves::Butin de(const Tresor& perso) { return {perso.quantite}; }

    std::vector<int> _ids; ///< In file order.
};

} // namespace

releves::Population sauvegarder_persos(const Persos& persos)
{
    releves::Population population;
    const Releveur releveur(persos);
    // The hero has the id 0, and so comes first.
    for (const Perso& perso : persos.persos) {
        population.entites.push_back({perso.race(), perso.visible, perso.position(), releveur.corps_de(perso)});
    }
    for (const auto& ville : persos.villes) {
        population.villes.push_back({ville->x, ville->y, ville->epoqueActuelle(),
                                     ville->possede_decompte() ? std::optional(ville->ticks_ecoules()) : std::nullopt});
    }
    const auto& enAttente = persos.effectifs().monstresEnAttente();
    population.monstresEnAttente.assign(enAttente.begin(), enAttente.end());
    return population;
}

} // namespace tarvel::jeuModele
