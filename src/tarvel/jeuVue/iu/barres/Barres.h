#pragma once

#include "tarvel/jeuVue/iu/barres/BarreConstruction.h"

#include <array>
#include <memory>
#include <vector>

namespace tarvel::jeuVue::iu {

class BarreFabricationObjet;
class BarreMaisonInterieur;
class BarrePerso;

/// Owns the overlay's command bars, lets one show at a time, and keeps their locks and costs up to date. It raises the
/// build bars' `BarreEvent::CREER_PERSO`, and every bar's `InfosEvent`.
class Barres : public EventDispatcher {
public:
    enum Construction { MAISONS, BATIMENTS, ATELIERS, RESSOURCES_TERRAIN, NB_CONSTRUCTIONS };

    Barres(const Contexte& contexte, Container& conteneur, Catalogue catalogue,
           const Caracteristiques& caracteristiques, const FenetreRessources& ressources);

    /// Opens or closes a bar, and sends the others away.
    void basculer(Barre& barre);
    /// The same for a build bar, which is made at its first use and opens when its pictures have loaded.
    void basculer(Construction genre);
    void choisir_fabrication(int cibleId, const fiches::Fiche& type, bool ameliorer);

    void definir_maison(bool maison);
    void definir_dans_maison(bool dedans);
    void actualiser_epoque(int noEpoque);
    void actualiser_couts(std::string_view id, int stock, bool caracteristique);
    void recadrer(double echelle);

    std::shared_ptr<BarrePerso> barrePerso;
    std::shared_ptr<BarreMaisonInterieur> barreMaisonInterieur;
    std::shared_ptr<BarreFabricationObjet> barreFabricationObjet;
    /// Each is null until its first use.
    std::array<std::shared_ptr<BarreConstruction>, NB_CONSTRUCTIONS> constructions;

private:
    void creer(Construction genre);
    void adopter(BarreConstruction& barre);
    void effacer_autres(const Barre& barre);

    Contexte _contexte;
    Container& _conteneur;
    Catalogue _catalogue;
    const Caracteristiques& _caracteristiques;
    const FenetreRessources& _ressources;
    std::vector<Barre*> _toutes;
    std::vector<BarreConstruction*> _payantes;
    double _echelle = 1;
    int _noEpoque = 0;
    bool _maison = false;
};

} // namespace tarvel::jeuVue::iu
