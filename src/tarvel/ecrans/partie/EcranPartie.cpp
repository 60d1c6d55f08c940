/*
 * Builds the set-up screen shared by the custom game and the skirmish, and starts the game from
 * its settings. The constructor reads the save's mode once to decide which rows to build; after
 * that, the presence of _nbVilles tells the two kinds apart. A new number of towns goes into the
 * settings record, then to the map preview, then to the save. Starting needs the map's name and
 * area from the preview, so a press of play during loading is held until loading ends.
 */
#include "tarvel/ecrans/partie/EcranPartie.h"

#include "platform/controls/Label.h"
#include "platform/controls/SkinShape.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/ecrans/carte/ApercuCarte.h"
#include "tarvel/ecrans/partie/Configurations.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarvel::ecrans {

namespace {

// The picker lists these in the same order, so its selected index is also an index here: index 3
// means 6 towns.
constexpr std::array NOMBRES_DE_VILLES{2, 3, 4, 6, 8};
constexpr double HAUTEUR_TITRE = 48;
constexpr double ECART_TITRE = 16;
constexpr double BORD_PANNEAU = 24;

} // namespace

EcranPartie::EcranPartie(const commun::Services& services)
    : EcranDepart(services, "customGame"), _liste(add<List>(theme())), _panneau(add<SkinShape>(theme(), Skin::PANEL)),
      _titreCarte(add<Label>(theme(), texte("currentMap"), 32, HAlign::CENTER)), _apercu(add<ApercuCarte>(services))
{
    creer_cadre();
    // The hero's row must stay the first one added: jouer() scrolls to row 0 when the hero isn't
    // ready.
    relier_heros(_liste->add_row(element_heros()));
    if (sauvegardes().mode.partiePersonnalisee) {
        ajouter_lien(texte("settingWaves"), EcranEvent::VAGUES);
        ajouter_lien(texte("settingTown"), EcranEvent::VILLE);
    } else {
        set_title(services.langues.texte("screens.skirmish.title"));
        ajouter_nb_villes();
        ajouter_lien(services.langues.texte("screens.skirmish.settingTowns"), EcranEvent::VILLES);
    }
    ajouter_lien(texte("settingLand"), EcranEvent::TERRAIN);

    // Both listeners are in place before the first map is asked for, so the end of its loading
    // can't be missed.
    _apercu->on(ApercuCarteEvent::FINIR_CHARGEMENT, *this, &EcranPartie::finir_chargement_carte);
    _apercu->on(ApercuCarteEvent::CHOISIR_CARTE, *this, [this] { emit(EcranEvent::CHOIX_CARTE); });
    // Comes after the rows, because nb_villes() answers 1 until the picker has been made.
    _apercu->afficher(carte_choisie(reglages(), nb_villes()));
}

void EcranPartie::ajouter_lien(std::string libelle, const Destination& destination)
{
    relier(_liste->add_row({.label = std::move(libelle), .skin = Skin::LINK_ROW}), destination);
}

void EcranPartie::ajouter_nb_villes()
{
    const commun::Langues& langues = services().langues;
    _nbVilles = std::make_shared<Picker>(theme());
    std::vector<PickerItem> nombres;
    for (const int nombre : NOMBRES_DE_VILLES)
        nombres.push_back({std::to_string(nombre) + " " + langues.texte("screens.skirmish.towns")});
    _nbVilles->set_items(std::move(nombres));

    const auto* retenu = std::ranges::find(NOMBRES_DE_VILLES, json::integer(reglages(), "nbTowns"));
    // A recorded 6 selects index 3. A number that isn't offered, such as 5, leaves the picker's
    // own selection, which the next step writes into the record.
    if (retenu != NOMBRES_DE_VILLES.end())
        _nbVilles->select(static_cast<int>(retenu - NOMBRES_DE_VILLES.begin()));
    // The other set-up screens read the record: it must hold the number shown here.
    reglages()["nbTowns"] = nb_villes();

    // Connected after the initial selection, so filling the picker can't start a save.
    _nbVilles->on(ControlEvent::CHANGE, *this, &EcranPartie::changer_nb_villes);
    _liste->add_field(langues.texte("screens.skirmish.settingTownsNumber"), _nbVilles);
}

int EcranPartie::nb_villes() const
{
    return _nbVilles ? NOMBRES_DE_VILLES[_nbVilles->selected_index()] : 1;
}

void EcranPartie::changer_nb_villes()
{
    reglages()["nbTowns"] = nb_villes();
    _apercu->afficher(carte_choisie(reglages(), nb_villes()));
    sauvegardes().partie.sauver(Erreur::si_echec(services(), "game.errors.saveSetUp"));
}

void EcranPartie::finir_chargement_carte()
{
    invalidate();
    // The flag is cleared before jouer() runs, so that a later load, after a change of map,
    // doesn't start a game unasked.
    if (std::exchange(_departEnAttente, false))
        jouer();
}

void EcranPartie::jouer()
{
    if (!heros_pret()) {
        _liste->scroll_to_row(0, 0.5);
        return;
    }
    _departEnAttente = _apercu->en_chargement();
    if (_departEnAttente)
        return;
    const ChoixPartie choix{nom(), limite_villageois(), _apercu->nom(), _apercu->surface()};
    lancer(_nbVilles ? configurer_versus(reglages(), choix, nb_villes())
                     : configurer_partie_personnalisee(reglages(), choix));
}

void EcranPartie::recadrer()
{
    const double s = echelle();
    _liste->place(colonne(0, PART_LISTE), s);

    const Rect zone = colonne(PART_LISTE, 1);
    _panneau->set_scale(s);
    _panneau->show({zone.x, zone.y, zone.width / s, zone.height / s});

    // A very wide map shrinks to stay inside the panel.
    const double largeur = std::max(_apercu->local_bounds().width, 1.0);
    // The least width of 1 avoids a division by zero while the preview has no width. At s = 1, a
    // zone 500 wide leaves 452 between the borders, so a map 904 wide is shown at 0.5.
    _apercu->set_scale(std::min(s, (zone.width - 2 * BORD_PANNEAU * s) / largeur));
    // Title, gap and map are centred as one block, measured after the map's scale is set. At s =
    // 1, with the centre at 400 and a map 300 high, the title starts at 400 - (64 + 300) / 2 = 218
    // and the map at 282.
    const double haut = zone.center().y - ((HAUTEUR_TITRE + ECART_TITRE) * s + _apercu->height()) / 2;
    _titreCarte->place({zone.x, haut, zone.width, HAUTEUR_TITRE * s}, s);
    _apercu->set_position(zone.center().x - _apercu->width() / 2, haut + (HAUTEUR_TITRE + ECART_TITRE) * s);
}

} // namespace tarvel::ecrans
