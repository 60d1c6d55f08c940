/*
 * Sends the other bars away whenever it brings one up, and passes the state of the game on to
 * them. A construction bar is made at the first request for it: `basculer` calls `creer`, and the
 * bar's `COMPLETE` event leads back to `basculer`, which then shows it. `adopter` enters a bar in
 * the lists through which later updates travel. Epochs reach every bar with costs, but stock
 * changes only those on show, so a bar's costs are all refreshed just before it appears.
 */
#include "tarvel/jeuVue/iu/barres/Barres.h"

#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/jeuVue/iu/barres/BarreFabricationObjet.h"
#include "tarvel/jeuVue/iu/barres/BarreMaisonInterieur.h"
#include "tarvel/jeuVue/iu/barres/BarrePerso.h"
#include "tarvel/jeuVue/iu/fenetres/InfosEvent.h"

namespace tarvel::jeuVue::iu {

namespace {

using commun::TablesDonnees;

// Names a table by a pointer to member, so that the list can be constant and is applied to the
// loaded data only in `creer`.
struct Rayon {
    const char* cleTitre;
    TablesDonnees::Liste TablesDonnees::*table;
};

/// In the order of `Barres::Construction`.
constexpr std::array<Rayon, Barres::NB_CONSTRUCTIONS> RAYONS{{
    {"game.house", &TablesDonnees::donneesMaisonsConstructibles},
    {"game.defenseTowers", &TablesDonnees::donneesBatimentsConstructibles},
    {"game.workshops", &TablesDonnees::donneesAteliersConstructibles},
    {"game.ressourcesPlants", &TablesDonnees::donneesRessourcesTerrainConstructibles},
}};

} // namespace

Barres::Barres(const Contexte& contexte, Container& conteneur, Catalogue catalogue,
               const Caracteristiques& caracteristiques, const FenetreRessources& ressources)
    : barrePerso(std::make_shared<BarrePerso>(contexte, conteneur)),
      barreMaisonInterieur(std::make_shared<BarreMaisonInterieur>(contexte, conteneur)),
      barreFabricationObjet(std::make_shared<BarreFabricationObjet>(contexte, conteneur, catalogue)),
      _contexte(contexte), _conteneur(conteneur), _catalogue(std::move(catalogue)), _caracteristiques(caracteristiques),
      _ressources(ressources), _toutes{barrePerso.get(), barreMaisonInterieur.get()}
{
    adopter(*barreFabricationObjet);
}

void Barres::adopter(BarreConstruction& barre)
{
    // The lists hold plain pointers and own nothing, so an adopted bar must live as long as it is
    // listed.
    _toutes.push_back(&barre);
    _payantes.push_back(&barre);
    // A bar made late has missed the earlier calls to `actualiser_epoque` and `recadrer`, so it is
    // given the values kept from them.
    barre.actualiser_epoque(_noEpoque);
    barre.recadrer(_echelle);
    barre.on(InfosEvent::INFOS, *this, [this](const InfosEvent& demande) { emit(InfosEvent::INFOS, demande); });
}

void Barres::creer(Construction genre)
{
    const Rayon& rayon = RAYONS[genre];
    const auto barre =
        std::make_shared<BarreConstruction>(_contexte, _contexte.texte(rayon.cleTitre), _conteneur, _catalogue);
    constructions[genre] = barre;
    adopter(*barre);
    // Connected before the offers are made. When the event comes the count is at 0, so `basculer`
    // finds the bar ready and does not wait again.
    barre->on(commun::ChargementEvent::COMPLETE, *this, [this, genre] { basculer(genre); });
    barre->on(BarreEvent::CREER_PERSO, *this, [this, genre](const BarreEvent& ordre) {
        // While there is a house, an order for another is dropped here, even if the click comes
        // while the bar is sliding out.
        if (genre != MAISONS || !_maison)
            emit(BarreEvent::CREER_PERSO, ordre);
    });
    barre->proposer_constructions(_contexte.chargement().*rayon.table);
}

void Barres::effacer_autres(const Barre& barre)
{
    for (Barre* autre : _toutes) {
        if (autre != &barre)
            autre->effacer();
    }
}

void Barres::basculer(Barre& barre)
{
    effacer_autres(barre);
    barre.afficher();
}

void Barres::basculer(Construction genre)
{
    // A bar made here is not ready yet, because its count ends in a posted call. This first pass
    // therefore only clears the other bars away.
    if (!constructions[genre])
        creer(genre);
    BarreConstruction& barre = *constructions[genre];
    // The bar that was open goes at once, not when this one's pictures have come.
    if (!barre.prete())
        return effacer_autres(barre);
    barre.actualiser_tout(_caracteristiques, _ressources);
    basculer(barre);
}

void Barres::choisir_fabrication(int cibleId, const fiches::Fiche& type, bool ameliorer)
{
    BarreFabricationObjet& barre = *barreFabricationObjet;
    // A slot and an entity may have the same number.
    const bool autreCible = barre.cibleId != cibleId || barre.ameliorer != ameliorer;
    effacer_autres(barre);
    // This overwrites `cibleId` and `ameliorer`, so the comparison with the old target has to be
    // made before it.
    barre.afficher_choix(cibleId, type, ameliorer);
    barre.actualiser_tout(_caracteristiques, _ressources);
    // Choosing the same target twice opens the bar and then closes it, while a new target makes it
    // slide in anew.
    barre.afficher(autreCible);
}

void Barres::definir_maison(bool maison)
{
    _maison = maison;
    if (!maison)
        barreMaisonInterieur->effacer();
    else if (constructions[MAISONS])
        constructions[MAISONS]->effacer();
}

void Barres::definir_dans_maison(bool dedans)
{
    // If the bar is already shown it is left alone, since `basculer` would close it.
    if (!dedans)
        barreMaisonInterieur->effacer();
    else if (!barreMaisonInterieur->affichee())
        basculer(*barreMaisonInterieur);
}

void Barres::actualiser_epoque(int noEpoque)
{
    _noEpoque = noEpoque;
    for (BarreConstruction* barre : _payantes)
        barre->actualiser_epoque(noEpoque);
}

void Barres::actualiser_couts(std::string_view id, int stock, bool caracteristique)
{
    for (BarreConstruction* barre : _payantes) {
        // A hidden bar can be skipped because `actualiser_tout` brings it up to date before it is
        // shown.
        if (barre->affichee())
            barre->actualiser_couts(id, stock, caracteristique);
    }
}

void Barres::recadrer(double echelle)
{
    // Kept for the construction bars that do not exist yet.
    _echelle = echelle;
    for (Barre* barre : _toutes)
        barre->recadrer(echelle);
}

} // namespace tarvel::jeuVue::iu
