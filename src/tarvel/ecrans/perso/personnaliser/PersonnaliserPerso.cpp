/*
 * Builds a row of choices for each layer of the hero's race and repaints the whole portrait each
 * time a row reports a choice. The hero's record is loaded once in the constructor, gives each row
 * its starting choice, and stays untouched until validation rebuilds its `face` from the rows. The
 * row list is shared by painting, linking and saving, whereas the scroll container holds just the
 * rows that the player may see.
 */
#include "tarvel/ecrans/perso/personnaliser/PersonnaliserPerso.h"

#include "platform/controls/ScrollBar.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/ecrans/perso/personnaliser/ApercuPersonnalisation.h"
#include "tarvel/ecrans/perso/personnaliser/LignePersonnalisation.h"
#include "tarvel/jeuVue/apparences/BoutonApparence.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::ecrans {

namespace {

/// The share of the width that the rows take.
constexpr double PART_LIGNES = 0.765;

// A key absent from the record reads as 0, which would flatten the preview, so 0 becomes 1 while
// 0.9 stays 0.9.
double facteur(double valeur)
{
    return valeur != 0 ? valeur : 1;
}

} // namespace

PersonnaliserPerso::PersonnaliserPerso(const commun::Services& services)
    : Ecran(services, "customizeCharacter"), _nom(sauvegardes().persos.persoCourant()),
      _conteneur(add<ScrollContainer>(theme(), 0, 0, Layout{.kind = Layout::VERTICAL}))
{
    set_title(texte("title"));
    relier(add_back_button(texte("backButton")), EcranEvent::CHOIX_PERSO);

    if (Result<Json> heros = sauvegardes().persos.charger(_nom))
        _heros = *std::move(heros);
    // Without a race the screen stops at its title and back button. The confirm button and the
    // rows are made further down, so neither `valider` nor `actualiser` can run with a null
    // preview.
    const fiches::Fiche* race = services.chargement.trouver(json::text(_heros, "race"));
    if (!race)
        return;
    _apercu = add<ApercuPersonnalisation>(services, Vec2{facteur(race->scaleX), facteur(race->scaleY)});
    creer_lignes(*race);
    creer_bouton_principal(texte("validateButton")).on(ControlEvent::TRIGGERED, *this, &PersonnaliserPerso::valider);
}

void PersonnaliserPerso::creer_lignes(const fiches::Fiche& race)
{
    for (const fiches::Layer& calque : race.pictures) {
        // A layer without pictures gets no row, hence no entry in the saved `face`.
        if (calque.nb == 0)
            continue;
        const auto ligne = _lignes.emplace_back(std::make_shared<LignePersonnalisation>(services(), calque));
        ligne->definir_donnees(json::get(json::get(_heros, "face"), calque.id));
        // The captured reference is to the row itself, which the shared pointer keeps in place,
        // and not to the vector's slot, which moves as the vector grows.
        ligne->on(jeuVue::iu::BoutonEvent::CLIQUE, *this, [this, &source = *ligne] { actualiser(source); });
        // A hidden row is still painted and saved, and can follow another row through a link.
        if (calque.visible)
            _conteneur->add_item(ligne);
    }
}

void PersonnaliserPerso::actualiser(const LignePersonnalisation& source)
{
    // Painting restarts from a blank bitmap, and each row draws over the earlier ones. A linked
    // row takes its new value just before it is drawn, so a single pass suffices even when it
    // comes before its source.
    Bitmap portrait(jeuVue::BoutonApparence::LARGEUR, jeuVue::BoutonApparence::HAUTEUR);
    for (const auto& ligne : _lignes) {
        // Links reach one step: a row that follows one does not pass the change on.
        if (ligne->calque().id == source.calque().linkShape)
            ligne->definir_noObjet(source.noObjet());
        if (ligne->calque().id == source.calque().linkColor)
            ligne->definir_couleur(source.couleur());
        ligne->dessiner(portrait);
    }
    _apercu->afficher(std::move(portrait));
}

void PersonnaliserPerso::valider()
{
    // Starting from an empty object drops the entries of layers that no longer have a row.
    Json visage = Json::object();
    for (const auto& ligne : _lignes)
        visage[ligne->calque().id] = ligne->donnees();
    _heros["face"] = std::move(visage);

    // One message for the hero, however many of its two files fail.
    auto fin = [signaler = Erreur::si_echec(services(), "game.errors.saveCharacter"),
                dit = std::make_shared<bool>(false)](const Result<>& ecriture) {
        // Both saves get their own copy of this callback, so the flag sits behind a shared
        // pointer. A success leaves it alone, and a later failure is still reported.
        if (!ecriture && !std::exchange(*dit, true))
            signaler(ecriture);
    };
    sauvegardes().persos.sauver(_nom, _heros, fin);
    // With no portrait drawn yet, the stored one is left as it is.
    if (!_apercu->image().empty())
        sauvegardes().persos.sauver_apercu(_nom, _apercu->image(), fin);
    emit(suite());
}

const Destination& PersonnaliserPerso::suite() const
{
    // The list of heroes is worth showing from two heroes up. With fewer, the current mode
    // decides, and the campaign is tested first.
    if (sauvegardes().persos.lister().size() > 1)
        return EcranEvent::CHOIX_PERSO;
    if (sauvegardes().mode.campagne)
        return EcranEvent::CAMPAGNE;
    return sauvegardes().mode.partiePersonnalisee ? EcranEvent::PARTIE : EcranEvent::ACCUEIL;
}

void PersonnaliserPerso::recadrer()
{
    _conteneur->place(colonne(0, PART_LIGNES), echelle());
    for (const auto& ligne : _lignes)
        ligne->set_width(_conteneur->size().x - ScrollBar::THICKNESS);
    // The layout also runs for a screen that has no preview.
    if (_apercu) {
        _apercu->set_scale(2 * echelle());
        // Nine tenths of the free width go to the left: a preview 200 wide in a screen of 1000
        // starts at 720 and leaves 80 on its right.
        _apercu->set_position(0.9 * (size().x - _apercu->width()), contenu().center().y - _apercu->height() / 2);
    }
}

} // namespace tarvel::ecrans
