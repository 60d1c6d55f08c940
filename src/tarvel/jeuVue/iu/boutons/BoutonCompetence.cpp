/*
 * Adds a gauge under a row's name and number, and redraws both number and gauge from one
 * `Progression`.
 */
#include "tarvel/jeuVue/iu/boutons/BoutonCompetence.h"

#include "tarvel/jeuVue/iu/Plaque.h"
#include "tarvel/jeuVue/iu/jauges/Jauge.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr Rgb COULEUR_BONUS = 0x66FF66;
constexpr Rgb COULEUR_MALUS = 0xFF6666;
constexpr double HAUT_JAUGE = 48;

} // namespace

BoutonCompetence::BoutonCompetence(const Contexte& contexte, std::string idFiche)
    : BoutonLigne(contexte, std::move(idFiche), HAUT_JAUGE + 4),
      _jauge(add<Jauge>(local_bounds().width - 2 * MARGE, 12, WHITE, 3, Plaque::ENCRE))
{
    _jauge->set_position(MARGE, HAUT_JAUGE);
    // An empty progression fills the row at once, so it is complete before the first real figures
    // come.
    afficher({});
}

void BoutonCompetence::afficher(const Progression& progression)
{
    const int score = progression.score();
    const int scoreBase = progression[messages::ChampScore::scoreBase];
    // This colour counts only when the scores differ; equal scores are written in white below.
    const Rgb ecart = score > scoreBase ? COULEUR_BONUS : COULEUR_MALUS;
    afficher_nombre(score, score == scoreBase ? WHITE : ecart);
    _jauge->definir_niveau(fraction(progression.niveauSuivant(), 1));
}

} // namespace tarvel::jeuVue::iu
