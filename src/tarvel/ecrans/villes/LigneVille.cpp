/*
 * Builds the controls of one town, fills them from the set-up record, and turns them back into a
 * record entry on request. The constructor creates the controls in column order, places them,
 * connects their handlers and only then loads the town. Two pickers need a translation between
 * item position and stored value: the nation, whose last item means random, and the team, which
 * goes through `_equipes`. The epoch handlers keep the first epoch from passing the last, while a
 * change of townsfolk is only passed on, for the owner of the table to settle.
 */
#include "tarvel/ecrans/villes/LigneVille.h"

#include "platform/controls/Label.h"
#include "platform/controls/ScrollBar.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/ecrans/Libelles.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace tarvel::ecrans {

namespace {

// The stored value of a random nation. In the picker it is the last item, and `definir_data` and
// `data` convert between the two.
constexpr int PEUPLE_ALEATOIRE = -1;

} // namespace

LigneVille::LigneVille(const commun::Services& services, int index, int nbVilles)
    : Control(services.theme, {0, Theme::CONTROL_HEIGHT})
{
    const std::string& langue = services.langues.courante;
    const std::vector<PickerItem> epoques = libelles(services.chargement.donneesEpoques, langue);
    std::vector<PickerItem> peuples = libelles(services.chargement.donneesPeuples, langue);
    // Added at the end, so that every real nation keeps its own position as its stored number.
    peuples.push_back(
        {commun::Fonctions::premiere_lettre_maj(services.langues.texte("screens.settingTowns.randomNation"))});

    add<Label>(theme(), std::to_string(index + 1) + ".", TAILLE_TEXTE, HAlign::CENTER)
        ->place({0, 0, LARGEUR_NUMERO, size().y});
    // A single row cannot know the limit; the table sets the real maximum when it shares out the
    // townsfolk.
    _villageois = add<Stepper>(theme(), 1, std::numeric_limits<int>::max());
    _choixPeuple = add<Picker>(theme(), std::move(peuples));
    _choixEquipe = add<Picker>(theme());
    _reglages.ressourcesDepart = add<Stepper>(theme(), 0, ReglagesVille::RESSOURCES_MAX, ReglagesVille::PAS_RESSOURCES);
    _reglages.choixEpoqueDepart = add<Picker>(theme(), epoques);
    _reglages.choixEpoqueFin = add<Picker>(theme(), epoques);
    _reglages.choixVitesseEpoques = add<ChoixVitesse>(theme());

    double x = LARGEUR_NUMERO;
    // Child 0 is the town's number, so column `i` belongs to child `i + 1`. The controls above
    // must be added in the order of `COLONNES`.
    for (std::size_t i = 0; i < COLONNES.size(); ++i) {
        children()[i + 1]->set_x(x);
        children()[i + 1]->set_width(COLONNES[i].largeur - GOUTTIERE);
        x += COLONNES[i].largeur;
    }
    set_width(x + ScrollBar::THICKNESS);

    _villageois->on(ControlEvent::CHANGE, *this, [this] { emit(LigneVilleEvent::CHANGER_NB_VILLAGEOIS); });
    _reglages.choixEpoqueDepart->on(ControlEvent::CHANGE, *this, &LigneVille::changer_epoque_depart);
    _reglages.choixEpoqueFin->on(ControlEvent::CHANGE, *this, &LigneVille::changer_epoque_fin);

    const Json& villes = json::get(services.sauvegardes.partie.data, "towns");
    Json ville = json::at(villes, index);
    // For a third town with no entry, `index` is 2: it gets the first town's values, but team 2,
    // shown as 3.
    if (!ville.is_object()) {
        ville = json::at(villes, 0);
        ville["faction"] = PEUPLE_ALEATOIRE;
        ville["equip"] = index;
    }
    definir_data(ville, nbVilles);
}

Json LigneVille::data() const
{
    const int peuple = _choixPeuple->selected_index();
    Json ville{{"characters", _villageois->value()},
               {"faction", peuple == position_peuple_aleatoire() ? PEUPLE_ALEATOIRE : peuple},
               {"equip", _equipes[_choixEquipe->selected_index()]}};
    _reglages.enregistrer(ville);
    return ville;
}

void LigneVille::recadrer(double echelle)
{
    // Steppers are left out, as only the pickers open a list.
    for (Picker* choix :
         std::initializer_list<Picker*>{_choixPeuple.get(), _choixEquipe.get(), _reglages.choixEpoqueDepart.get(),
                                        _reglages.choixEpoqueFin.get(), _reglages.choixVitesseEpoques.get()})
        choix->set_list_scale(0.75 * echelle);
}

void LigneVille::definir_data(const Json& ville, int nbVilles)
{
    const int peuple = json::integer(ville, "faction");
    _villageois->set_value(json::integer(ville, "characters"));
    // Any negative number selects the random item, and will be written back as -1.
    _choixPeuple->select(peuple < 0 ? position_peuple_aleatoire() : peuple);
    definir_equipe(json::integer(ville, "equip"), nbVilles);
    _reglages.afficher(ville);
}

void LigneVille::definir_equipe(int equipe, int nbVilles)
{
    // Position and team coincide for the regular teams. With 3 towns and a stored team of 5, the
    // list becomes 0, 1, 2, 5, shown as 1, 2, 3, 6; item 3 is selected and `data` writes 5 again.
    _equipes.resize(nbVilles);
    std::iota(_equipes.begin(), _equipes.end(), 0);
    // A team left from a larger skirmish stays on offer, so that it is written back as it was.
    if (equipe < 0 || equipe >= nbVilles)
        _equipes.push_back(equipe);

    std::vector<PickerItem> numeros;
    // The sum is done in `long long`, since adding 1 to the largest `int` would overflow.
    for (const int offerte : _equipes)
        numeros.push_back({std::to_string(offerte + 1LL)});
    _choixEquipe->set_items(std::move(numeros));
    // The search cannot fail: the team is either in the regular range or was appended above.
    _choixEquipe->select(static_cast<int>(std::ranges::find(_equipes, equipe) - _equipes.begin()));
}

int LigneVille::position_peuple_aleatoire() const
{
    return static_cast<int>(_choixPeuple->items().size()) - 1;
}

// Moves the last epoch forward when needed: a start of 4 with an end of 2 gives an end of 4. The
// opposite handler then finds the order respected and changes nothing.
void LigneVille::changer_epoque_depart()
{
    Picker& fin = *_reglages.choixEpoqueFin;
    fin.select(std::max(fin.selected_index(), _reglages.choixEpoqueDepart->selected_index()));
}

// The mirror case pulls the start back: an end of 1 with a start of 3 gives a start of 1.
void LigneVille::changer_epoque_fin()
{
    Picker& depart = *_reglages.choixEpoqueDepart;
    depart.select(std::min(depart.selected_index(), _reglages.choixEpoqueFin->selected_index()));
}

} // namespace tarvel::ecrans
