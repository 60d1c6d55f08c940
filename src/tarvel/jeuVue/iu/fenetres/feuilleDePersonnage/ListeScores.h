#pragma once

#include "platform/display/Container.h"
#include "tarvel/commun/TablesDonnees.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/Progression.h"

#include <map>
#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

class BoutonCompetence;

/// A column of the character sheet, with one row for each record. A click raises `InfosEvent`; an id without a row is
/// ignored.
class ListeScores : public Container {
public:
    ListeScores(const Contexte& contexte, const commun::TablesDonnees::Liste& fiches);

    void actualiser_score(std::string_view id, int valeur) { changer(id, &Progression::score, valeur); }
    void actualiser_scoreBase(std::string_view id, int valeur) { changer(id, &Progression::scoreBase, valeur); }
    void actualiser_xp(std::string_view id, int valeur) { changer(id, &Progression::xp, valeur); }
    void actualiser_xpMin(std::string_view id, int valeur) { changer(id, &Progression::xpMin, valeur); }
    void actualiser_xpMax(std::string_view id, int valeur) { changer(id, &Progression::xpMax, valeur); }

    const Progressions& progressions() const { return _progressions; }

    std::map<std::string, std::shared_ptr<BoutonCompetence>, std::less<>> boutons;

private:
    void changer(std::string_view id, int Progression::*champ, int valeur);

    Progressions _progressions;
};

using ListeCaracteristiques = ListeScores;
using ListeCompetences = ListeScores;

} // namespace tarvel::jeuVue::iu
