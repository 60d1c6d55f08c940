#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <array>
#include <memory>
#include <string_view>

namespace tarvel::jeuVue::iu {

class BoutonAttaque;
class BoutonCercle;
class FlecheAide;

/// The round buttons along the edges of the screen, and the help arrow that points at them from the top of `dessus`,
/// over every window and message shown before it, in the buttons' own coordinates. Which of them show is
/// always derived from the whole state (the mission's switches, the house, the selection, the hero's death), so no
/// change of one can undo another. What a press does is the root's business.
class BoutonsRonds : public Container {
public:
    BoutonsRonds(const Contexte& contexte, Container& dessus);

    void definir_fantome(bool fantome);
    void definir_maison(bool maison);
    void definir_ordres(bool ordres);
    /// One of a mission's switches, such as "disable_towers" or "arrow_attack". Other texts are ignored.
    void appliquer(std::string_view changement);
    void recadrer(double echelle);

    std::shared_ptr<BoutonAttaque> boutonAttaque;
    std::shared_ptr<BoutonCercle> boutonRevivre;
    std::shared_ptr<BoutonCercle> boutonPerso;
    std::shared_ptr<BoutonCercle> boutonInventaire;
    std::shared_ptr<BoutonCercle> boutonRessources;
    std::shared_ptr<BoutonCercle> boutonMaisons;
    std::shared_ptr<BoutonCercle> boutonBatiments;
    std::shared_ptr<BoutonCercle> boutonAteliers;
    std::shared_ptr<BoutonCercle> boutonRessourcesTerrain;
    std::shared_ptr<BoutonCercle> boutonRetourMaison;
    std::shared_ptr<BoutonCercle> boutonOrdreAgressif;
    std::shared_ptr<BoutonCercle> boutonOrdreDefensif;
    std::shared_ptr<BoutonCercle> boutonOrdrePatrouille;
    std::shared_ptr<BoutonCercle> boutonOrdreArret;
    std::shared_ptr<BoutonCercle> boutonOptions;
    std::shared_ptr<BoutonCercle> boutonEnvoyerVague;
    std::shared_ptr<FlecheAide> flecheAide;

private:
    /// A button of the right column, under the name that a mission's switches give it.
    struct Construction {
        std::string_view nom;
        BoutonCercle* bouton = nullptr;
        bool permis = true;
    };

    std::shared_ptr<BoutonCercle> creer(std::string_view region, std::string cleTexte);
    void pointer(BoutonCercle& bouton, bool gauche);
    void actualiser();

    Contexte _contexte;
    Container& _dessus;
    /// From the bottom up.
    std::array<Construction, 4> _constructions;
    double _echelle = 1;
    bool _maison = false;
    bool _ordres = false;
};

} // namespace tarvel::jeuVue::iu
