/*
 * Fills a scrolling grid with one preview for the random map and one for each PNG in the folder
 * named after the current number of towns. A preview is created and counted at once, but joins the
 * grid when it reports the end of its load; the last to do so ends the wait. A tap stores the
 * preview's name in the settings, saves them and raises the event that leaves the screen.
 */
#include "tarvel/ecrans/carte/EcranChoixCarte.h"

#include "platform/files/Files.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/ecrans/carte/ApercuCarte.h"
#include "tarvel/ecrans/partie/Configurations.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::ecrans {

namespace {

/// Beyond this many previews they are shown smaller.
constexpr std::size_t NB_GRANDES_CARTES = 8;
constexpr double ECHELLE_GRANDES = 1.06;
constexpr double ECHELLE_PETITES = 0.71;
/// Between two pictures, their frames included.
constexpr double ECART = 20;

} // namespace

EcranChoixCarte::EcranChoixCarte(const commun::Services& services)
    : Ecran(services, "selectMap"), _nbVilles(sauvegardes().mode.versus ? json::integer(reglages(), "nbTowns") : 1),
      _conteneur(
          add<ScrollContainer>(theme(), 0, 0, Layout{.kind = Layout::TILED_COLUMNS, .gap = ECART, .centred = true})),
      _prechargement(services, [this] { charger_cartes(); })
{
}

void EcranChoixCarte::charger_cartes()
{
    relier(creer_entete(), EcranEvent::PARTIE);
    ajouter_carte(std::string(CARTE_ALEATOIRE));
    const std::string dossier = std::to_string(_nbVilles);
    for (const FileEntry& entree : services().files.application.list("maps/" + dossier)) {
        if (entree.extension() == "png")
            ajouter_carte(dossier + "/" + entree.name);
    }
}

void EcranChoixCarte::ajouter_carte(std::string nom)
{
    // The end of a load is reported on a later turn, so the loop in charger_cartes has counted all
    // the maps before the count can fall back to 0.
    ++_nbCartesChargement;
    ApercuCarte& carte = *_cartes.emplace_back(std::make_shared<ApercuCarte>(services()));
    carte.on(ApercuCarteEvent::FINIR_CHARGEMENT, *this, [this, &carte] { finir_chargement_carte(carte); });
    carte.on(ApercuCarteEvent::CHOISIR_CARTE, *this, [this, &carte] { choisir_carte(carte); });
    carte.afficher(std::move(nom));
}

void EcranChoixCarte::finir_chargement_carte(ApercuCarte& carte)
{
    // _cartes already holds the previews still loading, so all get the same scale: seven files and
    // the random map make 8 large ones, an eighth file makes all 9 small.
    carte.set_scale(_cartes.size() <= NB_GRANDES_CARTES ? ECHELLE_GRANDES : ECHELLE_PETITES);
    // Loads may end in any order; index 0 keeps the random map in front whenever it arrives.
    _conteneur->add_item(share(carte), carte.nom() == CARTE_ALEATOIRE ? std::optional(0) : std::nullopt);
    if (--_nbCartesChargement == 0)
        _prechargement.finir();
}

void EcranChoixCarte::choisir_carte(const ApercuCarte& carte)
{
    retenir_carte(reglages(), _nbVilles, carte.nom());
    sauvegardes().partie.sauver(Erreur::si_echec(services(), "game.errors.saveSetUp"));
    emit(EcranEvent::PARTIE);
}

void EcranChoixCarte::recadrer()
{
    _conteneur->place(body().inflated(-marge(), -marge()), echelle());
}

} // namespace tarvel::ecrans
