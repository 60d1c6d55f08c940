/*
 * Shows the stored "waves" settings in five steppers and a picker, and stores them again on
 * confirming. Each change of a stepper recomputes the two totals in the footer, which are for
 * display and are not saved.
 */
#include "tarvel/ecrans/EcranVagues.h"

#include "platform/controls/Label.h"
#include "tarvel/messages/LimitesVagues.h"

namespace tarvel::ecrans {

namespace {

constexpr double TAILLE_TOTAUX = 24;

using Limites = messages::LimitesVagues;

} // namespace

EcranVagues::EcranVagues(const commun::Services& services)
    : EcranFormulaire(services, "settingWaves"), _monstresTotal(add<Label>(theme(), "", TAILLE_TOTAUX)),
      _tempsTotal(add<Label>(theme(), "", TAILLE_TOTAUX))
{
    const Json& vagues = json::get(reglages(), "waves");
    const auto compteur = [&](std::string_view libelle, const Limites::Bornes& bornes, int pas) {
        auto controle = ajouter_ligne<Stepper>(libelle, bornes.minimum, bornes.maximum, pas);
        controle->set_value(json::integer(vagues, bornes.cle));
        // Listening begins after the stored value is set: `actualiser` reads all five steppers,
        // and the ones not yet built are still null here.
        controle->on(ControlEvent::CHANGE, *this, &EcranVagues::actualiser);
        return controle;
    };
    _premierTemps = compteur("firstWaveTimer", Limites::PREMIER_TEMPS, 1);
    _nombreVagues = compteur("wavesCount", Limites::NOMBRE, 1);
    _tempsVagues = compteur("wavesTimer", Limites::INTERVALLE, 1);
    _nombreMonstres = compteur("monsterInFirstWave", Limites::MONSTRES, 10);
    _monstresSupplementaires = compteur("additionnalMonsters", Limites::SUPPLEMENTAIRES, 5);

    // The setting stores the index, not the word: "random" is 0 and "right" is 4. Reordering this
    // list would change the meaning of saved games' settings.
    std::vector<PickerItem> directions;
    for (const std::string direction : {"random", "top", "bottom", "left", "right"})
        directions.push_back({texte("directions." + direction)});
    _direction = ajouter_ligne<Picker>("directions.label", std::move(directions));
    _direction->select(json::integer(vagues, "direction"));

    aligner_bouton_principal(1);
    actualiser();
}

// The time runs to the start of the last wave, and each wave brings the supplement once more than
// the one before. With a first wave at 10, 3 waves 5 apart, 20 monsters and 5 more each time: 10 +
// 2 * 5 = 20 minutes and 3 * 20 + 5 * 3 * 2 / 2 = 75 monsters. The halving is exact, since one of
// two neighbouring numbers is even. A count of 0 shows words instead.
void EcranVagues::actualiser()
{
    const int nombre = _nombreVagues->value();
    const int minutes = _premierTemps->value() + (nombre - 1) * _tempsVagues->value();
    const int monstres =
        nombre * _nombreMonstres->value() + _monstresSupplementaires->value() * nombre * (nombre - 1) / 2;
    _tempsTotal->set_text(texte("gameTime") + " : " + (nombre > 0 ? duree(minutes) : texte("unlimited")));
    _monstresTotal->set_text(texte("monstersNumber") + " : " +
                             (nombre > 0 ? std::to_string(monstres) : texte("noMonster")));
}

// The hours are left out below 60: 45 gives "45 m", 135 gives "2 h 15 m", if the labels are "h"
// and "m".
std::string EcranVagues::duree(int minutes) const
{
    const std::string heures = minutes >= 60 ? std::to_string(minutes / 60) + " " + texte("h") + " " : "";
    return heures + std::to_string(minutes % 60) + " " + texte("m");
}

void EcranVagues::enregistrer()
{
    // Replaces the whole group, so a key not listed here is dropped. The keys must match those
    // that the constructor reads.
    reglages()["waves"] = {{"first", _premierTemps->value()},
                           {"count", _nombreVagues->value()},
                           {"timer", _tempsVagues->value()},
                           {"nbMonsters", _nombreMonstres->value()},
                           {"supMonsters", _monstresSupplementaires->value()},
                           {"direction", _direction->selected_index()}};
}

void EcranVagues::recadrer()
{
    EcranFormulaire::recadrer();
    const Rect bande = pied();
    const Rect ligne{bande.x + marge(), bande.y, bande.width / 2, bande.height / 2};
    // The scale stops falling at 0.75: an `echelle()` of 0.5 would give 0.6.
    const double k = std::max(1.2 * echelle(), 0.75);
    _monstresTotal->place(ligne, k);
    _tempsTotal->place({ligne.x, ligne.bottom(), ligne.width, ligne.height}, k);
}

} // namespace tarvel::ecrans
