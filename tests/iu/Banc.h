#pragma once

#include "platform/controls/Theme.h"
#include "support/TestServices.h"
#include "tarvel/jeuVue/iu/BoutonsRonds.h"
#include "tarvel/jeuVue/iu/IUWidgets.h"
#include "tarvel/jeuVue/iu/barres/BarreFabricationObjet.h"
#include "tarvel/jeuVue/iu/barres/Barres.h"
#include "tarvel/jeuVue/iu/boutons/BoutonAttaque.h"
#include "tarvel/jeuVue/iu/boutons/objets/BoutonObjet.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInventaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvel::jeuVue::iu {

using Textes = std::vector<std::string>;

/// The texts that a player sees in `zone`, in drawing order.
Textes textes_dans(support::TestStage& ecran, const DisplayObject& zone);
/// The topmost field that shows `texte`; null when there is none.
TextField* champ_de(support::TestStage& ecran, std::string_view texte);
void toucher_texte(support::TestStage& ecran, std::string_view texte);

/// The overlay alone, with its real pictures and texts but a few records of its own.
class Banc : public testing::Test {
protected:
    /// With the texts of `langue`.
    explicit Banc(std::string_view langue = "en");

    /// Makes the overlay and starts its load.
    void creer();
    void demarrer();
    /// Taps, then lets whatever slides come to rest.
    void toucher(const DisplayObject& objet);
    void ajouter_objet(std::string id, int quantite = 1);
    const fiches::Fiche& fiche(std::string_view id) { return *Contexte(ecran.services()).fiche(id); }
    BoutonsRonds& ronds() { return *iu->chargee().boutonsRonds; }
    Barres& barres() { return *iu->chargee().barres; }
    /// What the overlay has raised since the last call.
    Textes demandes() { return std::exchange(_demandes, {}); }

    support::TestServices ecran;
    Theme theme{ecran.stage.fonts(), "menus"};
    Json config = Json::parse(R"({"towns": [{"endingAge": 2}]})");
    std::shared_ptr<IU> iu;

private:
    Textes _demandes;
    Object _temoin;
};

} // namespace tarvel::jeuVue::iu
