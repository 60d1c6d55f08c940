/*
 * Lists the saved heroes and lets the player choose the current one. The names are read once, then
 * the portraits load in a chain, each callback starting the next, until all the rows go to the
 * list together. From then on an index in the list is also an index in _noms, so the two must keep
 * the same order. Leaving by validation or by the header goes through revenir(), which picks the
 * screen from the current hero and the mode.
 */
#include "tarvel/ecrans/perso/ChoixPerso.h"

#include "platform/controls/Label.h"
#include "platform/files/Files.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/ecrans/Images.h"
#include "tarvel/ecrans/partie/Modes.h"
#include "tarvel/sauvegardes/Fichiers.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <algorithm>

namespace tarvel::ecrans {

namespace {

/// Room for a portrait at its own size.
constexpr double HAUTEUR_LIGNE = 112;
constexpr double LARGEUR_BOUTONS = 346;

} // namespace

ChoixPerso::ChoixPerso(const commun::Services& services)
    : Ecran(services, "selectCharacter"), _noms(sauvegardes().persos.lister()),
      _liste(add<List>(theme(), HAUTEUR_LIGNE)), _btCreer(add<Button>(theme(), texte("createButton"))),
      _btPersonnaliser(add<Button>(theme(), texte("customizeButton"))),
      _btEffacer(add<Button>(theme(), texte("deleteButton"), Skin::DANGER_BUTTON))
{
    creer_entete().on(ControlEvent::TRIGGERED, *this, &ChoixPerso::revenir);
    creer_bouton_principal(texte("validateButton")).on(ControlEvent::TRIGGERED, *this, &ChoixPerso::valider);
    relier(*_btCreer, EcranEvent::CREATION_PERSO);
    _btPersonnaliser->on(ControlEvent::TRIGGERED, *this, &ChoixPerso::personnaliser);
    relier(*_btEffacer, EcranEvent::EFFACER_PERSO);
    _btEffacer->set_enabled(!_noms.empty());
    if (!_noms.empty())
        charger_portrait();
}

void ChoixPerso::charger_portrait()
{
    // The number of rows already made is the index of the next name: with one row done, this is
    // _noms[1]. There must be a name left, which both callers check.
    const std::string& nom = _noms[_lignes.size()];
    const auto suite = [this, nom](Bitmap image) {
        ListItem& ligne = _lignes.emplace_back(ListItem{.label = nom, .icon = Texture(std::move(image))});
        // A row whose image gave no texture is kept without a level, so that rows and names still
        // match one to one.
        if (ligne.icon)
            ligne.accessory = std::make_shared<Label>(theme(), texte("level") + " " + niveau(nom));
        if (_lignes.size() < _noms.size())
            charger_portrait();
        else
            afficher();
    };
    charger_image_du_joueur(services().files.storage, sauvegardes::SauvegardePerso::image(nom), *this, suite);
}

std::string ChoixPerso::niveau(const std::string& nom) const
{
    const Result<Json> heros = sauvegardes().persos.charger(nom);
    const int valeur = heros ? json::integer(*heros, "level") : 0;
    // A hero that can't be loaded, or whose level reads as 0, is shown with "?".
    return valeur == 0 ? "?" : std::to_string(valeur);
}

void ChoixPerso::afficher()
{
    for (ListItem& ligne : std::exchange(_lignes, {}))
        _liste->add_choice(std::move(ligne));
    const auto courant = std::ranges::find(_noms, sauvegardes().persos.persoCourant());
    // A current hero missing from the names falls back to the first row, which exists because this
    // runs only after a portrait has been tried.
    _liste->select(courant == _noms.end() ? 0 : static_cast<int>(courant - _noms.begin()));
    // Lays the screen out at once, so that the scroll below works on rows already in place.
    validate_now();
    _liste->scroll_to_row(_liste->selected_index());
}

const std::string* ChoixPerso::selection() const
{
    return _liste->selected_index() == List::NONE ? nullptr : &_noms[_liste->selected_index()];
}

void ChoixPerso::retenir(const std::string& nom)
{
    sauvegardes().persos.definir_persoCourant(nom);
    // Neither caller waits on the outcome: they move to the next screen and leave a failure to
    // Erreur.
    sauvegardes().partie.sauver(Erreur::si_echec(services(), "game.errors.saveSetUp"));
}

void ChoixPerso::valider()
{
    if (const std::string* nom = selection()) {
        retenir(*nom);
        revenir();
    }
}

void ChoixPerso::personnaliser()
{
    // A hero refused by verifier_heros() doesn't become the current one.
    if (const std::string* nom = selection(); nom && verifier_heros(*nom)) {
        retenir(*nom);
        emit(EcranEvent::PERSONNALISER_PERSO);
    }
}

void ChoixPerso::revenir()
{
    emit(sauvegardes().persos.persoCourant().empty() ? EcranEvent::ACCUEIL : ecran_du_mode(sauvegardes().mode));
}

void ChoixPerso::recadrer()
{
    _liste->place(colonne(0, 0.5), echelle());

    // The buttons grow a quarter faster than the screen's scale, up to 1.5, which is reached at a
    // scale of 1.2.
    const double k = std::min(1.25 * echelle(), 1.5);
    const Rect zone = colonne(0.5, 1);
    double y = zone.y + 0.1 * size().y;
    for (const auto& bouton : {_btCreer, _btPersonnaliser, _btEffacer}) {
        bouton->place({zone.center().x - LARGEUR_BOUTONS * k / 2, y, LARGEUR_BOUTONS * k, Theme::CONTROL_HEIGHT * k},
                      k);
        y += 0.2 * size().y;
    }
}

} // namespace tarvel::ecrans
