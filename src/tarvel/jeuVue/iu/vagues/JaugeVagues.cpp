/*
 * Shows a wave number over the total, with a countdown below. The panel starts hidden;
 * `definir_temps` reveals it once `init` has given it a background, provided that the number is
 * within the total. `actualiser_numero` hides it when the number goes past the total.
 */
#include "tarvel/jeuVue/iu/vagues/JaugeVagues.h"

#include <fmt/format.h>

namespace tarvel::jeuVue::iu {

JaugeVagues::JaugeVagues(const Contexte& contexte)
    : _contexte(contexte), _fond(add<Image>()), _txtVague(contexte.ligne({10, 12, 108, 56}, 40)),
      _txtTemps(contexte.ligne({10, 52, 108, 56}, 40))
{
    cleTexte = "game.waveTimer";
    add_child(_txtVague);
    add_child(_txtTemps);
    set_visible(false);
}

void JaugeVagues::init()
{
    _fond->set_texture(_contexte.region("waves"));
}

void JaugeVagues::definir_numero(int numero)
{
    // With 3 waves sent, the panel names the fourth. With 10 sent out of 10, the number is 11 and
    // the panel hides.
    _numero = numero + 1;
    actualiser_numero();
}

void JaugeVagues::definir_nbVagues(int nombre)
{
    _nbVagues = nombre;
    actualiser_numero();
}

void JaugeVagues::actualiser_numero()
{
    if (_numero <= _nbVagues)
        _txtVague->set_text(fmt::format("{}/{}", _numero, _nbVagues));
    else
        set_visible(false);
}

void JaugeVagues::definir_temps(int secondes)
{
    const std::string unite = _contexte.texte("game.s");
    // At zero the countdown goes blank but the panel stays. 125 seconds read as 2 minutes and 05
    // seconds, the latter padded to two digits.
    if (secondes <= 0)
        _txtTemps->set_text({});
    else if (secondes < 60)
        _txtTemps->set_text(std::to_string(secondes) + unite);
    else
        _txtTemps->set_text(fmt::format("{}{}{:02}{}", secondes / 60, _contexte.texte("game.m"), secondes % 60, unite));

    if (_fond->texture() && _numero <= _nbVagues)
        set_visible(true);
}

} // namespace tarvel::jeuVue::iu
