#pragma once

#include "tarvel/jeuVue/iu/IU.h"

#include <memory>

namespace tarvel::jeuVue {
class EffetsQuantiteRessource;
class EffetsRessource;
} // namespace tarvel::jeuVue

namespace tarvel::jeuVue::iu {

class Barres;
class BoutonsRonds;
class Caracteristiques;
class ChoixEmplacement;
class FenetreBestiaire;
class FenetreInfos;
class FenetreInventaire;
class FenetreRessources;
class FeuilleDePersonnage;
class InfoBulle;
class InfosJoueur;
class InfosMonde;
class JaugeEpoque;
class JaugeVagues;
class MessagesNormaux;

/// The widgets there from the start: they show what the game sends while the pictures load.
struct IU::Fixes {
    explicit Fixes(IU& racine);

    const std::shared_ptr<EffetsQuantiteRessource> effetsQuantiteRessource;
    const std::shared_ptr<EffetsRessource> effetsRessource;
    const std::shared_ptr<InfosJoueur> infosJoueur;
    const std::shared_ptr<InfosMonde> infosMonde;
    const std::shared_ptr<MessagesNormaux> messagesNormaux;
    const std::shared_ptr<JaugeVagues> jaugeVagues;
    const std::shared_ptr<JaugeEpoque> jaugeEpoque;
    const std::shared_ptr<InfoBulle> infoBulle;
    const std::shared_ptr<ChoixEmplacement> choixEmplacement;
};

/// The widgets that the interface's pictures bring, all built together and wired to the root. The constructor also
/// applies what reached the root before them.
class IU::Chargee {
public:
    Chargee(IU& racine, const ImagesIU& images, const EnAttente& attente);

    const std::shared_ptr<Caracteristiques> caracteristiques;
    const std::shared_ptr<BoutonsRonds> boutonsRonds;
    const std::shared_ptr<FenetreRessources> fenetreRessources;
    const std::shared_ptr<FenetreInventaire> fenetreInventaire;
    const std::shared_ptr<FeuilleDePersonnage> feuilleDePersonnage;
    const std::shared_ptr<FenetreBestiaire> fenetreBestiaire;
    const std::shared_ptr<FenetreInfos> fenetreInfos;
    const std::unique_ptr<Barres> barres;

private:
    void brancher_fenetres(IU& racine);
    void brancher_barres(IU& racine);
    void brancher_boutons(IU& racine);
};

} // namespace tarvel::jeuVue::iu
