#include "tarvel/jeuVue/iu/epoque/JaugeEpoque.h"

#include "platform/core/Numbers.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/jeuVue/iu/jauges/Jauge.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr double LARGEUR = 384;
constexpr Rgb COULEUR = 0xFEAC32;

} // namespace

JaugeEpoque::JaugeEpoque(const Contexte& contexte)
    : _contexte(contexte), _jauge(add<Jauge>(LARGEUR, 52, COULEUR, 4)),
      _nom(contexte.ligne({-LARGEUR / 2 + 8, -4, LARGEUR - 16, 52}, 48))
{
    set_y(4);
    cleTexte = "game.currentAge";
    _jauge->set_position(-LARGEUR / 2, -4);
    _jauge->definir_niveau(0);
    add_child(_nom);
}

void JaugeEpoque::definir_numero(int numero)
{
    const auto& epoques = _contexte.chargement().donneesEpoques;
    if (epoques.empty())
        return;
    const int derniere = static_cast<int>(epoques.size()) - 1;
    _nom->set_text(_contexte.titre(epoques[bounded(numero, 0, derniere)]->id));
    _jauge->definir_niveau(numero >= derniere ? 1 : 0);
}

void JaugeEpoque::definir_temps(double progression)
{
    _jauge->definir_niveau(fraction(progression, 1));
    cleTexte = progression == 1 ? "game.currentAge" : "game.progressAge";
}

} // namespace tarvel::jeuVue::iu
