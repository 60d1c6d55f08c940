/*
 * Shows the name of the town's epoch on a bar; definir_noEpoque() sets the name and resets the bar
 * to empty or full, so definir_temps() has to follow it for a partial level to stay.
 */
#include "tarvel/jeuVue/iu/epoque/JaugeEpoque.h"

#include "platform/core/Numbers.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/jeuVue/iu/Plaque.h"
#include "tarvel/jeuVue/iu/jauges/Jauge.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr double LARGEUR = 384;
constexpr Rect CADRE{-LARGEUR / 2, -4, LARGEUR, 56};
constexpr double EPAISSEUR_CADRE = 9;
constexpr Rgb COULEUR = 0xFEAC32;

} // namespace

JaugeEpoque::JaugeEpoque(const Contexte& contexte)
    : _contexte(contexte), _nom(contexte.ligne(CADRE.inflated(-2 * EPAISSEUR_CADRE, 0), 36))
{
    set_y(4);
    cleTexte = "game.currentAge";
    // The plate takes the touches for the tooltip: neither a bar nor a text does.
    add<Plaque>(Plaque::ENCRE, 3, true)->placer(CADRE);
    const Rect interieur = CADRE.inflated(-EPAISSEUR_CADRE, -EPAISSEUR_CADRE);
    _jauge = add<Jauge>(interieur.width, interieur.height, COULEUR, 0, Plaque::BOIS_SOMBRE);
    _jauge->set_position(interieur.position());
    _jauge->definir_niveau(0);
    add_child(_nom);
}

void JaugeEpoque::definir_noEpoque(int noEpoque)
{
    const auto& epoques = _contexte.chargement().donneesEpoques;
    if (epoques.empty())
        return;
    // With four epochs derniere is 3: a number of 5 shows the name at index 3 and a full bar,
    // while -1 shows the first name and an empty one.
    const int derniere = static_cast<int>(epoques.size()) - 1;
    _nom->set_text(_contexte.titre(epoques[bounded(noEpoque, 0, derniere)]->id));
    _jauge->definir_niveau(noEpoque >= derniere ? 1 : 0);
}

void JaugeEpoque::definir_temps(double progression)
{
    _jauge->definir_niveau(fraction(progression, 1));
    // The comparison is exact: 0.999 still selects the key of a running progress.
    cleTexte = progression == 1 ? "game.currentAge" : "game.progressAge";
}

} // namespace tarvel::jeuVue::iu
