#pragma once

#include "tarvel/commun/TablesDonnees.h"
#include "tarvel/jeuVue/iu/barres/Barre.h"
#include "tarvel/jeuVue/iu/boutons/BoutonCreer2.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvel::jeuVue::iu {

class BarreEpoques;
class Caracteristiques;
class FenetreRessources;

/// What this game lets the player build and make, and the picture on which each offer stands.
struct Catalogue {
    Texture boutonDefaut;
    int derniereEpoque = 0;
    std::vector<std::string> interdictions;

    bool permet(const fiches::Fiche& fiche) const;
};

/// A bar of product buttons, with their epoch locks, their cost colours and an epoch filter. It raises `InfosEvent` for
/// its buttons, and `ChargementEvent::COMPLETE`, on a later turn, when their pictures have all arrived or failed.
class BarreConstruction : public Barre {
public:
    BarreConstruction(const Contexte& contexte, std::string titre, Container& conteneur, Catalogue catalogue);

    /// Offers the records of `table` that the game allows; a click raises `BarreEvent::CREER_PERSO`.
    void proposer_constructions(const commun::TablesDonnees::Liste& table);
    bool prete() const { return _imagesAttendues == 0; }

    void actualiser_epoque(int noEpoque);
    void actualiser_couts(std::string_view id, int stock, bool caracteristique);
    void actualiser_tout(const Caracteristiques& caracteristiques, const FenetreRessources& ressources);
    void recadrer(double echelle) override;

    std::vector<std::shared_ptr<BoutonCreer2>> boutons;
    /// Null in a game of two epochs or fewer.
    std::shared_ptr<BarreEpoques> epoques;

protected:
    virtual void cliquer(const BoutonCreer2& bouton);
    void disparaitre() override;

    const Catalogue& catalogue() const { return _catalogue; }
    /// Replaces the buttons.
    void proposer(const std::vector<BoutonCreer2::Offre>& offres, const Texture& fond, bool commerce);

private:
    void compter_image();
    void filtrer();

    Catalogue _catalogue;
    int _noEpoque = 0;
    int _imagesAttendues = 0;
    /// Owns the listeners on the current set of buttons, so that an earlier set is not heard.
    std::unique_ptr<Object> _serie;
};

} // namespace tarvel::jeuVue::iu
