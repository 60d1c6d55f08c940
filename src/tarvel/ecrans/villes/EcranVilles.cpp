/*
 * Shows a strip of column titles above a scrolling list of town rows, and shares the allowed
 * townsfolk among those rows. Titles and rows sit in two containers, so that the titles stay put
 * vertically, and each container's scroll handler copies its sideways position to the other. A
 * changed count in one row runs the sharing again over all of them. The settings record receives
 * the rows only on validation.
 */
#include "tarvel/ecrans/villes/EcranVilles.h"

#include "platform/controls/Label.h"
#include "platform/controls/ScrollBar.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/ecrans/villes/LigneVille.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <utility>

namespace tarvel::ecrans {

namespace {

constexpr double HAUTEUR_TITRES = 56;
constexpr double INTERLIGNE = 12;
/// The table shrinks to show all its columns, down to this scale; in a narrower window it scrolls sideways.
constexpr double ECHELLE_LISIBLE = 0.6;

} // namespace

EcranVilles::EcranVilles(const commun::Services& services)
    : Ecran(services, "settingTowns"), _entete(add<ScrollContainer>(theme(), 0, 0)),
      _conteneur(add<ScrollContainer>(theme(), 0, 0, Layout{.kind = Layout::VERTICAL, .gap = INTERLIGNE}))
{
    relier(creer_entete(), EcranEvent::PARTIE);
    creer_bouton_principal(texte("validateButton")).on(ControlEvent::TRIGGERED, *this, &EcranVilles::valider);
    creer_titres();

    const int nbVilles = json::integer(reglages(), "nbTowns");
    for (int i = 0; i < nbVilles; ++i) {
        const auto& ligne = _lignesVilles.emplace_back(std::make_shared<LigneVille>(services, i, nbVilles));
        ligne->on(LigneVilleEvent::CHANGER_NB_VILLAGEOIS, *this, &EcranVilles::actualiser_nb_villageois);
        _conteneur->add_item(ligne);
    }
    // Room for the scroll bar under the last row.
    _conteneur->add_item(std::make_shared<Control>(theme(), Vec2{1, ScrollBar::THICKNESS - INTERLIGNE + 4}));
    // The rows set their counts while being built, before this screen listened to them, so the
    // first sharing is called directly.
    actualiser_nb_villageois();

    _entete->on(ScrollEvent::SCROLL, *this, &EcranVilles::decaler_conteneur);
    _conteneur->on(ScrollEvent::SCROLL, *this, &EcranVilles::decaler_entete);
}

void EcranVilles::creer_titres()
{
    const auto titres = std::make_shared<Control>(theme(), Vec2{0, HAUTEUR_TITRES});
    // Same starting point and column steps as in `LigneVille`, which keeps each title above its
    // controls.
    double x = LigneVille::LARGEUR_NUMERO;
    for (const LigneVille::Colonne& colonne : LigneVille::COLONNES) {
        const auto titre = titres->add<Label>(theme(), texte(colonne.cle), LigneVille::TAILLE_TEXTE, HAlign::CENTER);
        titre->set_color(Theme::DIM_TEXT);
        titre->place({x, 0, colonne.largeur - LigneVille::GOUTTIERE, HAUTEUR_TITRES});
        x += colonne.largeur;
    }
    // The rows have this width too, so both containers scroll sideways over the same distance.
    titres->set_width(x + ScrollBar::THICKNESS);
    _entete->add_item(titres);
    _entete->set_bars_shown(false);
}

/// Earlier towns keep their townsfolk and later ones give way, down to one each; what is left, any of them may take.
void EcranVilles::actualiser_nb_villageois()
{
    // Setting a count or a maximum below may make a row report a change, which leads back here;
    // the nested call must not share out a half-updated table.
    if (std::exchange(_repartitionEnCours, true))
        return;
    int reste = limite_villageois();
    int suivantes = static_cast<int>(_lignesVilles.size());
    for (const auto& ligne : _lignesVilles) {
        // Each later town has one place held back. With a limit of 10 and counts of 6, 5 and 2,
        // the first may take 8 and keeps 6, the second is cut to 3, and the third to 1.
        ligne->definir_nbVillageois(std::min(ligne->nbVillageois(), reste - --suivantes));
        reste -= ligne->nbVillageois();
    }
    // This needs the final remainder, hence a second loop. Counts of 4, 2 and 1 out of 10 leave 3,
    // giving maximums of 7, 5 and 4.
    for (const auto& ligne : _lignesVilles)
        ligne->definir_nbVillageoisMax(ligne->nbVillageois() + reste);
    _repartitionEnCours = false;
}

void EcranVilles::decaler_conteneur()
{
    // Once the positions agree nothing more is scrolled, which stops the two handlers from calling
    // each other endlessly.
    if (_conteneur->scroll().x != _entete->scroll().x)
        _conteneur->scroll_to({_entete->scroll().x, _conteneur->scroll().y});
}

void EcranVilles::decaler_entete()
{
    if (_entete->scroll().x != _conteneur->scroll().x)
        _entete->scroll_to({_conteneur->scroll().x, 0});
}

void EcranVilles::valider()
{
    // Entries past the last row stay in the record unchanged.
    for (std::size_t i = 0; i < _lignesVilles.size(); ++i)
        reglages()["towns"][i] = _lignesVilles[i]->data();
    sauvegardes().partie.sauver(Erreur::si_echec(services(), "game.errors.saveSetUp"));
    emit(EcranEvent::PARTIE);
}

void EcranVilles::recadrer()
{
    const Rect zone = contenu();
    const double ajustee = zone.width / _entete->items().front()->width();
    // For a table 1500 wide at a screen scale of 1, a zone of 1200 gives 0.8 and everything fits;
    // a zone of 750 would give 0.5, so 0.6 is used and the table scrolls.
    const double k = std::max(ajustee, std::min(echelle(), ECHELLE_LISIBLE));
    _entete->place({zone.x, zone.y, zone.width, HAUTEUR_TITRES * k}, k);
    // The list starts where the strip ends, so the strip has to be placed first.
    _conteneur->place(Rect::from_edges(zone.x, _entete->bounds().bottom(), zone.right(), zone.bottom()), k);
    for (const auto& ligne : _lignesVilles)
        ligne->recadrer(echelle());
}

} // namespace tarvel::ecrans
