/*
 * Rebuilds the pictures of the held weapons from the inventory's buttons, at each call of
 * `actualiser`. The old pictures leave the display before the list that names them is cleared, or
 * they would stay on screen.
 */
#include "tarvel/jeuVue/iu/boutons/BoutonAttaque.h"

#include "tarvel/jeuVue/iu/boutons/objets/BoutonObjet.h"
#include "tarvel/jeuVue/iu/boutons/objets/Objet.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr double ECHELLE_ARME = 1.25;
constexpr double MARGE_ARME = 24;

} // namespace

BoutonAttaque::BoutonAttaque(const Contexte& contexte)
    : BoutonCercle(contexte.region("attackButton")), _contexte(contexte)
{
}

void BoutonAttaque::actualiser(const std::vector<std::shared_ptr<BoutonObjet>>& boutons)
{
    for (const auto& arme : _armes)
        arme->remove_from_parent();
    _armes.clear();

    for (const auto& bouton : boutons) {
        if (!bouton->equipe() || !bouton->est_arme())
            continue;
        Objet& arme = *_armes.emplace_back(add<Objet>(_contexte));
        arme.afficher(bouton->id);
        // A negative horizontal scale mirrors the left hand's weapon, which is set in from the
        // right edge instead of the left.
        arme.set_scale(bouton->gauche() ? -ECHELLE_ARME : ECHELLE_ARME, ECHELLE_ARME);
        arme.set_position(bouton->gauche() ? local_bounds().width - MARGE_ARME : MARGE_ARME, MARGE_ARME);
    }
    // The "Empty" picture is the backdrop for held weapons; with none, the plain one is shown.
    set_texture(_contexte.region(_armes.empty() ? "attackButton" : "attackButtonEmpty"));
}

} // namespace tarvel::jeuVue::iu
