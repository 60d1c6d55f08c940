#include "tarvel/jeuModele/perso/Tresor.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/Couts.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/composants/ObjetTemporaire.h"
#include "tarvel/jeuModele/perso/evenements/TresorEvent.h"

#include <algorithm>
#include <vector>

namespace tarvel::jeuModele {

namespace {

/// The share of a large stack that a victim loses and, for each unit of a small one, the chance to lose one.
constexpr double coefPillage = 0.1;
/// The size from which a stack is large.
constexpr int coefPillage2 = 10;
/// The chance that what a victim loses survives as loot.
constexpr double coefPillageDestruction = 0.25;
/// The share of its cost that a ruin drops.
constexpr double coefPillageBatiment = 0.2;

/// A ruin's loot is split into about this many piles for each resource.
constexpr int NB_TAS = 20;
/// The side of the square in which loot falls, in radii of its source.
constexpr double DISPERSION_PERSO = 4;
constexpr double DISPERSION_BATIMENT = 1;
/// How far beyond touching a killer still takes the loot from the victim's hands.
constexpr int MARGE_CORPS_A_CORPS = 2;

struct Lot {
    const Fiche* fiche;
    int quantite;
};

void poser_tresor(Perso& source, Lot lot, double dispersion)
{
    if (!lot.fiche) {
        return;
    }
    const int cote = to_int(source.rayon * dispersion);
    const int x = to_int(source.x() + (source.monde.alea() - 0.5) * cote);
    const int y = to_int(source.y() + (source.monde.alea() - 0.5) * cote);
    source.emit(TresorEvent::CREER, {lot.fiche, x, y, lot.quantite});
}

void donner(Artisan& artisan, Lot lot)
{
    if (lot.fiche->type == fiches::Type::item) {
        artisan.ajouter_objet(lot.fiche->id, lot.quantite);
    } else {
        crediter(artisan.ressources, lot.fiche->id, lot.quantite);
    }
}

std::vector<Lot> tirer_lots(const Artisan& victime)
{
    std::vector<Lot> lots;
    for (const auto& objet : victime.objets) {
        if (dynamic_cast<const ObjetTemporaire*>(objet.get())) {
            continue;
        }
        if (objet->quantite() >= coefPillage2) {
            lots.push_back({objet->donnees, to_int(objet->quantite() * coefPillage)});
        } else if (victime.monde.alea() <= coefPillage * objet->quantite()) {
            lots.push_back({objet->donnees, 1});
        }
    }
    for (const Ressource& stock : victime.ressources) {
        if (stock.quantite() >= coefPillage2) {
            lots.push_back({victime.trouver_fiche(stock.id), to_int(stock.quantite() * coefPillage)});
        }
    }
    return lots;
}

Artisan* peut_piller(const Artisan& victime, Perso& tueur)
{
    const bool proche = tueur.distance(victime) < victime.rayon + tueur.rayon + MARGE_CORPS_A_CORPS;
    return proche ? tueur.comme<Artisan>() : nullptr;
}

void piller_ruine(Perso& ruine, const Fiche& batiment, double avancement)
{
    if (!batiment.build) {
        return;
    }
    for (const auto& [ressource, cout] : batiment.build->costRessource) {
        const int total = to_int(cout * coefPillageBatiment * avancement);
        const Lot tas{ruine.trouver_fiche(ressource), std::max(total / NB_TAS, 1)};
        for (int n = 0; n < total / tas.quantite; ++n) {
            poser_tresor(ruine, tas, DISPERSION_BATIMENT);
        }
    }
}

} // namespace

Tresor::Tresor(Monde& sonMonde) : Perso(sonMonde) {}

void Tresor::piller_perso(Artisan& victime, Perso& tueur)
{
    Artisan* pillard = peut_piller(victime, tueur);
    for (const Lot& lot : tirer_lots(victime)) {
        if (victime.monde.alea() < coefPillageDestruction) {
            if (pillard) {
                donner(*pillard, lot);
            } else {
                poser_tresor(victime, lot, DISPERSION_PERSO);
            }
        }
        if (lot.fiche->type == fiches::Type::item) {
            victime.perdre_objet(lot.fiche->id, -lot.quantite);
        } else if (Ressource* stock = victime.ressources.trouver(lot.fiche->id)) {
            // Losing a worn bag may just have cut the stock.
            stock->definir_quantite(std::max(stock->quantite() - lot.quantite, 0));
        }
    }
}

void Tresor::piller_fondations(Fondations& chantier)
{
    if (chantier.tempsTotal > 0) {
        piller_ruine(chantier, *chantier.creation,
                     static_cast<double>(chantier.tempsConstruction) / chantier.tempsTotal);
    }
}

void Tresor::piller_batiment(Perso& batiment)
{
    piller_ruine(batiment, *batiment.fiche, 1);
}

void Tresor::init(const Fiche& donnee)
{
    Perso::init(donnee);
    largeur = hauteur = TAILLE;
    rayon = TAILLE / 2;
}

bool Tresor::ramasser(Artisan& artisan)
{
    if (!visible || distance(artisan) >= artisan.rayon + rayon) {
        return false;
    }
    // Gaining an item can move its new owner, who would be offered this pile again.
    visible = false;
    donner(artisan, {fiche, quantite});
    mourir();
    return true;
}

} // namespace tarvel::jeuModele
